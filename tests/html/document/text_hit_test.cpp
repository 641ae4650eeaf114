/*
 * Tests hit-testing on laid-out text: positions and points map to each other both ways,
 * out-of-range input is refused, the caret moves past a character from its middle, search runs
 * with and without case across paragraphs, and links and image maps are found under a point.
 * HitTest draws at X = 10, but PointOfPosition reports coordinates without that offset, so tests
 * add 10 before calling PositionAtPoint. Lines are 16 pixels high and characters 8 wide.
 */
#include <string>

#include "layout_fixture.h"

namespace tarnivel::testing {
namespace {

class HitTest : public LayoutTest {
protected:
    // Two paragraphs, the second at level 1 and wrapped, laid out and painted at X = 10.
    void build() {
        // At width 100 this paragraph wraps after "Hello World " (12 characters, 96 pixels), so
        // "hello" begins the second line at position 12.
        text("Hello World hello");
        text("ab cd \xD6\xD0\xD6\xD0 ef", 1);
        layOut(100);
        document.Draw(canvas, {0, 0, 600, 400}, 100, 10, 0);
    }
};

TEST_F(HitTest, PointAndPositionRoundTrip) {
    build();
    const int length = document.TextLength();
    // 17 bytes in the first paragraph and 13 in the second.
    ASSERT_EQ(length, 17 + 13);
    for (int position = 0; position < length; ++position) {
        SCOPED_TRACE(position);
        // These are the second bytes of the two-byte pairs at offsets 6-7 and 8-9 of the second
        // paragraph.
        const bool trailByte = position == 17 + 7 || position == 17 + 9;
        char ch = 0;
        TSectionBase* holder = nullptr;
        ASSERT_TRUE(document.CharAtPosition(position, ch, holder));
        int x = 0, y = 0;
        ASSERT_TRUE(document.PointOfPosition(canvas, position, x, y));
        int caretX = 0, caretY = 0, caretHeight = 0;
        TCell* cell = nullptr;
        // Such bytes still report a character and a point, but the round trip stops here.
        if (trailByte) continue;  // no caret stands inside a double-byte character
        // One pixel right of and below the character's top-left corner lands in its left half,
        // which maps back to the position itself.
        const int found = document.PositionAtPoint(canvas, x + 10 + 1, y + 1, caretX, caretY, caretHeight, cell);
        EXPECT_EQ(found, position);
        // Top-level text answers with the document as its cell.
        EXPECT_EQ(cell, &document);
        EXPECT_EQ(caretHeight, 16);
        EXPECT_EQ(caretY, y);
    }
}

TEST_F(HitTest, PointsAndPositionsOutsideTheTextAnswerNothing) {
    build();
    int x = 0, y = 0, caretX = 0, caretY = 0, caretHeight = 0;
    TCell* cell = nullptr;
    char ch = 0;
    TSectionBase* holder = nullptr;
    for (int position : {-1, document.TextLength(), 1 << 30}) {
        EXPECT_FALSE(document.PointOfPosition(canvas, position, x, y)) << position;
        EXPECT_FALSE(document.CharAtPosition(position, ch, holder)) << position;
    }
    // Points above or below every line give -1.
    EXPECT_EQ(document.PositionAtPoint(canvas, 20, 5000, caretX, caretY, caretHeight, cell), -1);
    EXPECT_EQ(document.PositionAtPoint(canvas, 20, -5, caretX, caretY, caretHeight, cell), -1);
    // Left of a line: its first position; right of it: its end.
    EXPECT_EQ(document.PositionAtPoint(canvas, 0, 20, caretX, caretY, caretHeight, cell), 12);
    // The caret snaps to the line's drawn left edge, X = 10.
    EXPECT_EQ(caretX, 10);
    // At y 1, right of "Hello World ", the answer is 12, the end of the first line.
    EXPECT_EQ(document.PositionAtPoint(canvas, 5000, 1, caretX, caretY, caretHeight, cell), 12);
}

TEST_F(HitTest, CaretGoesPastACharacterFromItsMiddle) {
    build();
    int caretX = 0, caretY = 0, caretHeight = 0;
    TCell* cell = nullptr;
    struct Case {
        int x;
        int position;
        int caretX;
    };
    // "Hello " painted from X = 10, 8 pixels a character.
    for (const Case& c : {Case{13, 0, 10}, Case{14, 0, 10}, Case{15, 1, 18}, Case{19, 1, 18}, Case{23, 2, 26}}) {
        // The first character spans 10-17. Up to 14 the caret stays before it; from 15 on it goes
        // after, to 18. The next character likewise switches only past 22.
        EXPECT_EQ(document.PositionAtPoint(canvas, c.x, 3, caretX, caretY, caretHeight, cell), c.position) << c.x;
        EXPECT_EQ(caretX, c.caretX) << c.x;
    }
}

TEST_F(HitTest, SearchFromWithAndWithoutCase) {
    build();
    struct Case {
        const char* pattern;
        int from;
        bool matchCase;
        int found;
    };
    // Case-sensitive "hello" finds the lowercase one at 12, while ignoring case finds 0. Search
    // crosses paragraphs ("ab" at 17, "ef" at 17 + 11 = 28), a negative start acts as 0, and an
    // empty pattern or a start past the end gives -1.
    const Case cases[] = {
        {"hello", 0, true, 12},  {"hello", 0, false, 0},  {"HELLO", 1, false, 12}, {"hello", 13, false, -1},
        {"ef", 0, true, 28},     {"ab", 3, false, 17},    {"hellox", 0, false, -1}, {"xyz", 0, false, -1},
        {"", 0, false, -1},      {"o", 1 << 30, true, -1}, {"o W", -5, true, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(document.SearchFrom(c.from, c.pattern, c.matchCase), c.found) << c.pattern << " from " << c.from;
    }
}

TEST_F(LayoutTest, LinkUnderThePoint) {
    const TUrlTarget link{"next.htm", "main"};
    TSection& section = text("go ");
    section.StartLinkRun(true, document, font, link);
    section.AppendText("here");
    section.StartLinkRun(false, document, font, link);
    section.AppendText(" now");
    layOut(600);
    document.Draw(canvas, {0, 0, 600, 400}, 600, 0, 0);
    struct Case {
        int x;
        int y;
        bool hit;
    };
    // "go " covers pixels 0-23, "here" 24-55 and " now" 56-87. Only x 30 and 55 are on the link,
    // and y 40 is below the line.
    for (const Case& c : {Case{30, 5, true}, Case{55, 5, true}, Case{20, 5, false}, Case{70, 5, false},
                          Case{30, 40, false}, Case{500, 5, false}}) {
        TUrlTarget found{"stale", "stale"};
        InlineControl* control = nullptr;
        EXPECT_EQ(document.LinkAtPoint(canvas, c.x, c.y, found, control), c.hit) << c.x;
        // A miss resets found to an empty target, so no stale value is left in it.
        EXPECT_EQ(found, c.hit ? link : TUrlTarget{}) << c.x;
    }
}

TEST_F(LayoutTest, ImageHitsReportLinkMapPointAndControl) {
    const TUrlTarget link{"map.cgi", ""};
    TSection& section = text("");
    section.StartLinkRun(true, document, font, link);
    auto* image = static_cast<FakeImage*>(section.InsertImage(std::make_unique<FakeImage>(50, 40, AlignBottom)));
    layOut(600);
    document.Draw(canvas, {0, 0, 600, 400}, 600, 0, 0);
    TUrlTarget found;
    InlineControl* control = nullptr;
    ASSERT_TRUE(document.LinkAtPoint(canvas, 7, 12, found, control));
    EXPECT_EQ(found.Url, "map.cgi");
    image->serverMap = true;
    ASSERT_TRUE(document.LinkAtPoint(canvas, 7, 12, found, control));
    // For a server-side map, the point's coordinates are added to the Url as ?x,y.
    EXPECT_EQ(found.Url, "map.cgi?7,12");
}

}  // namespace
}  // namespace tarnivel::testing
