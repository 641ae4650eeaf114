#pragma once

#include <string_view>

#include "platform/colour.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/pixel_image.h"

namespace tarnivel {

// What the document lays out and paints on: a screen, a bitmap, a printer page, or the
// fixed-metrics canvas of the tests. Document text reaches it as bytes (code page 936); the
// canvas alone decides how bytes form characters.
//
// Text widths are the sum of the characters' integer advances (no kerning), so the width of a
// string is the sum of the widths of any split of it at character boundaries.
class Canvas {
public:
    virtual ~Canvas() = default;

    // ---- fonts and measuring ----
    // Selecting the font already selected must be cheap: layout does it for every chunk.
    virtual void selectFont(const FontDescription& font) = 0;
    virtual TextMetrics textMetrics() = 0;
    // Width in pixels of the bytes in the selected font.
    virtual int textExtent(std::string_view bytes) = 0;
    // The largest number of leading bytes whose extent is at most maxWidth; never ends between
    // the two bytes of a double-byte character. 0 when maxWidth < the first character's width.
    virtual int fitCount(std::string_view bytes, int maxWidth) = 0;
    // fitCount, and the extent of the bytes when all of them fit (count == bytes.size(); 0
    // otherwise). Layout needs both for most chunks of text; a canvas can find them in one walk.
    struct Fit {
        int count = 0;
        int extent = 0;
    };
    virtual Fit fitText(std::string_view bytes, int maxWidth) {
        const int count = fitCount(bytes, maxWidth);
        return {count, count >= static_cast<int>(bytes.size()) ? textExtent(bytes) : 0};
    }

    // ---- drawing ----
    // Draws at X with the text's baseline at baselineY, in the selected font's colour. Opaque
    // fills the text's cell with backColour first.
    virtual void drawText(int x, int baselineY, std::string_view bytes, bool opaque = false,
                          TColor backColour = clWindow) = 0;
    virtual void fillRect(const Rect& r, TColor colour) = 0;
    // A one-pixel frame just inside r.
    virtual void frameRect(const Rect& r, TColor colour) = 0;
    // A line from `from` up to but not including `to`, as window lines are drawn.
    virtual void drawLine(Point from, Point to, TColor colour, int penWidth = 1) = 0;
    // An ellipse inside r, outlined in pen and filled with fill unless fillIt is false.
    virtual void drawEllipse(const Rect& r, TColor pen, TColor fill, bool fillIt) = 0;
    // Draws the picture stretched to target, pixel for nearest pixel; transparent pixels
    // (alpha 0) leave what is under them.
    virtual void drawImage(const Rect& target, const PixelImage& image) = 0;

    // ---- clipping ----
    // Narrows the clip to r (within the current clip) until the matching restoreClip.
    virtual void pushClip(const Rect& r) = 0;
    virtual void restoreClip() = 0;

    // ---- device ----
    // Logical pixels per inch of the device: 96 on screen, the printer's on a printer page.
    virtual int pixelsPerInch() const { return 96; }
    virtual bool isPrinter() const { return false; }
};

// MulDiv as the fonts and proportions use it: a*b/c rounded to nearest, halves away from zero.
constexpr int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    long long p = static_cast<long long>(a) * b;
    long long half = (c > 0 ? c : -c) / 2;
    return static_cast<int>((p >= 0 ? p + half : p - half) / c);
}

}  // namespace tarnivel
