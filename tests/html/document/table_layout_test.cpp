/*
 * Checks how ThtmlTable reads its attributes, shares width among columns, sizes rows under row
 * spans, aligns tables and captions, drops tables wider than thirty columns and lays out deep
 * nesting, all on the fixed-metrics canvas. Parameterised suites pair a case struct with a named
 * list whose names become the test suffixes. Each test builds rows and cells through the fixture
 * helpers and moves the table into the document or a cell flow. It then lays out at a chosen flow
 * width and reads widths, heights, DocTop and FirstPos through references kept before the move.
 */
#include <optional>
#include <string>
#include <vector>

#include "table_fixture.h"

namespace tarnivel::testing {
namespace {

// The attributes given and the padding, spacing, side space and width the table must read from
// them.
struct AttributeCase {
    const char* name;
    TableAttributes attributes;
    int cellPadding;
    int cellSpacing;
    int hSpace;
    int widthAttr;
};

class TableAttributeTest : public TableTest, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(TableAttributeTest, ReadsSpacingPaddingAndWidthWithinLimits) {
    const AttributeCase& c = GetParam();
    auto t = table(c.attributes);
    EXPECT_EQ(t->CellPadding, c.cellPadding);
    EXPECT_EQ(t->CellSpacing, c.cellSpacing);
    EXPECT_EQ(t->HSpace, c.hSpace);
    EXPECT_EQ(t->WidthAttr, c.widthAttr);
}

// Any value left empty stays absent, so the table falls back to its default for it.
TableAttributes attrs(std::optional<int> padding, std::optional<int> spacing, std::optional<int> border,
                      std::optional<int> hspace = {}, std::optional<int> width = {}, bool percent = false) {
    TableAttributes a;
    a.CellPadding = padding;
    a.CellSpacing = spacing;
    a.Border = border;
    a.HSpace = hspace;
    a.Width = width;
    a.WidthPercent = percent;
    return a;
}

// Defaults are padding 1, spacing 3, side space 5 and no width. Padding 0 holds only without a
// border. Spacing is capped at 40 and padding at 50, even for the largest int, and a spacing of 0
// reads as 1. Negative values are ignored, except that a negative side space is taken as its
// absolute value and capped at 20. A percent width over 100 is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableAttributeTest,
    ::testing::Values(AttributeCase{"Defaults", {}, 1, 3, 5, 0},
                      AttributeCase{"NoPaddingNoBorder", attrs(0, {}, 0), 0, 3, 5, 0},
                      AttributeCase{"NoPaddingBorder", attrs(0, {}, 1), 1, 3, 5, 0},
                      AttributeCase{"SpacingCapped", attrs({}, 100, {}), 1, 40, 5, 0},
                      AttributeCase{"PaddingCapped", attrs(100, 0, 2), 50, 1, 5, 0},
                      AttributeCase{"HugePadding", attrs(2147483647, 2147483647, 1), 50, 40, 5, 0},
                      AttributeCase{"NegativeIgnored", attrs(-4, -4, {}), 1, 3, 5, 0},
                      AttributeCase{"HSpaceAbsoluteAndCapped", attrs({}, {}, {}, -30), 1, 3, 20, 0},
                      AttributeCase{"HSpaceSmall", attrs({}, {}, {}, 7), 1, 3, 7, 0},
                      AttributeCase{"WholeWidthPercent", attrs({}, {}, {}, {}, 100, true), 1, 3, 5, 100},
                      AttributeCase{"PercentOver100Ignored", attrs({}, {}, {}, {}, 150, true), 1, 3, 5, 0},
                      AttributeCase{"Pixels", attrs({}, {}, {}, {}, 250), 1, 3, 5, 250}),
    [](const auto& info) { return std::string(info.param.name); });

// One cell's content minimum and maximum and, if set, the cell's own width in pixels or as a
// percent.
struct BoxBlueprint {
    int min;
    int max;
    std::optional<int> width{};
    bool percent = false;
};

struct ShareCase {
    const char* name;
    std::optional<int> tableWidth;
    bool tablePercent;
    std::vector<BoxBlueprint> cells;
    int flowWidth;
    // Expected column widths, one per cell, left to right.
    std::vector<int> widths;
};

class ColumnShareTest : public TableTest, public ::testing::WithParamInterface<ShareCase> {};

// Spacing 1 and padding 0, so the room for the columns is the flow width less 1 and a cell's
// content gets its column's whole width.
TEST_P(ColumnShareTest, SharesTheRoomAmongColumns) {
    const ShareCase& c = GetParam();
    TableAttributes a = tight();
    a.Width = c.tableWidth;
    a.WidthPercent = c.tablePercent;
    auto t = table(a);
    TCellList& r = row(*t);
    std::vector<FixedBox*> boxes;
    // All cells go in one row, so each box's column is its cell's index.
    for (const BoxBlueprint& want : c.cells) {
        TableCellAttributes ca;
        ca.Width = want.width;
        ca.WidthPercent = want.percent;
        boxes.push_back(&box(cell(r, ca).Cell, want.min, want.max, 16));
    }
    ThtmlTable& added = add(document, std::move(t));
    layOut(c.flowWidth);
    EXPECT_EQ(columnWidths(added), c.widths);
    // With padding 0, each box is laid out in exactly its column's width.
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->laidWidth, c.widths[i]) << "cell " << i;
}

