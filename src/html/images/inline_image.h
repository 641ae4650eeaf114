#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas.h"

namespace tarnivel {

// Classes of the document that stands above this layer; an image only passes them through.
class InlineControl;
class TFontObj;
class TSectionList;
struct TUrlTarget;

enum TImageAlign : std::uint8_t { AlignTop = 0, AlignMiddle = 1, AlignBottom = 2, AlignLeft = 3, AlignRight = 4 };

// What a text section needs from an image standing at one ImageMarker byte of its text. The
// image decides its own size and picture; the section only places it in lines, floats it and
// asks it to paint and to answer hit tests.
class InlineImage {
   public:
    virtual ~InlineImage() = default;

    // Index of the image's marker byte in its section's text.
    int TextIndex = 0;
    // Space the image takes in the line, settled by LayOut.
    int BoxWidth = 0;
    int BoxHeight = 0;
    TImageAlign ImageAlign = AlignBottom;
    // Horizontal space beside a left or right floating image.
    int SideSpace = 5;
    // X of a floating image from the flow's left edge, set when the flow registers the float.
    int FloatOffset = 0;
    // Y of a floating image from its section's top, set when its section registers the float.
    int FloatTop = 0;

    bool IsFloating() const { return ImageAlign == AlignLeft || ImageAlign == AlignRight; }

    // A copy bound to another document (printing); sizes are settled again at its first layout.
    virtual std::unique_ptr<InlineImage> CloneFor(TSectionList& target) const = 0;
    // Settles BoxWidth and BoxHeight; `run` is the font run at the image.
    virtual void LayOut(TSectionList& document, Canvas& canvas, const TFontObj& run) = 0;
    // Paints at canvas x; both Y values are document Y values (the image subtracts the scroll).
    virtual void Draw(Canvas& canvas, int x, int baselineY, int lineTopY, const TFontObj& run) = 0;
    // When the document point lies in the painted picture: its offsets inside the picture.
    virtual bool HitTest(int x, int docY, int& offsetX, int& offsetY) const = 0;

    // Server-side image map (ISMAP): a click reports the link URL with "?x,y" appended.
    virtual bool ServerMap() const { return false; }
    // Client-side image map: the link of the area under the offsets, when there is one.
    virtual bool ClientMapLink(int /*offsetX*/, int /*offsetY*/, TUrlTarget& /*link*/) const { return false; }
    // Name of the client-side map the image uses (USEMAP), or none.
    virtual const std::string* UsedMapName() const { return nullptr; }
    // The image submit control the image stands for, or none.
    virtual InlineControl* ImageControl() const { return nullptr; }
};

}  // namespace tarnivel
