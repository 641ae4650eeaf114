/*
 * Checks ComputePrintGeometry, which turns a sheet's measures and margins into device positions,
 * reserves, a clip rectangle and sizes in screen pixels. The first test traces a
 * 600-pixel-per-inch sheet with default margins; the second covers an unknown sheet size, invalid
 * margins and margins that leave no room.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "html/viewer/core/print/print_geometry.h"

namespace tarnivel::testing {
namespace {

TEST(PrintGeometryTest, MarginsAreMeasuredFromTheEdgesOfTheSheet) {
    PaperMeasures letter;
    letter.pixelsPerInchX = letter.pixelsPerInchY = 600;
    letter.physicalWidth = 5100;
    letter.physicalHeight = 6600;
    letter.offsetX = 100;
    letter.offsetY = 120;
    letter.printableWidth = 4900;
    letter.printableHeight = 6360;
    const PrintGeometry g = ComputePrintGeometry(letter, PrintMargins{});
    // Each side sits 472 pixels from the sheet edge. The printable area starts 100 in on the left
    // and stops 100 short on the right (5100 - 100 - 4900), so 372 remains on each side and 4900 -
    // 744 = 4156 is printed; the 120-pixel strips above and below give 352 and 6360 - 704 = 5656.
    EXPECT_EQ(g.leftPosition, 372);
    EXPECT_EQ(g.rightReserve, 372);  // 472 less the 100-pixel strip on the right
    EXPECT_EQ(g.topPosition, 352);
    EXPECT_EQ(g.bottomReserve, 352);
    EXPECT_EQ(g.printedWidth, 4156);
    EXPECT_EQ(g.printedHeight, 5656);
    EXPECT_EQ(g.deviceClip, (Rect{371, 351, 4530, 6010}));
    // Screen values scale by 96/600 and round: 372 gives 60, 352 gives 56 and 5656 gives 905.
    EXPECT_EQ(g.left, 60);
    EXPECT_EQ(g.top, 56);
    EXPECT_EQ(g.printedHeightScreen, 905);
    EXPECT_EQ(g.pageWidth, 784);
    EXPECT_EQ(g.pageHeight, 1018);
    EXPECT_EQ(g.layoutWidth, 645);
    EXPECT_TRUE(g.HasRoom());
}

TEST(PrintGeometryTest, UnknownSheetsNonsenseMarginsAndNoRoomAreSafe) {
    PaperMeasures paper;
    paper.pixelsPerInchX = paper.pixelsPerInchY = 300;
    paper.printableWidth = 2400;
    paper.printableHeight = 3000;  // no physical size known: -1 by -1
    const PrintGeometry unknown = ComputePrintGeometry(paper, PrintMargins{0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(unknown.printedWidth, 2400);
    EXPECT_EQ(unknown.printedHeight, 3000);
    // A negative left margin and a NaN right margin both come out as 0.
    const PrintGeometry nonsense = ComputePrintGeometry(paper, PrintMargins{-3.0, std::nan(""), 0.0, 0.0});
    EXPECT_EQ(nonsense.leftPosition, 0);
    EXPECT_EQ(nonsense.rightReserve, 0);
    EXPECT_FALSE(ComputePrintGeometry(paper, PrintMargins{10.0, 10.0, 2.0, 2.0}).HasRoom());
    // An enormous top margin must also report no room rather than wrap round to room.
    EXPECT_FALSE(ComputePrintGeometry(paper, PrintMargins{2.0, 2.0, 1e300, 2.0}).HasRoom());
}

}  // namespace
}  // namespace tarnivel::testing
