#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "html/document/model/section_base.h"
#include "html/document/tables/table_attributes.h"
#include "html/document/tables/table_cell.h"
#include "platform/colour.h"

namespace tarnivel {

class TCell;

// A table: rows of cells and a caption, each cell a flow of its own, so tables nest. Layout
// normalises the spans once, shares the width among the columns from the cells' minimum and
// maximum widths and percentages, lays every cell out and places caption and grid. Its text is
// the caption's and the cells' in position order, with nothing between them.
class ThtmlTable : public TSectionBase {
public:
    static constexpr int MaxColumns = 30;
    static constexpr int ColumnSlots = 31;
    static constexpr int DefaultCellPadding = 2;
    static constexpr int MaxCellPadding = 50;
    static constexpr int DefaultCellSpacing = 3;
    static constexpr int MaxCellSpacing = 40;
    static constexpr int DefaultHSpace = 5;
    static constexpr int MaxHSpace = 20;
    static constexpr int MinGridWidth = 20;
    static constexpr std::string_view TooManyColumnsMessage = "Table has too many Columns";

    // `level` is the indent level of the enclosing list or block, `parentCell` the flow the table
    // will stand in, `alignment` the paragraph alignment in force (a TTableAlign value).
    ThtmlTable(TSectionList* document, int level, TCell* parentCell, int alignment, const TableAttributes& attributes);
    ~ThtmlTable() override;

    std::vector<std::unique_ptr<TCellList>> Rows;
    std::unique_ptr<TCellObj> Caption;  // an empty flow when there is no caption
    bool Initialized = false;
    bool HasBorder = false;
    bool CaptionOnTop = true;
    int GridIndent = 0;   // X of the grid from the flow's left edge
    int TableIndent = 0;  // X of the table box from the flow's left edge
    std::uint8_t TableAlign = TableAlignLeft;
    bool Floating = false;
    int ColumnCount = 0;
    int ColumnsWidth = 0;  // CellSpacing + the column widths
    int TableWidth = 0;    // the larger of ColumnsWidth and CaptionMinWidth
    int WidthAttr = 0;
    bool WidthPercent = false;
    bool HasPixelWidths = false;
    int CaptionHeight = 0;
    int RowsHeight = 0;  // the grid, bottom spacing included
    int CellPadding = DefaultCellPadding;
    int CellSpacing = DefaultCellSpacing;
    int CaptionMinWidth = 0;
    std::array<int, ColumnSlots> ColWidths{};
    std::array<int, ColumnSlots> ColPercents{};
    int HSpace = DefaultHSpace;
    int NestLevel = 0;
    int PaintedX = 0;  // X of the grid when last painted
    int PaintedY = 0;  // document Y when last painted
    bool HasOwnBackground = false;
    bool BorderColorGiven = false;
    TColor OwnBackground = clWhite;
    TColor BorderColor = clBlack;
    TCell* ParentCell = nullptr;

    void AddRow(std::unique_ptr<TCellList> row) {
        if (row) Rows.push_back(std::move(row));
    }
    // Pixels of a cell's width that its content cannot use: padding on both sides and spacing.
    int CellOverhead() const { return 2 * CellPadding + CellSpacing - 1; }

    // Normalises the spans once: placeholders stand where spanning cells reach, so that a cell's
    // index in its row is its column. Inherits the backgrounds of the flow, rows and table.
    // Never raises: a table with too many columns is refused by LayOut.
    void Initialize(bool printing);
    bool HasTooManyColumns() const { return tooManyColumns_; }

