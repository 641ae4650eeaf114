#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "table_fixture.h"

namespace tarnivel::testing {
namespace {

// Records the colours of fills and lines too.
class ColourCanvas : public FixedMetricsCanvas {
public:
    struct Line {
        Point from;
        Point to;
        TColor colour;
        bool operator==(const Line&) const = default;
    };
    void fillRect(const Rect& r, TColor colour) override {
        FixedMetricsCanvas::fillRect(r, colour);
        fills.emplace_back(r, colour);
    }
    void drawLine(Point from, Point to, TColor colour, int width) override {
        FixedMetricsCanvas::drawLine(from, to, colour, width);
        colouredLines.push_back({from, to, colour});
    }
    std::vector<std::pair<Rect, TColor>> fills;
    std::vector<Line> colouredLines;
};

constexpr TColor Red = 0x0000FF;
constexpr TColor Green = 0x00FF00;

class TablePaintTest : public TableTest {
protected:
    void paint(const Rect& clip) { document.Draw(painted, clip, 600, 0, 0); }
    ColourCanvas painted;
};

TEST_F(TablePaintTest, BorderedTableFramesCellsSunkenAndGridRaised) {
    TableAttributes a;
    a.Border = 1;
    a.CellSpacing = 2;  // 3
    a.CellPadding = 1;  // 2 with a border
    auto t = table(a);
    TCellList& r = row(*t);
    text(cell(r).Cell, "ab");
    TableCellAttributes coloured;
    coloured.BgColor = Red;
    text(cell(r, coloured).Cell, "cd");
    cell(r);  // empty: neither background nor frame
    add(document, std::move(t));
    layOut(600);
    paint({0, 0, 600, 600});

    // Columns 22 wide (16 of text, 6 of padding and spacing), the row 22 high, the grid 3
    // more for the bottom spacing.
    EXPECT_EQ(painted.fills, (std::vector<std::pair<Rect, TColor>>{{{25, 3, 45, 23}, Red}}));
    ASSERT_EQ(painted.texts.size(), 2u);
    EXPECT_EQ(painted.texts[0].x, 5);
    EXPECT_EQ(painted.texts[1].x, 27);
    EXPECT_EQ(painted.texts[1].baselineY, 17);
    using L = ColourCanvas::Line;
    auto frame = [](int left, int top, int right, int bottom, TColor first, TColor second) {
        return std::vector<L>{{{left, bottom}, {left, top}, first},
                              {{left, top}, {right, top}, first},
                              {{right, top}, {right, bottom}, second},
                              {{right, bottom}, {left, bottom}, second}};
    };
    std::vector<L> expected = frame(3, 3, 22, 22, clBtnShadow, clSilver);
    for (const L& l : frame(25, 3, 44, 22, clBtnShadow, clSilver)) expected.push_back(l);
    const int emptyColumnsWidth = 3 + 22 + 22 + 6;  // the empty cell still has its overhead
    for (const L& l : frame(0, 0, emptyColumnsWidth, 25, clSilver, clBtnShadow)) expected.push_back(l);
    EXPECT_EQ(painted.colouredLines, expected);
}

struct BorderColourCase {
    const char* name;
    Rect clip;
    int filledArea;
};

class BorderColourTest : public TablePaintTest, public ::testing::WithParamInterface<BorderColourCase> {};

// Two cells of "ab" and "cd", spacing 1, no padding: the grid is 33 x 17 and each cell's
// content 15 x 15; the rest of the grid takes the border colour.
TEST_P(BorderColourTest, FillsTheGridAroundTheCells) {
    TableAttributes a = tight();
    a.BorderColor = Green;
    auto t = table(a);
    TCellList& r = row(*t);
    text(cell(r).Cell, "ab");
    text(cell(r).Cell, "cd");
    add(document, std::move(t));
    layOut(600);
    paint(GetParam().clip);

    const std::vector<Rect> cells{{1, 1, 16, 16}, {17, 1, 32, 16}};
    int area = 0;
    for (size_t i = 0; i < painted.fills.size(); ++i) {
        const auto& [rect, colour] = painted.fills[i];
        EXPECT_EQ(colour, Green);
        area += rect.width() * rect.height();
        auto overlaps = [&](const Rect& o) {
            return rect.left < o.right && o.left < rect.right && rect.top < o.bottom && o.top < rect.bottom;
        };
        for (const Rect& c : cells) EXPECT_FALSE(overlaps(c)) << "fill " << i;
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(overlaps(painted.fills[j].first)) << i << " and " << j;
    }
    EXPECT_EQ(area, GetParam().filledArea);
}

INSTANTIATE_TEST_SUITE_P(Clips, BorderColourTest,
                         ::testing::Values(BorderColourCase{"Whole", {0, 0, 600, 600}, 33 * 17 - 2 * 15 * 15},
                                           BorderColourCase{"TopHalf", {0, 0, 600, 8}, 33 * 8 - 2 * 15 * 7},
                                           BorderColourCase{"LeftPart", {0, 0, 10, 600}, 10 * 17 - 9 * 15}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BackgroundCase {
    const char* name;
    std::optional<TColor> flow, table, row, cell;
    bool printing;
    std::optional<TColor> expected;
};

class CellBackgroundTest : public TableTest, public ::testing::WithParamInterface<BackgroundCase> {};

// A cell's own colour wins over its row's, the row's over the table's, and a table without one
// takes the colour of the flow it stands in, except on a printed page.
TEST_P(CellBackgroundTest, CellTakesTheNearestBackground) {
    const BackgroundCase& c = GetParam();
    TCell flow(&document);
    flow.HasOwnBackground = c.flow.has_value();
    flow.OwnBackground = c.flow.value_or(0);
    TableAttributes a;
    a.BgColor = c.table;
    auto t = table(a, &flow);
    TableRowAttributes ra;
    ra.BgColor = c.row;
    TableCellAttributes ca;
    ca.BgColor = c.cell;
    TCellObj& filled = cell(row(*t, ra), ca);
    t->Initialize(c.printing);
    EXPECT_EQ(filled.Cell.HasOwnBackground, c.expected.has_value());
    if (c.expected) {
        EXPECT_EQ(filled.Cell.OwnBackground, *c.expected);
    }
}

constexpr TColor Blue = 0xFF0000;
constexpr TColor Yellow = 0x00FFFF;

INSTANTIATE_TEST_SUITE_P(Cases, CellBackgroundTest,
                         ::testing::Values(BackgroundCase{"Own", Yellow, Red, Green, Blue, false, Blue},
                                           BackgroundCase{"Row", Yellow, Red, Green, {}, false, Green},
                                           BackgroundCase{"Table", Yellow, Red, {}, {}, false, Red},
                                           BackgroundCase{"Flow", Yellow, {}, {}, {}, false, Yellow},
                                           BackgroundCase{"NotFromFlowWhenPrinting", Yellow, {}, {}, {}, true, {}},
                                           BackgroundCase{"None", {}, {}, {}, {}, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

class PrintedPageTest : public TablePaintTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// A table (17 high) below a block: on a page 100 high, a table starting in the lower half that
// would cross the page end goes whole to the next page.
TEST_P(PrintedPageTest, TableCrossingThePageEndMovesToTheNextPage) {
    const auto [above, moved] = GetParam();
    document.View().IsPrintCopy = true;
    box(document, 0, 0, above);
    auto t = table();
    text(cell(row(*t)).Cell, "ab");
    add(document, std::move(t));
    layOut(600);
    paint({0, 0, 600, 100});
    EXPECT_EQ(document.View().PageLimitY, moved ? above : 100);
    EXPECT_EQ(painted.texts.empty(), moved);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintedPageTest,
                         ::testing::Values(std::pair{90, true}, std::pair{40, false}, std::pair{20, false}));

// "intro", then a table (spacing 3, padding 1) with the cells "one" and "two" (a link) and the
// caption "cap" below, painted at X 10. The grid starts at Y 16, cell text at Y 20 and X 14 and
// 42, the caption at Y 39 and X 10.
class TableHitTest : public TablePaintTest {
protected:
    void SetUp() override {
        text(document, "intro");
        auto t = table({});
        t->CaptionOnTop = false;
        text(t->Caption->Cell, "cap");
        TCellList& r = row(*t);
        text(cell(r).Cell, "one");
        TUrlTarget link;
        link.Url = "two.htm";
        auto linked = std::make_unique<TSection>(0, AlignTextLeft, &link, font);
        linked->AppendText("two");
        cell(r).Cell.Add(std::move(linked));
        add(document, std::move(t));
        layOut(600);
        document.Draw(painted, {0, 0, 600, 600}, 600, 10, 0);
    }
};

TEST_F(TableHitTest, PositionAtPointFindsCellAndCaptionText) {
    struct Case {
        int x, y;
        int position;
        int caretX, caretY;
    };
    for (const Case& c : {Case{15, 25, 5, 14, 20}, Case{59, 25, 10, 58, 20}, Case{12, 45, 11, 10, 39},
                          Case{300, 25, -1, 0, 0}, Case{5, 25, -1, 0, 0}, Case{20, 80, -1, 0, 0}}) {
        int caretX = 0, caretY = 0, caretHeight = 0;
        TCell* flow = nullptr;
        EXPECT_EQ(document.PositionAtPoint(painted, c.x, c.y, caretX, caretY, caretHeight, flow), c.position)
            << c.x << "," << c.y;
        if (c.position < 0) continue;
        EXPECT_EQ(caretX, c.caretX) << c.x << "," << c.y;
        EXPECT_EQ(caretY, c.caretY) << c.x << "," << c.y;
        EXPECT_NE(flow, &document);
    }
}

TEST_F(TableHitTest, LinkAtPointReachesTheCellUnderThePoint) {
    TUrlTarget link;
    InlineControl* control = nullptr;
    EXPECT_TRUE(document.LinkAtPoint(painted, 50, 25, link, control));
    EXPECT_EQ(link.Url, "two.htm");
    EXPECT_FALSE(document.LinkAtPoint(painted, 20, 25, link, control));
    EXPECT_FALSE(document.LinkAtPoint(painted, 50, 45, link, control));
}

}  // namespace
}  // namespace tarnivel::testing
