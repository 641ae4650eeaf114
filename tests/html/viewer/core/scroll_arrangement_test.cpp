/*
 * Checks ArrangeScrollBars, which takes a control's size, bar style and border plus a document's
 * height and widest line, and decides which bars show and the panel size, horizontal range and
 * vertical page that remain. Each case uses the same 150 by 150 control.
 */
#include <gtest/gtest.h>

#include "html/viewer/core/scroll_arrangement.h"

namespace tarnivel::testing {
namespace {

TEST(ScrollArrangementTest, BarsAppearWhenTheDocumentOutgrowsTheControl) {
    using enum TScrollStyle;
    // Inputs first (bar style, border, document size), then the expected outputs.
    struct Case {
        TScrollStyle bars;
        THTMLBorderStyle border;
        int documentHeight, widestLine;
        bool vertical, horizontal;
        int panelWidth, panelHeight, horizontalMax;
    };
    // A 150 x 150 control; bars are 16 wide, the border 1, the text margins 20.
    const Case cases[] = {
        {ssBoth, THTMLBorderStyle::htFocused, 147, 100, false, false, 148, 148, 148},
        {ssBoth, THTMLBorderStyle::htFocused, 148, 100, true, false, 132, 148, 132},
        {ssBoth, THTMLBorderStyle::htFocused, 100, 131, false, true, 148, 132, 151},
        // Only the room the vertical bar takes makes the lines too wide: both bars.
        {ssBoth, THTMLBorderStyle::htFocused, 140, 120, true, true, 132, 132, 140},
        {ssBoth, THTMLBorderStyle::htFocused, 131, 120, false, false, 148, 148, 148},
        {ssVertical, THTMLBorderStyle::htSingle, 140, 1000, false, false, 148, 148, 1020},
        {ssHorizontal, THTMLBorderStyle::htFocused, 5000, 131, false, true, 148, 132, 151},
        {ssNone, THTMLBorderStyle::htFocused, 5000, 5000, false, false, 148, 148, 5020},
        {ssBoth, THTMLBorderStyle::htNone, 148, 100, true, false, 134, 150, 134},
    };
    // With the focused border the panel is 148. A height of 148 needs the vertical bar but 147
    // does not, and the bar cuts the width to 132. A widest line of 120 plus 20 margins is 140,
    // which then no longer fits, so both bars show.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.documentHeight << " x " << c.widestLine);
        // HorizontalMax is the larger of the panel width and the widest line plus 20: 131 gives
        // 151.
        const ScrollArrangement a = ArrangeScrollBars({150, 150, c.bars, c.border}, c.documentHeight, c.widestLine);
        EXPECT_EQ(a.VerticalNeeded, c.vertical);
        EXPECT_EQ(a.HorizontalNeeded, c.horizontal);
        EXPECT_EQ(a.PanelWidth, c.panelWidth);
        EXPECT_EQ(a.PanelHeight, c.panelHeight);
        EXPECT_EQ(a.HorizontalMax, c.horizontalMax);
        // In every case the vertical page is the panel height less 16.
        EXPECT_EQ(a.VerticalPage, c.panelHeight - 16);
    }
}

}  // namespace
}  // namespace tarnivel::testing
