/*
 * Turns the printer's paper measures and the centimetre margins into the printed area. The area is
 * worked out first in printer pixels from the printable area's corner, then scaled to the
 * 96-per-inch screen pixels the document is laid out in.
 */
#include "html/viewer/core/print/print_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"

namespace tarnivel {

namespace {

constexpr double InchesPerCentimetre = 0.3937007874015748;
// Far more than any sheet: keeps the arithmetic inside int whatever a margin says.
constexpr double MaxCentimetres = 10000.0;

// Scales by 96 over the resolution; for example, 600 printer pixels at 600 per inch give 96.
int toScreen(int printerPixels, int pixelsPerInch) {
    return mulDiv(printerPixels, ScreenPixelsPerInch, pixelsPerInch);
}

}  // namespace

int CentimetresToPixels(double centimetres, int pixelsPerInch) {
    if (!(centimetres > 0)) return 0;  // also NaN
    // Clamping before the multiply keeps the rounded result within int. For example, 2 cm at 600
    // per inch is 0.787 inch, which gives 472.4 and rounds to 472.
    const double inches = std::min(centimetres, MaxCentimetres) * InchesPerCentimetre;
    return static_cast<int>(std::lround(inches * pixelsPerInch));
}

PrintGeometry ComputePrintGeometry(const PaperMeasures& paper, const PrintMargins& margins) {
    PrintGeometry g;
    // Floors of 1 stop toScreen from dividing by zero when the printer reports no resolution.
    const int ppiX = std::max(paper.pixelsPerInchX, 1);
    const int ppiY = std::max(paper.pixelsPerInchY, 1);

    // When the physical size is unknown (-1), the difference is negative and clamps to 0, so no
    // strip is assumed.
    const int rightStrip = std::max(paper.physicalWidth - paper.printableWidth - paper.offsetX, 0);
    const int bottomStrip = std::max(paper.physicalHeight - paper.printableHeight - paper.offsetY, 0);

    // Margins are measured from the sheet's edge and positions from the printable corner, so the
    // strip is subtracted. For example, 472 less an offset of 100 gives 372, and a margin inside
    // the strip gives 0.
    g.leftPosition = std::max(CentimetresToPixels(margins.left, ppiX) - paper.offsetX, 0);
    g.rightReserve = std::max(CentimetresToPixels(margins.right, ppiX) - rightStrip, 0);
    g.topPosition = std::max(CentimetresToPixels(margins.top, ppiY) - paper.offsetY, 0);
    g.bottomReserve = std::max(CentimetresToPixels(margins.bottom, ppiY) - bottomStrip, 0);

    // Wide margins can make these negative; HasRoom then fails on layoutWidth or
    // printedHeightScreen.
    g.printedWidth = paper.printableWidth - g.leftPosition - g.rightReserve;
    g.printedHeight = paper.printableHeight - g.topPosition - g.bottomReserve;
    g.deviceClip = {g.leftPosition - 1, g.topPosition - 1, g.leftPosition + g.printedWidth + 2,
                    g.topPosition + g.printedHeight + 2};

    g.left = toScreen(g.leftPosition, ppiX);
    g.top = toScreen(g.topPosition, ppiY);
    g.printedHeightScreen = toScreen(g.printedHeight, ppiY);
    g.pageWidth = toScreen(paper.printableWidth, ppiX);
    g.pageHeight = toScreen(paper.printableHeight, ppiY);
    g.layoutWidth = toScreen(g.printedWidth, ppiX) - 20;
    return g;
}

}  // namespace tarnivel
