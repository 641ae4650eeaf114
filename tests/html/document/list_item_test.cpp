// List items: the marker each kind paints and where, and the indentation of nested items.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extraction_builder.h"
#include "html/document/model/list_item.h"

namespace tarnivel::testing {
namespace {

// The cases show markers cut at seven characters, capital letters stopping at Z so 27 still gives
// "Z.", 25 in Roman numerals reading XX like 20, and an unknown style counting in decimal.
TEST(OrderedMarker, TextFollowsStyleAndNumber) {
    struct Case {
        char style;
        int number;
        const char* text;
    } cases[] = {
        {'1', 3, "3."},     {'1', 1234567, "1234567"},  // cut to seven characters, stop included
        {'1', 123456, "123456."}, {'x', 12, "12."},     // an unknown style counts in decimal
        {'A', 1, "A."},     {'A', 26, "Z."},   {'A', 27, "Z."},  {'a', 2, "b."},
        {'I', 4, "IV."},    {'I', 9, "IX."},   {'I', 20, "XX."}, {'I', 25, "XX."},
        {'i', 14, "xiv."},  {'i', 18, "xviii."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.style << " " << c.number);
        EXPECT_EQ(TOListItem::MarkerText(c.number, c.style), c.text);
    }
}

// Items one line each, 16 pixels apart, painted at X 10 in a 300-pixel flow.
class ListPainting : public ::testing::Test {
protected:
    // The flow starts at PaintX and y 0, so expected coordinates are PaintX plus layout offsets.
    void paint() {
        d.layOut(300);
        d.document.Draw(d.canvas, {0, 0, 300, 1000}, 300, PaintX, 0);
    }
    static constexpr int PaintX = 10;
    ExtractionDocument d;
};

// Text stands 35 in per level, and a marker 8 pixels a character ends 5 left of it. Baselines are
// 16 - 4 = 12 in each 16-high line: 12, 28 and 44. Markers are drawn without an opaque background.
TEST_F(ListPainting, OrderedMarkerEndsFivePixelsLeftOfTheTextOnItsBaseline) {
    d.ordered("first", 1, 'A', 27);
    d.ordered("second", 2, 'i', 18);
    d.ordered("third", 0, '1', 3);
    paint();

    struct Expected {
        const char* text;
        int x;
        int baseline;
    } expected[] = {
        {"Z.", PaintX + 35 - 16 - 5, 12},      // text at 35, marker 2 characters wide
        {"xviii.", PaintX + 70 - 48 - 5, 28},  // second line: text at 70
        {"3.", PaintX - 16 - 5, 44},           // level 0: the marker hangs left of the flow
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text);
        auto drawn = std::find_if(d.canvas.texts.begin(), d.canvas.texts.end(),
                                  [&](const auto& t) { return t.bytes == e.text; });
        ASSERT_NE(drawn, d.canvas.texts.end());
        EXPECT_EQ(drawn->x, e.x);
        EXPECT_EQ(drawn->baselineY, e.baseline);
        EXPECT_FALSE(drawn->opaque);
    }
}

// Only two bullets are expected: the plain item and the definition item draw none. Each sits at
// the middle of its 16-high line (8, then 24), moved up 4 by the scroll top; the level-2 item's
// text starts at 70.
TEST_F(ListPainting, BulletSitsLeftOfTheFirstLineOnly) {
    d.item<TUListItem>("one", 0);
    d.item<TUListItem>("two", 2);
    d.item<TUListItem>("plain", 1).Plain = true;
    d.item<TDListItem>("term", 1);
    d.document.SetScrollTop(4);
    paint();
    // Bullet: 5 pixels around (x0 - 8, middle of the text line), x0 the text's left edge.
    const std::vector<Rect> expected = {
        {PaintX - 10, 8 - 2 - 4, PaintX - 5, 8 + 3 - 4},
        {PaintX + 70 - 10, 24 - 2 - 4, PaintX + 70 - 5, 24 + 3 - 4},
    };
    EXPECT_EQ(d.canvas.ellipses, expected);
}

// Records the colours of the ellipses drawn.
class BulletCanvas : public FixedMetricsCanvas {
public:
    struct Bullet {
        TColor pen;
        TColor fill;
        bool filled;
        bool operator==(const Bullet&) const = default;
    };
    // The base call runs first, so the canvas still records the ellipse as well as its colours.
    void drawEllipse(const Rect& r, TColor pen, TColor fill, bool fillIt) override {
        FixedMetricsCanvas::drawEllipse(r, pen, fill, fillIt);
        bullets.push_back({pen, fill, fillIt});
    }
    std::vector<Bullet> bullets;
};

// On light backgrounds (window, white with or without PaletteRelative, silver, button face) levels
// 0 to 5 fill with red, navy and maroon in turn, and level 6 gets a text-coloured ring filled with
// the background. Other backgrounds get an unfilled ring in the text colour.
TEST(BulletColour, LightPagesColourByLevelOthersGetARing) {
    constexpr TColor red = 0x0000FF, navy = 0x800000, maroon = 0x000080, text = 0x333333;
    struct Case {
        TColor background;
        int level;
        BulletCanvas::Bullet bullet;
    } cases[] = {
        {clWindow, 0, {red, red, true}},
        {clWhite | PaletteRelative, 1, {navy, navy, true}},
        {clSilver, 2, {maroon, maroon, true}},
        {clBtnFace, 3, {red, red, true}},
        {clWhite, 4, {navy, navy, true}},
        {clWhite, 5, {maroon, maroon, true}},
        {clWhite, 6, {text, clWhite, true}},
        {0x000000, 0, {text, 0x000000, false}},
        {0x00FFFF | PaletteRelative, 2, {text, 0x00FFFF | PaletteRelative, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.background << " level " << c.level);
        ExtractionDocument d;
        d.document.DefaultTextColor = text;
        d.document.SetBackColor(c.background);
        d.item<TUListItem>("item", c.level);
        d.layOut(600);
        BulletCanvas canvas;
        d.document.Draw(canvas, {0, 0, 600, 100}, 600, 0, 0);
        ASSERT_EQ(canvas.bullets.size(), 1u);
        EXPECT_EQ(canvas.bullets[0], c.bullet);
    }
}

TEST_F(ListPainting, WrappedItemPaintsOneMarker) {
    d.ordered("one two six ten", 1, '1', 1);
    d.item<TUListItem>("one two six ten", 1);
    // Level 1 takes 35 of the 75, leaving 40, five bytes: "one " fits but "one two" does not.
    d.layOut(75);  // one word a line
    d.document.Draw(d.canvas, {0, 0, 75, 1000}, 75, 0, 0);
    EXPECT_EQ(std::count_if(d.canvas.texts.begin(), d.canvas.texts.end(),
                            [](const auto& t) { return t.bytes == "1."; }),
              1);
    ASSERT_EQ(d.canvas.ellipses.size(), 1u);
    // Four lines of 16 for the first item make 64; the bullet's top is 2 above the middle of the
    // next line, 8.
    EXPECT_EQ(d.canvas.ellipses[0].top, 64 + 8 - 2);  // the second item starts after four lines
}

// Each level adds 35 whatever the item's kind, and a level-1 item after deeper ones goes back to
// 35.
TEST(NestedLists, ItemTextStands35PixelsFurtherInPerLevel) {
    ExtractionDocument d;
    TSection& one = d.item<TUListItem>("one", 1);
    TSection& two = d.ordered("two", 2, '1', 1);
    TSection& three = d.item<TUListItem>("three", 3);
    TSection& back = d.item<TUListItem>("back", 1);
    d.layOut(600);
    EXPECT_EQ(one.LineList.at(0).LineIndent, 35);
    EXPECT_EQ(two.LineList.at(0).LineIndent, 70);
    EXPECT_EQ(three.LineList.at(0).LineIndent, 105);
    EXPECT_EQ(back.LineList.at(0).LineIndent, 35);
}

}  // namespace
}  // namespace tarnivel::testing
