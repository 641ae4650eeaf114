#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "html/images/image_attributes.h"
#include "html/images/image_source.h"
#include "html/images/inline_image.h"
#include "platform/canvas.h"
#include "platform/colour.h"

namespace tarnivel {

class TCell;

// What an image reads of the document it stands in when it is laid out and painted.
struct ImageDocumentState {
    bool ImagesShown = true;
    bool Printing = false;
    int ScrollTop = 0;
    TColor BackColor = clWindow;
    // Where pictures come from; none gives every image the error glyph.
    ImageSource* Source = nullptr;
};

// What an image reads of the font run at its marker byte.
struct ImageRunState {
    bool InLink = false;  // the run has a link URL
    TColor Colour = clBlack;
    int RunHeight = 0;
    int Descent = 0;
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
    void DrawPlaceholderText(Canvas& canvas, int x, int top, TColor colour) const;
    void DrawSunkenFrame(Canvas& canvas, const Rect& area, const ImageDocumentState& document) const;

    Held held_ = Held::None;
    std::shared_ptr<const ImagePicture> picture_;
    bool serverMap_ = false;
    InlineControl* imageControl_ = nullptr;
};

}  // namespace tarnivel
