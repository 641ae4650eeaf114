#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "html/document/model/section_list.h"
#include "html/images/cached_image_source.h"
#include "html/reader/builder/anchor_names.h"
#include "html/reader/page_file.h"
#include "html/viewer/core/form_submissions.h"
#include "html/viewer/core/scroll_arrangement.h"
#include "html/viewer/core/viewer_events.h"
#include "html/viewer/core/viewer_history.h"
#include "html/viewer/core/viewer_types.h"
#include "platform/canvas.h"
#include "platform/clipboard.h"
#include "platform/colour.h"

namespace tarnivel {

struct TParseExtras;

// The windowless heart of the HTML viewer: it owns one document for its whole life, loads files
// and buffers into it, lays it out at the control's width, keeps the history of visited files,
// and selects, copies and searches the text. The widget around it paints, scrolls and handles
// the mouse; the core asks it for what only a window can do through ViewerEvents, and is the
// host of its document (DocumentHost).
class ViewerCore : private DocumentHost {
public:
    // `canvas` is what the document is measured with; `clipboard` receives copies. Both must
    // outlive the core.
    ViewerCore(Canvas& canvas, Clipboard& clipboard);
    virtual ~ViewerCore();
    ViewerCore(const ViewerCore&) = delete;
    ViewerCore& operator=(const ViewerCore&) = delete;

    // ---- events ----
    std::function<void(ViewerCore& sender, const std::string& src)> OnHotSpotCovered;
    std::function<void(ViewerCore& sender, const std::string& src, bool& handled)> OnHotSpotClick;
    std::function<void(ViewerCore& sender, std::string_view language, std::string_view script)> OnScript;
    std::function<void(ViewerCore& sender)> OnHistoryChange;
    std::function<void(ViewerCore& sender, bool processingOn)> OnProcessing;

    // ---- the window around the core ----
    // `events` must outlive the core or be replaced first; none: the core has no window.
    void SetEvents(ViewerEvents* events) { events_ = events ? events : &noWindow_; }

    // ---- pictures ----
    // A program's own bitmap for an image's source name, and its transparent colour (left at
    // NoKeyColour when it has none); the cache owns the bitmap from then on. Takes precedence
    // over OnImageRequest. While neither is set, pictures are read from files.
    using TGetBitmapEvent =
        std::function<void(ViewerCore& sender, const std::string& src, std::optional<PixelImage>& bitmap, TColor& color)>;
    // A program's own picture bytes for a source name; they stay the program's.
    using TGetImageEvent =
        std::function<void(ViewerCore& sender, const std::string& src, const MemoryStream*& stream)>;
    TGetBitmapEvent OnBitmapRequest;
    TGetImageEvent OnImageRequest;
    // What decodes picture files and bytes; without one only requested bitmaps and animated
    // GIFs are shown. It must outlive the core.
    void SetImageDecoder(const ImageDecoder* decoder) { images_.Decoder = decoder; }
    // Where the documents' images get their pictures.
    CachedImageSource& Images() { return images_; }

    // ---- loading ----
    // `name` may end in "#" and an anchor to jump to.
    void LoadHtmlFile(const std::string& name);
    void LoadPlainTextFile(const std::string& name);
    void LoadPictureFile(const std::string& name);
    void LoadHtmlBuffer(const char* text, std::size_t length);
    // The same for a page's bytes the viewer takes: they are freed once read, before the page is
    // laid out, so that a large page's bytes and its layout are not held at once.
    void LoadHtmlPage(PageBytes page);
    void ReloadFile();
    void ClearDocument();

    // ---- text operations ----
    void SelectAllText();
    // Selects the document's text between two positions, given in either order; an empty range
    // selects nothing. The caller repaints.
    void SelectRange(int from, int to);
    bool SelectionEmpty() const;
    // Puts the whole selection on the clipboard; an empty selection leaves the clipboard alone.
    void CopySelection();
    int SelectionLength();
    bool SearchText(const std::string& text, bool matchCase);
    bool JumpToAnchor(const std::string& name);