    // ---- section operations ----
    std::unique_ptr<TSectionBase> CloneInto(TSectionList& target) const override;
    void CollectSelection() override;
    // Raises EProcessError when the table has more than MaxColumns columns.
    int LayOut(Canvas& canvas, LayoutScratch& scratch, int y, IndentManager& indents, int& maxWidth,
               int& counter) override;
    int Draw(Canvas& canvas, const Rect& clip, IndentManager& indents, int x, int y) override;
    bool LinkAtPoint(Canvas& canvas, int x, int y, TUrlTarget& link, InlineControl*& control) override;
    int PositionAtPoint(Canvas& canvas, int x, int y, int& caretX, int& caretY, int& caretHeight,
                        TCell*& cell) override;
    int SearchFrom(int from, std::string_view pattern, bool matchCase) override;
    bool PointOfPosition(Canvas& canvas, int position, int& x, int& y) override;
    bool CharAtPosition(int position, char& ch, TSectionBase*& section) override;
    void ApplyDefaultFonts() override;
    // Never raises; a table that LayOut will refuse measures 0.
    void MeasureWidths(Canvas& canvas, int& minWidth, int& maxWidth) override;
    ThtmlTable* AsTable() override { return this; }

private:
    // ---- columns ----
    void MeasureColumns(Canvas& canvas);
    void MeasureColumnsMinMax(Canvas& canvas);
    void MeasureColumnsPercent(Canvas& canvas);
    void MeasureCell(Canvas& canvas, TCellObj& cell, int& minWidth, int& maxWidth) const;
    void SumColumns();
    void FindColumnWidths(int available);
    void ShareByMinMax(int width, bool forced);
    void ShareByPercent(int width, bool forced);
    void StretchBetweenMinAndMax(int width);
    // Narrows the widest columns, below their minimum widths, until the columns fit `width`;
    // each keeps one grid column of content at least.
    void SqueezeColumns(int width);
    int ColumnsSum(const std::array<int, ColumnSlots>& widths, int from, int count) const;

    // ---- rows ----
    void SetCellWidths();
    // The height a cell asks of its rows, from its content's height and its HEIGHT.
    int CellNeed(const TCellObj& cell) const;
    bool CanMeasureRowsInPlace() const;
    // Row heights from cells laid out at Y 0, apart from their places.
    void MeasureRowHeights(Canvas& canvas, LayoutScratch& scratch);
    // Lays the rows' cells out from `rowTop` on and returns the rows' height. With `measure`,
    // each row's height is found on the way from its cells laid out at its top; none when a cell
    // spanning rows needs them taller than their own cells made them.
    std::optional<long long> PlaceRows(Canvas& canvas, LayoutScratch& scratch, long long rowTop, int& counter,
                                       bool measure);
    // Sets the height of the cell starting in row `k` at `rowTop` and lays its content out at its
    // place. One already laid out at the top of its row (`atRowTop`) is laid out again only when
    // it moves down.
    void PlaceCell(Canvas& canvas, LayoutScratch& scratch, size_t k, TCellObj& cell, long long rowTop, int& counter,
                   bool atRowTop);
    // Lays a cell's content out at document Y `y`, in the cell's width less padding and spacing;
    // returns its height.
    int LayOutContent(Canvas& canvas, LayoutScratch& scratch, TCellObj& cell, long long y, int& counter);
    int RowsSum(int from, int count) const;
    // The next layout of these flows happens at the widths of their last one.
    static void ReuseNestedTables(TCell& flow);

    // ---- walks ----
    // The flow holding a point (Y relative to the table top), and Y within that flow's frame.
    TCell* FlowAtPoint(int x, int y, int& flowY) const;
    int GridTop() const { return CaptionOnTop ? CaptionHeight : 0; }
    // X of a cell's content from the flow's left edge, for the cell at `column`.
    int ContentX(int column) const;
    template <class Visit>
    bool VisitFlowsInOrder(Visit&& visit) const;

    bool tooManyColumns_ = false;
    // Column measurement; the totals are over ColumnCount columns.
    std::array<int, ColumnSlots> colMins_{};
    std::array<int, ColumnSlots> colMaxs_{};
    int totalMin_ = 0;
    int totalMax_ = 0;
    // On a character grid, the columns were narrowed below their longest words to fit the width:
    // the cells break those words.
    bool squeezed_ = false;
    // Row heights of the last layout.
    std::vector<int> rowHeights_;
    // Measurements of the last layout, valid for a layout at the same available width when the
    // enclosing table asks for it: tables nested in cells are laid out once to measure the cell
    // and once for real at the same width, and without reuse that doubles at every level.
    bool measured_ = false;
    int measuredAvailable_ = 0;
    bool reuseNextLayout_ = false;
};

}  // namespace tarnivel
