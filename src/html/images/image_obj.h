#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "html/images/image_attributes.h"
#include "html/images/image_source.h"
#include "html/images/inline_image.h"
#include "platform/canvas.h"
#include "platform/colour.h"

namespace tarnivel {

class TCell;
class TGIFImage;

// What an image reads of the document it stands in when it is laid out and painted.
struct ImageDocumentState {
    bool ImagesShown = true;
    bool Printing = false;
    int ScrollTop = 0;
    TColor BackColor = clWindow;
    // Where pictures come from; none gives every image the error glyph.
    ImageSource* Source = nullptr;
    // The document's list of animated pictures, which its timer steps; an image adds its own
    // animated GIF when it obtains one.
    std::vector<TGIFImage*>* AnimatedImages = nullptr;
    // The own background colour of the table cell holding the image, shown through the
    // transparent parts of an animated GIF; none lets the page painted under it show.
    std::optional<TColor> CellBackground;
};

// What an image reads of the font run at its marker byte.
struct ImageRunState {
    bool InLink = false;  // the run has a link URL
    TColor Colour = clBlack;
    int RunHeight = 0;
    int Descent = 0;
    // The alt text is the page's bytes, measured and drawn as characters of its encoding.
    PageEncoding Encoding = PageEncoding::CodePage936;
};

// An inline image (IMG): its attributes, its size in the line, its picture or the glyph that
// stands for it, and where it was painted. The document-facing operations are supplied by
// ImageInDocument, which reads the document for it.
class TImageObj : public InlineImage {
   public:
    // Sides of the glyphs drawn for images not shown or not obtained, and the smallest
    // placeholder that has room for a glyph.
    static constexpr int GlyphSize = 16;
    static constexpr int PlaceholderMinimum = 24;
    static constexpr int PlaceholderInset = 4;
    static constexpr int MaxSideSpace = 20;
    // Requested sizes are held within this, so that a box with its border stays within the
    // coordinates a document lays out.
    static constexpr int MaxRequestedSize = (1 << 28) - 2;

    explicit TImageObj(const ImageAttributes& attributes);

    int RequestedHeight = 0;  // 0 when not given
    int RequestedWidth = 0;
    int DrawnHeight = 0;
    int DrawnWidth = 0;
    bool SizeFixed = false;
    std::optional<std::string> SourceName;
    std::optional<std::string> AltText;
    bool BorderSuppressed = false;
    int ImageTransparency = NoTransparency;
    bool HasClientMap = false;
    std::string ClientMapName;  // USEMAP upper-cased, trimmed, without its leading '#'
    bool DrawBorder = false;
    int PaintLeft = 0;  // canvas x of the picture when last painted
    int PaintTop = 0;   // document y of the picture when last painted
    TCell* OwnerCell = nullptr;

    // The picture held: none yet, the error glyph (none could be had) or a real picture.
    enum class Held { None, ErrorGlyph, Picture };
    Held HeldPicture() const { return held_; }

    // Settles the drawn and box sizes; fetches the picture the first time images are shown.
    void LayOutIn(const ImageDocumentState& document, Canvas& canvas, const ImageRunState& run);
    // Paints with the line's baseline and top given as document y values.
    void PaintIn(const ImageDocumentState& document, Canvas& canvas, int x, int baselineY, int lineTopY,
                 const ImageRunState& run);

    bool HitTest(int x, int docY, int& offsetX, int& offsetY) const override;
    bool ServerMap() const override { return serverMap_; }
    const std::string* UsedMapName() const override { return HasClientMap ? &ClientMapName : nullptr; }
    InlineControl* ImageControl() const override { return imageControl_; }
    // Makes the image stand for an image submit control.
    void SetImageControl(InlineControl* control) { imageControl_ = control; }

   protected:
    // The copy a copied section gets: attributes, box and picture, but no client map, control
    // or owner cell; its drawn size is settled again at its first layout.
    TImageObj(const TImageObj& source, bool forCopy);

   private:
    bool IsPlaceholder(const ImageDocumentState& document) const;
    void DrawPlaceholderText(Canvas& canvas, int x, int top, const ImageRunState& run) const;
    void DrawSunkenFrame(Canvas& canvas, const Rect& area, const ImageDocumentState& document) const;
    // Takes the picture the source gave; an animated GIF gets a copy of its own to animate.
    void TakePicture(std::shared_ptr<const ImagePicture> picture, const ImageDocumentState& document);
    void DrawPicture(const ImageDocumentState& document, Canvas& canvas, const Rect& target);

    Held held_ = Held::None;
    // What the source gave, held for as long as the image lives.
    std::shared_ptr<const ImagePicture> picture_;
    // This image's own copy when the picture is an animated GIF: each use steps on its own.
    std::shared_ptr<TGIFImage> gif_;
    // What paper shows of the GIF: its first frame, made at the first printing.
    std::shared_ptr<const PixelImage> printedFrame_;
    bool serverMap_ = false;
    InlineControl* imageControl_ = nullptr;
};

}  // namespace tarnivel
