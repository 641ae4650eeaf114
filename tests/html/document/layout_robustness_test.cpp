/*
 * Lays out one fixed document over a grid of extreme flow widths and object sizes, then drives
 * drawing, position lookups, searching, hit tests and width measurement with extreme coordinates.
 * The document is a centred level-3 section mixing text with a left float, a middle-aligned image,
 * a control and a right float, followed by a right-aligned "x y" section and an empty one, both
 * clearing all floats. Only line coverage and text length are asserted; every other call passes by
 * returning.
 */
#include <climits>
#include <string>
#include <vector>

#include "layout_fixture.h"

namespace tarnivel::testing {
namespace {

// Whatever the width, the object sizes and the selection, layout ends with every byte on exactly
// one line, and painting and the queries stay inside the text.
TEST_F(LayoutTest, ExtremeWidthsSizesAndSelectionsStayInsideTheText) {
    // Both ends of int stand beside ordinary values, so indents, side spaces and widths get added
    // to the largest and smallest numbers an int holds.
    const int widths[] = {INT_MIN, -1000000, -1, 0, 1, 21, 600, 1000000, INT_MAX};
    const int sizes[] = {INT_MIN, -50, 0, 30, INT_MAX};
    // The pairs give a whole-range selection, a reversed one, one starting before the text and one
    // ending far past it.
    const std::pair<int, int> selections[] = {{INT_MIN, INT_MAX}, {5, 2}, {-10, 3}, {7, INT_MAX}};
    for (int width : widths) {
        for (int size : sizes) {
            SCOPED_TRACE(std::to_string(width) + " / " + std::to_string(size));
            document.Clear();
            FakeControl control(size, size, true);
            TSection& section = text("  aa \xD6\xD0\xD6", 3, AlignTextCentre);
            section.InsertImage(std::make_unique<FakeImage>(size, size, AlignLeft, size));
            section.AppendText("bb");
            section.InsertImage(std::make_unique<FakeImage>(size, size, AlignMiddle, size));
            section.InsertControl(control);
            section.AppendText(" cc");
            section.InsertImage(std::make_unique<FakeImage>(size, size, AlignRight, size));
            TSection& right = text("x y", 1, AlignTextRight);
            right.ClearMode = ClearAll;
            TSection& empty = text("", 0);
            empty.ClearMode = ClearAll;

            layOut(width);
            int next = 0;
            // Empty lines are skipped; every other line must start where the last one ended and
            // the total must reach PosCount, so no byte is lost or counted twice.
            for (const LineRec& line : section.LineList) {
                if (line.LineLen == 0) continue;
                EXPECT_EQ(line.FirstChar, next);
                next += line.LineLen;
            }
            EXPECT_EQ(next, section.PosCount);
            // The second section adds its 3 bytes "x y" and the empty section none.
            EXPECT_EQ(document.TextLength(), section.PosCount + 3);

            for (auto [from, to] : selections) {
                document.View().SelFrom = from;
                document.View().SelTo = to;
                // Drawn at the layout width, 10 pixels in from the left and at y 0.
                document.Draw(canvas, {0, 0, 600, 400}, width, 10, 0);
            }
            int x = 0, y = 0, caretX = 0, caretY = 0, caretHeight = 0, minimum = 0, maximum = 0;
            TCell* cell = nullptr;
            TUrlTarget link;
            InlineControl* hit = nullptr;
            // From before the start to past the end, taking in the last position and the text
            // length itself.
            for (int position : {INT_MIN, -1, 0, 5, document.TextLength() - 1, document.TextLength(), INT_MAX}) {
                document.PointOfPosition(canvas, position, x, y);
                document.SearchFrom(position, "c", false);
            }
            for (int py : {INT_MIN, -1, 0, 17, 1000, INT_MAX}) {
                for (int px : {INT_MIN, 0, 50, INT_MAX}) {
                    document.PositionAtPoint(canvas, px, py, caretX, caretY, caretHeight, cell);
                    document.LinkAtPoint(canvas, px, py, link, hit);
                }
            }
            document.MeasureWidths(canvas, minimum, maximum);
            // The section still refers to control, which is a local of this round, so the document
            // is emptied before control is destroyed.
            document.Clear();
        }
    }
}

}  // namespace
}  // namespace tarnivel::testing