    // ---- what was loaded ----
    const std::string& PageTitle() const { return pageTitle_; }
    // Whether the page loaded last has a reference its encoding could not hold, left as written.
    bool KeptReferences() const { return keptReferences_; }
    // Pages loaded from now on are read as UTF-8 whatever their encoding (see TParseExtras), so
    // that every reference becomes its character.
    void SetReadAsUnicode(bool unicode) { readAsUnicode_ = unicode; }
    const std::string& LoadedFileName() const { return loadedFileName_; }
    int LoadedFileType() const { return loadedFileType_; }
    const std::string& BaseLocation() const { return baseLocation_; }
    // Takes effect only while no base is known.
    void SetBaseLocation(const std::string& base);
    const std::string& BaseFrameTarget() const { return baseFrameTarget_; }
    const TAnchorNames& AnchorNames() const { return anchorNames_; }
    TSectionList& Document() { return document_; }
    const TSectionList& Document() const { return document_; }
    bool Busy() const { return busy_; }

    // ---- caret, selection anchor and hover, shared with the widget ----
    int CaretPosition() const { return caretPosition_; }
    void SetCaretPosition(int position) { caretPosition_ = position; }
    int SelectionAnchor() const { return selectionAnchor_; }
    void SetSelectionAnchor(int position) { selectionAnchor_ = position; }
    const std::string& HoverUrl() const { return hoverUrl_; }
    const std::string& HoverTarget() const { return hoverTarget_; }
    // Raises OnHotSpotCovered when the URL changes (an empty one when leaving a link).
    void SetHoverLink(const std::string& url, const std::string& target);

    // ---- links ----
    // Follows HoverUrl: a "#" anchor in this page, another page (with its anchor) or a picture.
    // OnHotSpotClick may take it over first.
    virtual void FollowHotSpot();
    // The local file a link names, made absolute against BaseLocation or the loaded file's
    // directory.
    virtual std::string ResolveHotSpotFile(const std::string& url);

    // ---- history ----
    int HistoryMaxCount() const { return history_.MaxCount(); }
    void SetHistoryMaxCount(int count);
    int HistoryPosition() const { return history_.Position(); }
    void SetHistoryPosition(int index);
    const std::vector<std::string>& HistoryFiles() const { return history_.Files(); }
    const std::vector<std::string>& HistoryTitles() const { return history_.Titles(); }
    const std::vector<PageEncoding>& HistoryTitleEncodings() const { return history_.TitleEncodings(); }

    // ---- the view ----
    // Section at the top of the view in the high 16 bits, pixel offset into it in the low 16.
    int DocumentPosition() const;
    void SetDocumentPosition(int position);
    int VerticalOffset() const { return document_.View().ScrollTop; }
    void SetVerticalOffset(int y);
    int HorizontalOffset() const { return horizontalOffset_; }
    void SetHorizontalOffset(int x);
    int DocumentHeight() const { return documentHeight_; }
    int WidestLine() const { return widestLine_; }
    bool LayingOut() const { return layingOut_; }
    const ScrollArrangement& Arrangement() const { return arrangement_; }
    // Lays the document out at the width the frame gives and arranges the bars.
    void LayOutDocument();

    // ---- the control's frame ----
    int Width() const { return frame_.Width; }
    int Height() const { return frame_.Height; }
    // A change of width lays the document out again, keeping the position.
    void SetBounds(int width, int height);
    TScrollStyle ScrollBars() const { return frame_.ScrollBars; }
    void SetScrollBars(TScrollStyle bars);
    THTMLBorderStyle BorderStyle() const { return frame_.BorderStyle; }
    void SetBorderStyle(THTMLBorderStyle style);

    // ---- settings ----
    bool ViewImages() const { return document_.ImagesShown; }
    void SetViewImages(bool show);
    // Lays pages out for a character grid whose columns are this many pixels wide (0: not).
    void SetGridColumnWidth(int pixels);
    TColor DefBackground() const { return defBackground_; }
    void SetDefBackground(TColor colour);
    TColor DefFontColor() const { return defFontColor_; }
    void SetDefFontColor(TColor colour);
    TColor DefHotSpotColor() const { return defHotSpotColor_; }
    void SetDefHotSpotColor(TColor colour);
    int DefFontSize() const { return document_.BaseSize; }
    void SetDefFontSize(int size);
    const std::string& DefFontName() const { return defFontName_; }
    void SetDefFontName(const std::string& name);
    const std::string& DefPreFontName() const { return defPreFontName_; }
    void SetDefPreFontName(const std::string& name);
    int CharSet() const { return document_.CharSet; }
    void SetCharSet(int charSet);
    int ImageCacheCount() const { return imageCacheCount_; }
    void SetImageCacheCount(int count);
    bool NoSelect() const { return noSelect_; }
    void SetNoSelect(bool noSelect);

