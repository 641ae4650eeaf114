#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "html/document/model/cell.h"
#include "html/document/model/document_host.h"
#include "html/document/model/view_state.h"
#include "html/document/text/font_pool.h"
#include "platform/colour.h"
#include "platform/font.h"

namespace tarnivel {

class InlineControl;
class TSection;
// Objects of subsystems that plug into the document; the document only keeps them.
class ThtmlForm;
class TMapItem;
class TGIFImage;
class ImagePicture;
class ImageSource;

// A parsed page: the outermost flow plus the state every section needs.
class TSectionList : public TCell {
public:
    static constexpr size_t MaxFaceLength = 33;
    static constexpr int AnimationInterval = 50;  // milliseconds

    TSectionList();
    ~TSectionList() override;

    bool ImagesShown = true;
    // Pixels a column of a character grid takes, when the page is laid out for one (0 when not):
    // lines may then also break between Chinese, Japanese and Korean characters, tables keep room
    // for the grid's rules between their cells, and pictures take the room of their text.
    int GridColumnWidth = 0;
    std::string DefaultFace = "Times New Roman";
    std::string DefaultFixedFace = "Courier New";
    TColor DefaultTextColor = clBlack;
    TColor DefaultLinkColor = 0xFF0000;
    int CharSet = DEFAULT_CHARSET;
    // How the page's bytes form characters; the reader sets it from the page before filling.
    PageEncoding Encoding = PageEncoding::CodePage936;
    TColor BackColor = clWindow;
    std::optional<std::string> BackPictureName;
    bool BackPictureTried = false;
    // The background picture once fetched; held as an image holds its picture.
    std::shared_ptr<const ImagePicture> BackPicture;

    // The fonts the runs of this document share. Filling a document, which otherwise reads it,
    // adds to it.
    mutable FontPool Fonts;

    // Forms and image maps belong to the document; animated images and controls are only listed.
    std::vector<std::shared_ptr<ThtmlForm>> DocumentForms;
    std::vector<std::shared_ptr<TMapItem>> ImageMaps;
    std::vector<TGIFImage*> AnimatedImages;
    std::vector<InlineControl*> AllControls;
    // Sections taken out of the flow (a table layout refused, a table the parse could not finish)
    // live on here until the document is cleared, so that whatever still names them, such as
    // the viewer's anchors, never points at freed memory.
    std::vector<std::unique_ptr<TSectionBase>> DroppedSections;
    // The 50-ms animation timer runs exactly when there are animated images (outside layout and
    // painting); the viewer drives it.
    bool AnimationTimerEnabled = false;

    // What the document asks of whoever shows it (see DocumentHost); `host` must outlive the
    // document or be replaced first. None: the answers of a document shown nowhere.
    void SetHost(DocumentHost* host) { host_ = host; }
    DocumentHost& Host() const { return host_ ? *host_ : noHost_; }
    // How the document is being viewed: the viewer's state once it lends it (`view` must outlive
    // the document or be replaced first), the document's own before and without one.
    void SetView(ViewState* view) { view_ = view ? view : &ownView_; }
    ViewState& View() { return *view_; }
    const ViewState& View() const { return *view_; }

    // A printing copy of `source`: its settings and a copy of every section, but no background
    // picture, no timer, no controls and empty form, animation and map lists. Its host reports
    // errors where the source's does and does nothing else: the copy submits, copies and
    // announces nothing.
    void CloneInto(const TSectionList& source);
    void Clear();
    void ApplyDefaults(const std::string& fontName, const std::string& fixedFontName,
                       TColor background, TColor linkColour, TColor textColour, int fontSize);
    void SetBackColor(TColor colour);
    void SetBackPictureName(const std::string& name);
    // The background picture: fetched from `source` the first time it is asked for while
    // images are shown (kept only when it is a still picture), afterwards what was kept.
    const ImagePicture* FetchBackPicture(ImageSource* source);
    void SetScrollTop(int y);

    int LayOut(Canvas& canvas, int y, int width, int& maxWidth, int& counter);
    int Draw(Canvas& canvas, const Rect& clip, int paintWidth, int x, int y);

    // Sum of the heights of the sections before `index`.
    int GetSectionTop(int index) const;
    // The section at y and, for a text section, the top of its line that holds y.
    struct LineAtY {
        TSectionBase* section = nullptr;
        int top = 0;
    };
    LineAtY FindLineAtY(int y) const;
    // Total positions of the document: FirstPos + PosCount of the last top-level section.
    int TextLength() const;

    // Bytes the copy of the selection would produce.
    int SelectionSize();
    // Puts the selected text on the host's copy target.
    void CollectSelection();

private:
    class ErrorsOnlyHost;
    DocumentHost* host_ = nullptr;
    ViewState ownView_;
    ViewState* view_ = &ownView_;
    std::unique_ptr<DocumentHost> printCopyHost_;
    mutable DocumentHost noHost_;
};

}  // namespace tarnivel