// With a 401 flow the room is 400. A 50 percent cell in a full-width table takes 200, and the
// other 200 is shared 10 : 30 as 50 and 150. A cell at 100 or 1 percent is ignored, so 400 is
// shared 10 : 10 : 30 as 80, 80 and 240. A pixel table width of 81 leaves 80, shared 1 : 3 as 20
// and 60. When the room is below the minima's sum of 150, each column gets its minimum.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnShareTest,
    ::testing::Values(
        // 150 pixels beyond the minima, shared as the maxima exceed the minima: 100 : 200.
        ShareCase{"ExtraSharedByMinMaxGap", {}, false, {{50, 150}, {100, 300}}, 301, {100, 200}},
        ShareCase{"MinimaWhenTooNarrow", {}, false, {{50, 150}, {100, 300}}, 101, {50, 100}},
        ShareCase{"HalfOfForcedWidth", 100, true, {{10, 10, 50, true}, {10, 10}, {30, 30}}, 401, {200, 50, 150}},
        ShareCase{
            "CellWidth100PercentIgnored", 100, true, {{10, 10, 100, true}, {10, 10}, {30, 30}}, 401, {80, 80, 240}},
        ShareCase{"CellWidth1PercentIgnored", 100, true, {{10, 10, 1, true}, {10, 10}, {30, 30}}, 401, {80, 80, 240}},
        ShareCase{"TableHalfWidth", 50, true, {{10, 10}, {30, 30}}, 401, {50, 150}},
        ShareCase{"TablePixelWidth", 81, false, {{10, 10}, {30, 30}}, 401, {20, 60}},
        // A pixel width makes a column at least that wide; other maxima count one pixel more.
        ShareCase{"PixelWidthAndOneMore", {}, false, {{10, 10, 100}, {20, 40}}, 601, {100, 41}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTest, RowSpanTallerThanItsRowsGrowsThemEvenlyLastTakingTheOddPixel) {
    auto t = table();
    TCellList& first = row(*t);
    TableCellAttributes spanning;
    spanning.RowSpan = 2;
    TCellObj& tall = cell(first, spanning);
    box(tall.Cell, 10, 10, 101);
    FixedBox& bottomAligned = box(cell(first, {}, VAlignBottom).Cell, 10, 10, 16);
    TCellList& second = row(*t);
    FixedBox& middleAligned = box(cell(second, {}, VAlignMiddle).Cell, 10, 10, 16);
    ThtmlTable& added = add(document, std::move(t));

    EXPECT_EQ(layOut(600), 102);  // 101 and the bottom spacing
    // The spanning cell's 101 pixels are split over its two rows as 50 and 51, the last row taking
    // the odd pixel.
    EXPECT_EQ(first.RowHeight, 50);
    EXPECT_EQ(second.RowHeight, 51);
    EXPECT_EQ(tall.CellHeight, 101);
    // The spanning cell's column is held in the second row by a placeholder.
    ASSERT_EQ(second.Count(), 2);
    // The placeholder is a null entry in the cell list.
    EXPECT_EQ(second.Cells[0], nullptr);
    EXPECT_EQ(added.ColumnCount, 2);
    // Bottom alignment puts the 16-pixel box at the foot of the 50-pixel first row, below its 1
    // pixel of spacing: 35.
    EXPECT_EQ(bottomAligned.DocTop, 1 + 50 - 16);
    // Middle alignment centres it in the 51-pixel second row starting at 51: 51 + 17 = 68.
    EXPECT_EQ(middleAligned.DocTop, 50 + 1 + (51 - 16) / 2);
}

// Rows are measured by laying their cells out at the top of the row: a cell the row leaves room
// in moves down to where its alignment puts it and keeps the text positions it took there.
TEST_F(TableTest, CellsWithRoomMoveDownKeepingTheirPositions) {
    auto t = table();
    TCellList& first = row(*t);
    TSection& middle = text(cell(first, {}, VAlignMiddle).Cell, "ab");
    // The 48-pixel box sets the row's height, which leaves room for the 16-pixel texts beside it.
    FixedBox& tall = box(cell(first).Cell, 8, 8, 48);
    TSection& bottom = text(cell(first, {}, VAlignBottom).Cell, "cd");
    TSection& next = text(cell(row(*t)).Cell, "ef");
    add(document, std::move(t));

    EXPECT_EQ(layOut(600), 48 + 16 + 1);  // each row holds its top spacing
    EXPECT_EQ(middle.DocTop, 1 + (48 - 16) / 2);
    EXPECT_EQ(bottom.DocTop, 1 + 48 - 16);
    EXPECT_EQ(next.DocTop, 48 + 1);
    EXPECT_EQ(tall.layouts, 1);  // nothing moves it
    EXPECT_EQ(middle.FirstPos, 0);
    // Positions follow cell order, and the box takes none, so the box and the bottom cell both
    // start after "ab".
    EXPECT_EQ(tall.FirstPos, middle.PosCount);
    EXPECT_EQ(bottom.FirstPos, middle.PosCount);
    // The second row's text is numbered after both texts of the first row.
    EXPECT_EQ(next.FirstPos, middle.PosCount + bottom.PosCount);
}

TEST_F(TableTest, RowSpanWithinItsRowsIsPlacedOnceEveryRowIsMeasured) {
    auto t = table();
    TCellList& first = row(*t);
    TableCellAttributes spanning;
    spanning.RowSpan = 2;
    TCellObj& span = cell(first, spanning, VAlignMiddle);
    TSection& spanText = text(span.Cell, "s");
    box(cell(first).Cell, 8, 8, 40);
    TCellList& second = row(*t);
    FixedBox& below = box(cell(second).Cell, 8, 8, 40);
    add(document, std::move(t));

    EXPECT_EQ(layOut(600), 1 + 80);
    EXPECT_EQ(first.RowHeight, 40);
    EXPECT_EQ(second.RowHeight, 40);
    // The spanning cell is as tall as the two 40-pixel rows it covers, and its text is centred in
    // it: 1 + 32 = 33.
    EXPECT_EQ(first.SpannedHeight, 80);
    EXPECT_EQ(span.CellHeight, 80);
    EXPECT_EQ(spanText.DocTop, 1 + (80 - 16) / 2);
    EXPECT_EQ(below.DocTop, 40 + 1);
    // The spanning cell is placed only after both rows are measured, yet its text keeps the first
    // positions, so the box below starts after them.
    EXPECT_EQ(below.FirstPos, spanText.PosCount);
}

TEST_F(TableTest, SpansAreCutToTheTableAndShortRowsPadded) {
    auto t = table();
    TCellList& first = row(*t);
    cell(first);
    TableCellAttributes wide;
    wide.ColSpan = 2;
    wide.RowSpan = 9;
    cell(first, wide);
    row(*t);  // empty: the spanning cell stands in its third column
    ThtmlTable& added = add(document, std::move(t));
    layOut(600);
    // The row span of 9 is cut to the table's two rows.
    EXPECT_EQ(first.Cells[1]->RowSpan, 2);
    // The empty second row is padded with three null entries: one where no cell was given, and two
    // for the columns the spanning cell holds.
    ASSERT_EQ(added.Rows[1]->Count(), 3);
    for (const auto& placeholder : added.Rows[1]->Cells) EXPECT_EQ(placeholder, nullptr);
    EXPECT_EQ(added.ColumnCount, 3);
}

// The expected block height, table indent, and top and first-line indent of the text after the
// table.
struct AlignCase {
    const char* name;
    const char* align;
    int blockHeight;
    int tableIndent;
    int textTop;
    int textIndent;
};

class TableAlignTest : public TableTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TableAlignTest, PlacesTableAndFollowingText) {
    const AlignCase& c = GetParam();
    TableAttributes a = tight();
    a.Align = c.align;
    auto t = table(a);
    box(cell(row(*t)).Cell, 100, 100, 40);
    ThtmlTable& added = add(document, std::move(t));
    TSection& after = text(document, "word");
    layOut(600);
    // The 100-pixel box plus 1 pixel of spacing makes the table 101 wide and 41 high.
    EXPECT_EQ(added.TableWidth, 101);
    EXPECT_EQ(added.PaintHeight, 41);
    EXPECT_EQ(added.BlockHeight, c.blockHeight);
    EXPECT_EQ(added.TableIndent, c.tableIndent);
    EXPECT_EQ(after.DocTop, c.textTop);
    ASSERT_FALSE(after.LineList.empty());
    EXPECT_EQ(after.LineList[0].LineIndent, c.textIndent);
}