    static constexpr int MinFontSize = 6;
    static constexpr int MaxImageCacheCount = 20;

    // Centimetres, for printing.
    double PrintMarginLeft = 2.0;
    double PrintMarginRight = 2.0;
    double PrintMarginTop = 2.0;
    double PrintMarginBottom = 2.0;

    // ---- form submissions ----
    // `results` belongs to the handler for the length of the call.
    using TFormSubmitEvent = std::function<void(ViewerCore& sender, const std::string& action,
                                                const std::string& method, std::vector<std::string>& results)>;
    const TFormSubmitEvent& OnFormSubmit() const { return onFormSubmit_; }
    // The document's forms submit only while a handler is set.
    void SetOnFormSubmit(TFormSubmitEvent handler);
    // Called by the document's forms: keeps a copy to deliver after the current event.
    void SubmitForm(const std::string& action, const std::string& method, std::vector<std::string> results) override;
    // Raises OnFormSubmit for every waiting submission, oldest first.
    void DeliverPostedSubmissions();

private:
    class BusyScope;
    class WaitCursorScope;

    void LoadFile(const std::string& name, TViewerFileType type);
    void CoreLoad(const std::string& name, int type);
    // Empties the document and prepares it for new content.
    void StartContent();
    // Reads the reader's page values, fetches the background and lays out.
    void FinishContent(const TParseExtras& extras);
    void Parse(int type, const std::string& fileName, TParseExtras& extras);
    // Loads what `parse` reads into the document, with no file name.
    template <class ParseContent>
    void LoadParsed(ParseContent&& parse);
    TParseExtras NewExtras();
    HistoryState CurrentState() const;
    void RecordHistory(const HistoryState& previous);
    void SetBusy(bool busy);
    void Repaint();
    void RaiseHistoryChange();
    // Sets the vertical position, clamped to the document, whether it changed or not.
    void ScrollTo(int y);
    int MaxVerticalOffset() const;
    // Applies the default fonts anew and lays out again, keeping the position.
    void ApplyFontChange();
    void ApplyDocumentDefaults();
    void FetchBackground();

    // The document's host.
    void ShowError(const std::string& message) override { events_->ShowError(message); }
    bool TakesSubmissions() const override { return static_cast<bool>(onFormSubmit_); }
    Clipboard* CopyTarget() override { return &clipboard_; }
    ChildControlHost* ControlSurface() override { return events_->ControlSurface(); }

    ViewerEvents noWindow_;
    ViewerEvents* events_ = &noWindow_;
    Canvas& canvas_;
    Clipboard& clipboard_;
    // Before the document: its images hold pictures of this source until they are destroyed.
    CachedImageSource images_;
    // The document's view: scroll position, selection.
    ViewState view_;
    TSectionList document_;
    TAnchorNames anchorNames_;
    ViewerHistory history_;
    PendingSubmissions pendingSubmissions_;
    TFormSubmitEvent onFormSubmit_;

    ViewerFrame frame_;
    ScrollArrangement arrangement_;
    int documentHeight_ = 0;
    int widestLine_ = 0;
    int laidOutWidth_ = -1;
    int horizontalOffset_ = 0;
    bool layingOut_ = false;

    std::string pageTitle_;
    bool keptReferences_ = false;
    bool readAsUnicode_ = false;
    std::string loadedFileName_;
    int loadedFileType_ = HTMLType;
    std::string baseLocation_;
    std::string baseFrameTarget_;
    std::string hoverUrl_;
    std::string hoverTarget_;
    int caretPosition_ = 0;
    int selectionAnchor_ = -1;
    bool busy_ = false;

    TColor defBackground_ = clBtnFace;
    TColor defFontColor_ = clBtnText;
    TColor defHotSpotColor_ = rgb(0, 0, 255);
    std::string defFontName_ = "Times New Roman";
    std::string defPreFontName_ = "Courier New";
    int imageCacheCount_ = 5;
    bool noSelect_ = false;
};

}  // namespace tarnivel
