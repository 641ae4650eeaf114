#pragma once

#include "platform/geometry.h"

namespace tarnivel {

// The pixels per inch the document is laid out in: one logical unit on a printer page is one
// screen pixel.
inline constexpr int ScreenPixelsPerInch = 96;

// What a printer tells about its paper, in printer pixels.
struct PaperMeasures {
    int pixelsPerInchX = 0;
    int pixelsPerInchY = 0;
    // The whole sheet; -1 when the printer cannot tell.
    int physicalWidth = -1;
    int physicalHeight = -1;
    // The top-left corner of the printable area on the sheet.
    int offsetX = 0;
    int offsetY = 0;
    int printableWidth = 0;
    int printableHeight = 0;
};

// Centimetres from the edges of the sheet.
struct PrintMargins {
    double left = 2.0;
    double right = 2.0;
    double top = 2.0;
    double bottom = 2.0;
};

// Where the document goes on every printed page.
struct PrintGeometry {
    // Printer pixels, measured from the printable area's top-left corner.
    int leftPosition = 0;
    int topPosition = 0;
    int rightReserve = 0;
    int bottomReserve = 0;
    int printedWidth = 0;
    int printedHeight = 0;
    // The printed area widened by a pixel on the top and left and two on the bottom and right, so
    // that nothing drawn on its border is lost.
    Rect deviceClip;

    // The same in screen pixels.
    int left = 0;
    int top = 0;
    int printedHeightScreen = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int layoutWidth = 0;  // the printed width less 20

    // False when the margins leave no area to lay the document out in.
    bool HasRoom() const { return layoutWidth > 0 && printedHeightScreen > 0; }
};

// Printer pixels for a length in centimetres at the given resolution, rounded. Lengths that are
// negative or not numbers count as 0.
int CentimetresToPixels(double centimetres, int pixelsPerInch);

// The printed area of a page. A margin narrower than the strip the printer cannot reach is
// widened to that strip: text is never placed where the printer drops it.
PrintGeometry ComputePrintGeometry(const PaperMeasures& paper, const PrintMargins& margins);

}  // namespace tarnivel
