/*
 * Tests DrawAltText, which wraps the words of alt text into a rectangle from (10, 100) to right
 * and bottom. It draws each line at the left edge, one 16-pixel line under another.
 */
#include "html/images/alt_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixed_metrics_canvas.h"

namespace tarnivel::testing {
namespace {

struct AltCase {
    const char* name;
    std::string text;
    int bottom, right;               // the rectangle starts at (10, 100)
    std::vector<std::string> lines;  // drawn 16 apart from baseline 112
};

class AltTextTest : public ::testing::TestWithParam<AltCase> {};

TEST_P(AltTextTest, WrapsWordsInsideTheRectangle) {
    const AltCase& c = GetParam();
    FixedMetricsCanvas canvas;
    DrawAltText(canvas, 10, 100, c.text, c.bottom, c.right);
    std::vector<std::string> lines;
    for (size_t i = 0; i < canvas.texts.size(); ++i) {
        lines.push_back(canvas.texts[i].bytes);
        EXPECT_EQ(canvas.texts[i].x, 10);
        EXPECT_EQ(canvas.texts[i].baselineY, 112 + 16 * static_cast<int>(i));
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_TRUE(canvas.clips.empty());  // the clip is given back
}

// With 8-pixel characters, "aa bb" is 40 pixels wide: it fits up to right 50 but not 49. Lines end
// at 116, 132 and 148, and a line is drawn only if its end is at or above bottom. So bottom 131
// keeps one line, 148 keeps three and 115 keeps none. A word wider than the rectangle gets a line
// of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, AltTextTest,
    ::testing::Values(AltCase{"WordsThatFitShareALine", "aa bb cc", 200, 50, {"aa bb", "cc"}},
                      AltCase{"OnePixelShortBreaksEarlier", "aa bb cc", 200, 49, {"aa", "bb", "cc"}},
                      AltCase{"BlanksCollapse", "  aa \t  bb  ", 200, 200, {"aa bb"}},
                      AltCase{"WideWordStandsAloneClipped", "abcdefgh ij", 200, 26, {"abcdefgh", "ij"}},
                      AltCase{"LineThatWouldPassTheBottomIsNotDrawn", "aa bb cc", 131, 49, {"aa"}},
                      AltCase{"LastLineDrawnWhenItFits", "aa bb cc", 148, 49, {"aa", "bb", "cc"}},
                      AltCase{"NoRoomForAnyLine", "aa", 115, 200, {}}, AltCase{"EmptyText", "", 200, 200, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnivel::testing
