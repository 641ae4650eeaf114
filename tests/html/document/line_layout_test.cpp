/*
 * Checks TSection layout on the fixed-metrics canvas: line breaking, level indents, alignment,
 * text positions, inline images and controls, floats, clearance, width measurement and font runs.
 * Most tests add sections through LayoutTest, lay out at a width picked so break points land on
 * exact pixel counts, then compare LineList texts, indents and line shapes.
 * ClearanceMovesBelowFloats calls TSection::LayOut directly with its own IndentManager and
 * LayoutScratch, so a float can be placed without any document. The font-run tests swap in
 * canvases whose metrics change with the selected font's size.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "html/document/model/layout_scratch.h"
#include "layout_fixture.h"

namespace tarnivel::testing {
namespace {

// 中 in GB2312.
const std::string Zhong = "\xD6\xD0";

// Returns s repeated n times; n of 0 or less gives an empty string.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// name becomes the instance's test name; lines are the expected texts of LineList in order.
struct BreakCase {
    const char* name;
    std::string text;
    int width;
    std::vector<std::string> lines;
};

class LineBreakTest : public LayoutTest, public ::testing::WithParamInterface<BreakCase> {};

// Plain text in one font gives every line height 16, descent 4 and no indent, whatever the width.
TEST_P(LineBreakTest, BreaksAtSpacesKeepingThemOnTheFirstLine) {
    const BreakCase& c = GetParam();
    TSection& section = text(c.text);
    layOut(c.width);
    EXPECT_EQ(lineTexts(section), c.lines);
    for (size_t k = 0; k < section.LineList.size(); ++k) {
        EXPECT_EQ(section.ShapeOfLine(k).LineHeight, 16);
        EXPECT_EQ(section.ShapeOfLine(k).Descent, 4);
        EXPECT_EQ(section.LineList[k].LineIndent, 0);
    }
}

// At 8 pixels a byte, width 64 holds "aaa bbb " exactly, and at 56 that space no longer fits, so
// the break moves back to "aaa ". At 24 "aa " fits and the two further spaces ride on past the
// width. Width 0 or below still puts one word on each line, and 600 bytes of double-byte text with
// no space are never broken.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakTest,
    ::testing::Values(
        BreakCase{"SpaceAtTheLimitStays", "aaa bbb ccc", 64, {"aaa bbb ", "ccc"}},
        BreakCase{"LastSpaceThatFits", "aaa bbb ccc", 56, {"aaa ", "bbb ccc"}},
        BreakCase{"AllSpacesAfterTheBreakStay", "aa   bb", 24, {"aa   ", "bb"}},
        BreakCase{"LongWordOnItsOwnLineWithItsSpaces", "a verylongword  b", 40, {"a ", "verylongword  ", "b"}},
        BreakCase{"ZeroWidthOneWordALine", "aa bb  cc", 0, {"aa ", "bb  ", "cc"}},
        BreakCase{"NegativeWidthOneWordALine", "aa bb  cc", -500, {"aa ", "bb  ", "cc"}},
        BreakCase{"TrailingSpacesOnTheLastLine", "aa   ", 16, {"aa   "}},
        BreakCase{"ChineseWithoutSpacesNeverBroken", repeat(Zhong, 300), 21, {repeat(Zhong, 300)}},
        BreakCase{"ChineseRunIsOneWord", "ab " + repeat(Zhong, 3) + " cd", 40,
                  {"ab ", repeat(Zhong, 3) + " ", "cd"}},
        BreakCase{"FitsWhole", "aaa bbb", 600, {"aaa bbb"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Level 2 gives 2 * 35 = 70; the room left is 40 - 70 = -30, yet layout still puts one word a line
// and keeps the indent at 70 rather than shrinking it.
TEST_F(LayoutTest, LevelIndentStaysWhenTheWidthIsNegative) {
    TSection& section = text("aa bb", 2);
    layOut(40);  // 40 - 70: negative room
    EXPECT_EQ(lineTexts(section), (std::vector<std::string>{"aa ", "bb"}));
    EXPECT_EQ(lineIndents(section), (std::vector<int>{70, 70}));
}

TEST_F(LayoutTest, AlignmentIgnoresTrailingSpaces) {
    struct Case {
        int align;
        const char* text;
        int width;
        int indent;
    };
    const Case cases[] = {
        {AlignTextCentre, "ab  ", 100, 42},         // (100 - 16) div 2
        {AlignTextRight, "ab  ", 100, 84},          // 100 - 16
        {AlignTextRight, "abcdefghijkl", 40, -56},  // wider than the flow
        {AlignTextCentre, "abcdefghijkl", 40, 0},   // never left of the left indent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        document.Clear();
        TSection& section = text(c.text, 0, c.align);
        layOut(c.width);
        ASSERT_EQ(section.LineList.size(), 1u);
        // Indents come from the width without trailing spaces: "ab  " is 32 pixels but aligns as
        // 16.
        EXPECT_EQ(section.LineList[0].LineIndent, c.indent);
    }
}

// A bare TSectionBase holds no positions and starts where "hello" ended; the numbers must match at
// both widths, since laying out again never moves text positions.
TEST_F(LayoutTest, PositionsFollowTheTextWhateverTheWidth) {
    TSection& first = text("hello");
    auto gap = std::make_unique<TSectionBase>();
    TSectionBase& space = *gap;
    document.Add(std::move(gap));
    TSection& second = text("world!");
    for (int width : {600, 21}) {
        layOut(width);
        EXPECT_EQ(first.FirstPos, 0);
        EXPECT_EQ(space.FirstPos, 5);
        EXPECT_EQ(space.PosCount, 0);
        EXPECT_EQ(second.FirstPos, 5);
        EXPECT_EQ(document.TextLength(), 11);
        EXPECT_EQ(document.PosCount, 11);
    }
}

// 200 * 5 = 1000 bytes a piece, 40 pieces = 40000; after layout at 600 the line lengths must add
// up to all of them.
TEST_F(LayoutTest, LongSectionKeepsEveryByte) {
    auto owner = std::make_unique<TSection>(0, AlignTextLeft, nullptr, font);
    TSection& section = *owner;
    const std::string piece = repeat("word ", 200);  // 1000 bytes
    for (int i = 0; i < 40; ++i) owner->AppendText(piece);
    document.Add(std::move(owner));
    EXPECT_EQ(section.PosCount, 40000);
    layOut(600);
    int total = 0;
    for (const LineRec& line : section.LineList) total += line.LineLen;
    EXPECT_EQ(total, 40000);
    EXPECT_EQ(document.TextLength(), 40000);
}

TEST_F(LayoutTest, ObjectsGiveBreaksAndGaps) {
    // A non-floating image that does not fit goes to the next line.
    auto owner = std::make_unique<TSection>(0, AlignTextLeft, nullptr, font);
    TSection& section = *owner;
    owner->AppendText("aa");
    owner->InsertImage(std::make_unique<FakeImage>(40, 30, AlignBottom));
    owner->AppendText("bb");
    document.Add(std::move(owner));
    // Laid out again and again, lines of two shapes and lines of one keep what each layout gave.
    for (int round = 0; round < 2; ++round) {
        layOut(48);
        EXPECT_EQ(lineTexts(section), (std::vector<std::string>{"aa", "\4bb"}));
        EXPECT_EQ(section.ShapeOfLine(0).GapAbove, 0);
        EXPECT_EQ(section.ShapeOfLine(1).GapAbove, 30 + 4 - 16);
        EXPECT_EQ(section.BlockHeight, 16 + 34);
        layOut(400);
        EXPECT_EQ(lineTexts(section), (std::vector<std::string>{"aa\4bb"}));
        EXPECT_EQ(section.ShapeOfLine(0).GapAbove, 30 + 4 - 16);
        EXPECT_EQ(section.BlockHeight, 34);
    }
}

TEST_F(LayoutTest, ImageAndControlGapsByAlignment) {
    struct Case {
        const char* name;
        TImageAlign align;
        int height;
        bool control;
        bool onBaseline;
        int gapAbove;
        int gapBelow;
    };
    const Case cases[] = {
        {"bottom", AlignBottom, 30, false, false, 18, 0},  // 30 + 4 - 16
        {"top", AlignTop, 30, false, false, 0, 14},
        {"middle", AlignMiddle, 31, false, false, 8, 7},  // d = 15: 7 below, 8 above
        {"floating", AlignLeft, 30, false, false, 0, 0},
        {"control", AlignBottom, 30, true, false, 14, 0},      // 30 - 16
        {"onBaseline", AlignBottom, 30, true, true, 18, 0},    // 30 + 4 - 16
    };
    // A bottom image stands on the baseline, which is 12 below the line top, so 30 needs 18 more
    // above. A top image hangs from the line top: 30 - 16 = 14 below. A control not on the
    // baseline ends at the line's bottom: 30 - 16 = 14 above. A float adds no gap to the line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.Clear();
        TSection& section = text("ab ");
        FakeControl control(10, c.height, c.onBaseline);
        if (c.control)
            section.InsertControl(control);
        else
            section.InsertImage(std::make_unique<FakeImage>(10, c.height, c.align));
        section.AppendText("cd");
        layOut(600);
        ASSERT_EQ(section.LineList.size(), 1u);
        EXPECT_EQ(section.ShapeOfLine(0).GapAbove, c.gapAbove);
        EXPECT_EQ(section.ShapeOfLine(0).GapBelow, c.gapBelow);
        document.Clear();  // before the control goes
    }
}

TEST_F(LayoutTest, LeftFloatMovesLinesRightUntilItsBottom) {
    struct Case {
        int level;
        int floatIndent;
    };
    for (const Case& c : {Case{0, 105}, Case{1, 140}}) {
        SCOPED_TRACE(c.level);
        document.Clear();
        auto owner = std::make_unique<TSection>(c.level, AlignTextLeft, nullptr, font);
        TSection& section = *owner;
        auto* image = section.InsertImage(std::make_unique<FakeImage>(100, 50, AlignLeft, 5));
        section.AppendText(" aaa bbb ccc ddd eee fff ggg");  // the space after a leading float goes
        document.Add(std::move(owner));
        // The room beside the float is 32, exactly "aaa ".
        layOut(c.floatIndent + 32);
        // The float's offset is the level indent: 0 at level 0, 35 at level 1.
        EXPECT_EQ(image->FloatOffset, c.floatIndent - 105);
        // The float is 50 high; lines topped at 0, 16, 32 and 48 overlap it, and the fifth at 64
        // is clear, goes back to the level indent and has room for "eee fff ggg" (88 of 137).
        EXPECT_EQ(lineTexts(section), (std::vector<std::string>{"\4aaa ", "bbb ", "ccc ", "ddd ", "eee fff ggg"}));
        EXPECT_EQ(lineIndents(section), (std::vector<int>{c.floatIndent, c.floatIndent, c.floatIndent,
                                                          c.floatIndent, c.floatIndent - 105}));
        EXPECT_EQ(section.ShapeOfLine(0).LineExtent, 50);
    }
}

// "aa" already starts the line, so the right float waits until below it, at y 16. Its offset 200 -
// 105 + 5 = 100 puts the image's left edge past the side space in its 105-pixel slot. The line's
// extent, the section's paint height and the flow all reach 16 + 30 = 46, while the next section
// starts at 16, beside the float.
TEST_F(LayoutTest, FloatAfterTextStartsBelowItsLine) {
    TSection& section = text("aa");
    auto* image = section.InsertImage(std::make_unique<FakeImage>(100, 30, AlignRight, 5));
    section.AppendText("bb");
    TSection& next = text("cc");
    layOut(200);
    ASSERT_EQ(section.LineList.size(), 1u);
    EXPECT_EQ(section.ShapeOfLine(0).LineExtent, 16 + 30);
    EXPECT_EQ(image->FloatOffset, 200 - 105 + 5);
    ASSERT_EQ(document.Indents->RightList.size(), 1u);
    EXPECT_EQ(document.Indents->RightList[0].TopY, 16);
    EXPECT_EQ(section.PaintHeight, 46);
    EXPECT_EQ(next.DocTop, 16);
    // The flow grows to hold the float.
    EXPECT_EQ(layOut(200), 46);
}

TEST_F(LayoutTest, FloatsArePaintedWhereTheyWereRegistered) {
    TSection& first = text("x");
    auto* leading = static_cast<FakeImage*>(first.InsertImage(std::make_unique<FakeImage>(40, 30, AlignLeft, 5)));
    first.AppendText("aa");
    // Reached after text: floats below its line.
    auto* pending = static_cast<FakeImage*>(first.InsertImage(std::make_unique<FakeImage>(50, 20, AlignRight, 5)));
    TSection& second = text("");
    auto* started = static_cast<FakeImage*>(second.InsertImage(std::make_unique<FakeImage>(40, 30, AlignLeft, 5)));
    second.AppendText("bb");
    layOut(200);
    // Drawn 7 from the left and 100 from the top. The right float's slot is 50 + 5 = 55 wide, so
    // the image sits at 200 - 55 + 5 = 150. The second section's float goes right of the first
    // float's 45-pixel slot, and its text starts past both slots: 45 + 45 = 90.
    document.Draw(canvas, {0, 0, 600, 400}, 200, 7, 100);
    // "x" then the left float would not start its line: it floats below, like the right one.
    EXPECT_EQ(leading->paintedX, 7 + 0);
    EXPECT_EQ(leading->paintedTop, 100 + 16);
    EXPECT_EQ(pending->paintedX, 7 + 200 - 55 + 5);
    EXPECT_EQ(pending->paintedTop, 100 + 16);
    // The second section's float starts its line, beside the first float.
    EXPECT_EQ(started->paintedX, 7 + 45);
    EXPECT_EQ(started->paintedTop, 100 + 16);
    EXPECT_EQ(second.LineList[0].LineIndent, 90);
}

TEST_F(LayoutTest, ClearanceMovesBelowFloats) {
    struct Case {
        const char* name;
        std::uint8_t mode;
        int floatSide;  // 1 left, 3 right
        int height;
    };
    const Case cases[] = {
        {"allLeft", ClearAll, 1, 60},    {"leftLeft", ClearLeft, 1, 60}, {"rightLeft", ClearRight, 1, 0},
        {"allRight", ClearAll, 3, 60},   {"leftRight", ClearLeft, 3, 0}, {"none", ClearNone, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IndentManager indents;
        indents.Reset(0, 600);
        indents.FlowWidth = 600;
        // The float is registered on the left (1) or right (3) side with an indent of 120. Layout
        // starts at y 140, so clearing it adds 200 - 140 = 60; ClearRight past a left float and
        // ClearLeft past a right float don't move.
        indents.PushIndent(100, 120, c.floatSide, 100);  // a float from 100 to 200
        TSection empty(0, AlignTextLeft, nullptr, font);
        empty.ClearMode = c.mode;
        int maxWidth = 0, counter = 0;
        LayoutScratch scratch;
        EXPECT_EQ(empty.LayOut(canvas, scratch, 140, indents, maxWidth, counter), c.height);
        EXPECT_TRUE(empty.LineList.empty());

        TSection withText(0, AlignTextLeft, nullptr, font);
        withText.ClearMode = c.mode;
        withText.AppendText("ab");
        EXPECT_EQ(withText.LayOut(canvas, scratch, 140, indents, maxWidth, counter), c.height + 16);
        // Clearance adds a line record of its own; the text is on the last one.
        ASSERT_EQ(withText.LineList.size(), c.height > 0 ? 2u : 1u);
        // Below the float the text starts at 0; beside a left float it starts at 120, and a right
        // float leaves the left edge at 0.
        EXPECT_EQ(withText.LineList.back().LineIndent, c.height > 0 || c.floatSide == 3 ? 0 : 120);
    }
}

TEST_F(LayoutTest, MeasureWidths) {
    struct Case {
        const char* name;
        int level;
        int floatWidth;  // 0: none
        int imageWidth;  // 0: none
        int minimum;
        int maximum;
    };
    // "aa bbbb c": words 16, 32, 8; the whole text 72 wide.
    const Case cases[] = {
        {"plain", 0, 0, 0, 32, 72},
        {"level", 1, 0, 0, 67, 107},
        {"float", 0, 100, 0, 32 + 105, 72 + 105},
        {"wideImage", 0, 0, 200, 200, 72 + 200},
    };
    // A level adds 35 to both widths, and a float adds its width plus the 5 of side space, 105. An
    // inline image can't be broken, so 200 becomes the minimum and adds its width to the maximum.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSection section(c.level, AlignTextLeft, nullptr, font);
        section.AppendText("aa bbbb c");
        if (c.floatWidth) section.InsertImage(std::make_unique<FakeImage>(c.floatWidth, 10, AlignLeft, 5));
        if (c.imageWidth) section.InsertImage(std::make_unique<FakeImage>(c.imageWidth, 10, AlignBottom));
        int minimum = -1, maximum = -1;
        section.MeasureWidths(canvas, minimum, maximum);
        EXPECT_EQ(minimum, c.minimum);
        EXPECT_EQ(maximum, c.maximum);
    }
}

// Words and the spaces between them measured in the font of the run they stand in, a space run
// crossing fonts too; a font with overhang takes it off each run's stretch of the whole width.
TEST_F(LayoutTest, MeasureWidthsAcrossFontRuns) {
    // The big font measures 12 pixels a byte, the small 8, and only the big one reports overhang.
    struct SizedCanvas : FixedMetricsCanvas {
        int overhang = 0;
        bool big() const { return selectedFont().sizePoints > 12; }
        int textExtent(std::string_view bytes) override {
            return static_cast<int>(bytes.size()) * (big() ? 12 : 8);
        }
        int fitCount(std::string_view bytes, int maxWidth) override {
            return std::clamp(maxWidth / (big() ? 12 : 8), 0, static_cast<int>(bytes.size()));
        }
        TextMetrics textMetrics() override { return {16, 12, 4, 0, big() ? overhang : 0}; }
    };
    // Bytes as given, so that spaces can run on from one font into the next.
    struct RawSection : TSection {
        using TSection::AppendBytes;
        using TSection::TSection;
    };
    struct Case {
        const char* name;
        int overhang;
        int minimum;
        int maximum;
    };
    // Small "aa ", big "bbb  c ", small " dd": words 16, 36, 12 and 16; spaces 8, 24 and 12 + 8.
    const Case cases[] = {
        {"noOverhang", 0, 36, 132},
        {"overhang", 2, 34, 130},
    };
    // A canvas apiece: fonts keep what they measured on a canvas.
    SizedCanvas canvases[std::size(cases)];
    // Maximum: 16 + 8 + 36 + 24 + 12 + 12 + 8 + 16 = 132; minimum: the widest word, "bbb" at 36.
    // An overhang of 2 takes 2 off both, 34 and 130, once for the single big run.
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        SizedCanvas& sized = canvases[k];
        sized.overhang = c.overhang;
        TMyFont big = font;
        big.SetRelSize(document, 24);
        RawSection section(0, AlignTextLeft, nullptr, font);
        section.AppendBytes("aa ");
        section.StartFontRun(document, big);
        section.AppendBytes("bbb  c ");
        section.StartFontRun(document, font);
        section.AppendBytes(" dd");
        int minimum = -1, maximum = -1;
        section.MeasureWidths(sized, minimum, maximum);
        EXPECT_EQ(minimum, c.minimum);
        EXPECT_EQ(maximum, c.maximum);
    }
}

// Widths stay at 8 pixels a byte for both fonts, so width 80 holds "small BIG " exactly; only the
// first line, which holds the big run, takes the tall metrics.
TEST_F(LayoutTest, FontRunsSetTheLineHeight) {
    struct TallCanvas : FixedMetricsCanvas {
        TextMetrics textMetrics() override {
            return selectedFont().sizePoints > 12 ? TextMetrics{30, 24, 6, 2, 0} : FixedMetricsCanvas::textMetrics();
        }
    } tall;
    TSection& section = text("small ");
    TMyFont big = font;
    big.SetRelSize(document, 24);
    section.StartFontRun(document, big);
    section.AppendText("BIG");
    TMyFont small = font;
    section.StartFontRun(document, small);
    section.AppendText(" small small");
    int maxWidth = 0, counter = 0;
    document.LayOut(tall, 0, 80, maxWidth, counter);
    EXPECT_EQ(lineTexts(section), (std::vector<std::string>{"small BIG ", "small ", "small"}));
    const int heights[] = {32, 16, 16};  // the big run: 30 high plus 2 of external leading
    const int descents[] = {6, 4, 4};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(section.ShapeOfLine(i).LineHeight, heights[i]) << i;
        EXPECT_EQ(section.ShapeOfLine(i).Descent, descents[i]) << i;
    }
}

}  // namespace
}  // namespace tarnivel::testing