// Right alignment gives 600 - 101 = 499, and centring gives (600 - 101) / 2 = 249 with the half
// pixel dropped. Only the centred table takes block height, which moves the text below it to 41.
// The mixed-case names expect the value to match whatever its case.
INSTANTIATE_TEST_SUITE_P(Cases, TableAlignTest,
                         ::testing::Values(
                             // Text flows beside a floating table, past its side space and one pixel.
                             AlignCase{"LeftFloats", "left", 0, 0, 0, 101 + 5 + 1},
                             AlignCase{"RightFloats", "RIGHT", 0, 499, 0, 0},
                             AlignCase{"CentreTakesItsHeight", "Center", 41, 249, 41, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class CaptionPlacementTest : public TableTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CaptionPlacementTest, CaptionWiderThanGridWidensTheBoxAndCentresTheGrid) {
    const bool onTop = GetParam();
    auto t = table();
    t->CaptionOnTop = onTop;
    FixedBox& caption = box(t->Caption->Cell, 200, 300, 16);
    FixedBox& content = box(cell(row(*t)).Cell, 50, 50, 16);
    ThtmlTable& added = add(document, std::move(t));
    EXPECT_EQ(layOut(600), 16 + 16 + 1);
    // The caption's minimum of 200, not its maximum of 300, sets the table width, and the 51-pixel
    // grid is centred in it at 74.
    EXPECT_EQ(added.ColumnsWidth, 51);
    EXPECT_EQ(added.TableWidth, 200);
    EXPECT_EQ(added.GridIndent, (200 - 51) / 2);
    EXPECT_EQ(caption.laidWidth, 200);
    // On top, the caption is at 0 and the cell content below it at 17. Below the grid, the content
    // is at 1 and the caption follows the grid's 16 + 1 pixels.
    EXPECT_EQ(caption.DocTop, onTop ? 0 : 17);
    EXPECT_EQ(content.DocTop, onTop ? 17 : 1);
}

INSTANTIATE_TEST_SUITE_P(AboveAndBelow, CaptionPlacementTest, ::testing::Bool());

struct ColumnCountCase {
    const char* name;
    // Per row, the (colspan, rowspan) of each cell.
    std::vector<std::vector<std::pair<int, int>>> rows;
    bool rejected;
};

// n plain cells, each one column wide and one row high.
std::vector<std::pair<int, int>> singles(int n) {
    return std::vector<std::pair<int, int>>(static_cast<size_t>(n), {1, 1});
}
// Thirty cells spanning every row below them, over thousands of rows.
std::vector<std::vector<std::pair<int, int>>> spanningManyRows() {
    std::vector<std::vector<std::pair<int, int>>> rows(5000);
    // Only the first row has cells; the other 4999 are empty, and the spans must reach across them
    // without adding columns.
    rows[0].assign(30, {1, 1000000000});
    return rows;
}
// The given cell first, then `others` plain ones.
std::vector<std::pair<int, int>> withFirst(std::pair<int, int> first, int others) {
    auto cells = singles(others);
    cells.insert(cells.begin(), first);
    return cells;
}

class ColumnCountTest : public TableTest, public ::testing::WithParamInterface<ColumnCountCase> {};

TEST_P(ColumnCountTest, MoreThanThirtyColumnsDropsTheTableAfterTheMessage) {
    const ColumnCountCase& c = GetParam();
    text(document, "abc");
    auto t = table();
    for (const auto& cells : c.rows) {
        TCellList& r = row(*t);
        for (auto [colSpan, rowSpan] : cells) {
            TableCellAttributes a;
            a.ColSpan = colSpan;
            a.RowSpan = rowSpan;
            text(cell(r, a).Cell, "x");
        }
    }
    add(document, std::move(t));
    TSection& after = text(document, "de");
    layOut(10000);
    if (c.rejected) {
        EXPECT_EQ(errors, std::vector<std::string>{"Table has too many Columns"});
        // After its error, the rejected table is removed, so the document keeps only its two texts
        // and "de" is numbered right after "abc".
        EXPECT_EQ(document.Count(), 2);
        EXPECT_EQ(after.FirstPos, 3);
    } else {
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(document.Count(), 3);
        // Index 1 is the table, between the two texts.
        EXPECT_EQ(dynamic_cast<ThtmlTable&>(*document.Sections[1]).ColumnCount, 30);
    }
}

// 31 plain cells are too many, as is a colspan of 2 beside 29 others, while one span of 30 is
// allowed and a span of a billion is not. A cell spanning two rows pushes the second row's 30
// cells to 31, but 29 fill it to exactly 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnCountTest,
    ::testing::Values(ColumnCountCase{"Thirty", {singles(30)}, false},
                      ColumnCountCase{"ThirtyOne", {singles(31)}, true},
                      ColumnCountCase{"SpanMakesThirtyOne", {withFirst({2, 1}, 29)}, true},
                      ColumnCountCase{"SpanOfThirty", {withFirst({30, 1}, 0)}, false},
                      ColumnCountCase{"HugeSpan", {withFirst({1000000000, 1}, 0)}, true},
                      ColumnCountCase{"RowSpanMakesThirtyOne", {withFirst({1, 2}, 29), singles(30)}, true},
                      ColumnCountCase{"RowSpanFillsThirty", {withFirst({1, 2}, 29), singles(29)}, false},
                      ColumnCountCase{"RowSpansOverManyRows", spanningManyRows(), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTest, NestedTableWithTooManyColumnsIsDroppedFromItsCellOnly) {
    auto outer = table();
    TCell& flow = cell(row(*outer)).Cell;
    text(flow, "in");
    auto inner = table(tight(), &flow);
    TCellList& wide = row(*inner);
    for (int i = 0; i < 31; ++i) text(cell(wide).Cell, "x");
    add(flow, std::move(inner));
    text(flow, "after");
    add(document, std::move(outer));
    layOut(600);
    EXPECT_EQ(errors, std::vector<std::string>{"Table has too many Columns"});
    ASSERT_EQ(document.Count(), 1);
    // Only the nested table leaves the cell flow, which keeps its two texts, and the outer table
    // stays.
    EXPECT_EQ(flow.Count(), 2);
    // None of the dropped table's text is copied.
    EXPECT_EQ(copyAll(), "in\r\nafter\r\n");
}

class DeepNestingTest : public TableTest, public ::testing::WithParamInterface<int> {};

// Each level's cell holds a word and the next table. A cell its row leaves no room to move in
// is laid out once, where it stands, at every level: the work grows with the depth, not twice
// per level.
TEST_P(DeepNestingTest, LaysOutWithoutRedoingNestedLayouts) {
    const int depth = GetParam();
    TCell* flow = &document;
    // Each level's table is added to the previous level's cell flow, starting from the document.
    for (int level = 0; level < depth; ++level) {
        auto t = table(tight(), flow);
        TCell& inner = cell(row(*t)).Cell;
        text(inner, "x");
        add(*flow, std::move(t));
        // The cell belongs to the table that flow now owns, so this pointer stays valid.
        flow = &inner;
    }
    FixedBox& innermost = box(*flow, 8, 8, 16);
    // The second width lays the document out again; the count is reset so that each pass is judged
    // on its own.
    for (int width : {600, 300}) {
        innermost.layouts = 0;
        layOut(width);
        EXPECT_EQ(innermost.layouts, 1) << "at width " << width;
        // Each level's "x" takes one position ahead of the box.
        EXPECT_EQ(innermost.FirstPos, depth);
        EXPECT_EQ(innermost.DocTop, depth * (1 + 16));  // each level: spacing, then its word
        EXPECT_EQ(document.TextLength(), depth);
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, DeepNestingTest, ::testing::Values(20, 200));

}  // namespace
}  // namespace tarnivel::testing
