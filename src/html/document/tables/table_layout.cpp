// Laying a table out: column widths, then caption and cells at their places with the real
// position counter, in the order the text is copied. A row's height comes from its cells laid
// out at its top; those its row leaves room in are laid out again lower down.
#include <algorithm>
#include <optional>
#include <string>

#include "html/document/model/block_sections.h"
#include "html/document/model/cell.h"
#include "html/document/model/coordinate_limits.h"
#include "html/document/model/indent_manager.h"
#include "html/document/model/process_error.h"
#include "html/document/tables/table.h"

namespace tarnivel {

int ThtmlTable::RowsSum(int from, int count) const {
    long long sum = 0;
    for (int k = from; k < from + count; ++k) sum += rowHeights_[static_cast<size_t>(k)];
    return clampCoordinate(sum);
}

void ThtmlTable::ReuseNestedTables(TCell& flow) {
    for (auto& section : flow.Sections)
        if (ThtmlTable* table = section->AsTable()) table->reuseNextLayout_ = true;
}

void ThtmlTable::SetCellWidths() {
    for (auto& row : Rows)
        for (int c = 0; c < row->Count(); ++c) {
            if (TCellObj* cell = row->Cells[static_cast<size_t>(c)].get())
                cell->CellWidth = ColumnsSum(ColWidths, c, cell->ColSpan);
        }
}

int ThtmlTable::CellNeed(const TCellObj& cell) const {
    return std::max(cell.ContentHeight, cell.GivenHeight - 2 * CellPadding + 2);
}

bool ThtmlTable::CanMeasureRowsInPlace() const {
    // A caption on top would be laid out before the cells it is laid out after when they are
    // measured apart.
    return !(CaptionOnTop && Caption->HasContent());
}

void ThtmlTable::MeasureRowHeights(Canvas& canvas, LayoutScratch& scratch) {
    const int overhead = CellOverhead();
    // What a cell needs, laid out at Y 0 with positions thrown away.
    auto need = [&](TCellObj& cell) {
        cell.ContentHeight = 0;
        if (cell.HasContent()) {
            int ignoredCounter = 0;
            cell.ContentHeight = LayOutContent(canvas, scratch, cell, 0, ignoredCounter);
        }
        return CellNeed(cell);
    };

    struct Spanning {
        int span;
        int row;
        TCellObj* cell;
    };
    std::vector<Spanning> spanning;
    const int rowCount = static_cast<int>(Rows.size());
    rowHeights_.assign(static_cast<size_t>(rowCount), 0);
    for (int k = 0; k < rowCount; ++k) {
        int tallest = 0;
        for (auto& cell : Rows[static_cast<size_t>(k)]->Cells) {
            if (!cell) continue;
            if (cell->RowSpan == 1)
                tallest = std::max(tallest, need(*cell));
            else if (cell->RowSpan > 1)
                spanning.push_back({cell->RowSpan, k, cell.get()});
        }
        rowHeights_[static_cast<size_t>(k)] = clampCoordinate(static_cast<long long>(tallest) + overhead);
    }

    // Cells spanning rows, shorter spans first: when their rows fall short, the rows grow evenly
    // and the last takes the odd pixels.
    std::stable_sort(spanning.begin(), spanning.end(),
                     [](const Spanning& a, const Spanning& b) { return a.span < b.span; });
    for (size_t i = 0; i < spanning.size();) {
        const int span = spanning[i].span;
        const int row = spanning[i].row;
        int tallest = 0;
        for (; i < spanning.size() && spanning[i].span == span && spanning[i].row == row; ++i)
            tallest = std::max(tallest, need(*spanning[i].cell));
        const long long wanted = static_cast<long long>(tallest) + overhead;
        const int sum = RowsSum(row, span);
        if (sum >= wanted) continue;
        const int missing = static_cast<int>(wanted - sum);
        for (int k = row; k < row + span; ++k) rowHeights_[static_cast<size_t>(k)] += missing / span;
        rowHeights_[static_cast<size_t>(row + span - 1)] += missing % span;
    }
}

int ThtmlTable::LayOutContent(Canvas& canvas, LayoutScratch& scratch, TCellObj& cell, long long y, int& counter) {
    int ignoredWidth = 0;
    cell.Cell.BreaksLongWords = squeezed_;
    return cell.Cell.LayOut(canvas, scratch, clampCoordinate(y), std::max(0, cell.CellWidth - CellOverhead()), ignoredWidth,
                             counter);
}

void ThtmlTable::PlaceCell(Canvas& canvas, LayoutScratch& scratch, size_t k, TCellObj& cell, long long rowTop,
                           int& counter, bool atRowTop) {
    TCellList& row = *Rows[k];
    cell.CellHeight = RowsSum(static_cast<int>(k), cell.RowSpan);
    row.SpannedHeight = std::max(row.SpannedHeight, cell.CellHeight);
    if (!cell.HasContent()) return;
    const int slack = cell.CellHeight - cell.ContentHeight - CellOverhead();
    cell.ValignOffset = cell.VAlign == VAlignMiddle ? slack / 2 : cell.VAlign == VAlignBottom ? slack : 0;
    if (atRowTop && cell.ValignOffset == 0) return;
    // Just measured at this width (or laid out at it by the last layout).
    ReuseNestedTables(cell.Cell);
    // A cell moved down from the top of its row takes the positions it took there.
    int cellCounter = atRowTop ? cell.Cell.FirstPos : counter;
    LayOutContent(canvas, scratch, cell, rowTop + CellSpacing + CellPadding + cell.ValignOffset, cellCounter);
    if (!atRowTop) counter = cellCounter;
}

std::optional<long long> ThtmlTable::PlaceRows(Canvas& canvas, LayoutScratch& scratch, long long rowTop, int& counter,
                                               bool measure) {
    const int overhead = CellOverhead();
    struct Spanning {
        size_t row;
        long long rowTop;
        TCellObj* cell;
    };
    std::vector<Spanning> spanning;
    if (measure) rowHeights_.assign(Rows.size(), 0);
    long long height = 0;
    for (size_t k = 0; k < Rows.size(); ++k) {
        TCellList& row = *Rows[k];
        if (measure) {
            int tallest = 0;
            for (auto& cellPtr : row.Cells) {
                if (!cellPtr) continue;
                TCellObj& cell = *cellPtr;
                cell.ContentHeight = 0;
                if (cell.HasContent())
                    cell.ContentHeight = LayOutContent(canvas, scratch, cell, rowTop + CellSpacing + CellPadding, counter);
                if (cell.RowSpan == 1)
                    tallest = std::max(tallest, CellNeed(cell));
                else
                    spanning.push_back({k, rowTop, &cell});
            }
            rowHeights_[k] = clampCoordinate(static_cast<long long>(tallest) + overhead);
        }
        row.RowHeight = rowHeights_[k];
        height += row.RowHeight;
        row.SpannedHeight = 0;
        for (auto& cellPtr : row.Cells) {
            if (cellPtr && (!measure || cellPtr->RowSpan == 1))
                PlaceCell(canvas, scratch, k, *cellPtr, rowTop, counter, measure);
        }
        rowTop += row.RowHeight;
    }
    // Cells spanning rows are placed once every row has its height, unless one needs its rows
    // taller: then the rows above it were placed too short.
    for (const Spanning& s : spanning)
        if (RowsSum(static_cast<int>(s.row), s.cell->RowSpan) < static_cast<long long>(CellNeed(*s.cell)) + overhead)
            return std::nullopt;
    for (const Spanning& s : spanning) PlaceCell(canvas, scratch, s.row, *s.cell, s.rowTop, counter, true);
    return height;
}

int ThtmlTable::LayOut(Canvas& canvas, LayoutScratch& scratch, int y, IndentManager& indents, int& maxWidth,
                       int& counter) {
    const bool reuse = reuseNextLayout_;
    reuseNextLayout_ = false;
    Initialize(IsPrinting(*this, canvas));
    if (tooManyColumns_) throw EProcessError(std::string(TooManyColumnsMessage));

    y = clampCoordinate(y);
    DocTop = y;
    FirstPos = counter;
    indents.SetLevel(y, NestLevel);
    const int leftIndent = indents.LeftLimitAt(y) - indents.LeftX;
    const int available = clampCoordinate(static_cast<long long>(indents.RightLimitAt(y)) - indents.LeftLimitAt(y));

    // Laid out again at the width of the last layout, just after it: what was measured holds.
    const bool same = reuse && measured_ && available == measuredAvailable_;
    // Rows measured by laying their cells out where they stand: a cell is laid out a second time
    // only when its row leaves it room to move down in.
    bool inPlace = false;
    if (!same) {
        MeasureColumns(canvas);
        FindColumnWidths(available);
        ColumnsWidth = clampCoordinate(static_cast<long long>(CellSpacing) + ColumnsSum(ColWidths, 0, ColumnCount));
        int captionMax = 0;
        Caption->Cell.MeasureWidths(canvas, CaptionMinWidth, captionMax);
        TableWidth = std::max(ColumnsWidth, CaptionMinWidth);
        SetCellWidths();
        inPlace = CanMeasureRowsInPlace();
        if (!inPlace) MeasureRowHeights(canvas, scratch);
        measured_ = true;
        measuredAvailable_ = available;
    }

    long long height = 0;
    if (CaptionOnTop) {
        if (same) ReuseNestedTables(Caption->Cell);
        int captionMax = 0;
        CaptionHeight = Caption->Cell.LayOut(canvas, scratch, y, TableWidth, captionMax, counter);
        height = CaptionHeight;
    }
    const int counterAfterCaption = counter;
    std::optional<long long> rowsHeight = PlaceRows(canvas, scratch, y + height, counter, inPlace);
    // Far down a page, coordinates may meet their bound, where a layout is no longer the same
    // wherever it starts; and a cell spanning rows may need them taller. Then the rows are
    // measured apart from their places, as tables with these always are.
    if (inPlace && (!rowsHeight || y + height + *rowsHeight > MaxCoordinate / 4)) {
        counter = counterAfterCaption;
        MeasureRowHeights(canvas, scratch);
        rowsHeight = PlaceRows(canvas, scratch, y + height, counter, false);
    }
    height += *rowsHeight + CellSpacing;
    RowsHeight = clampCoordinate(height - (CaptionOnTop ? CaptionHeight : 0));

    if (!CaptionOnTop) {
        if (same) ReuseNestedTables(Caption->Cell);
        int captionMax = 0;
        CaptionHeight = Caption->Cell.LayOut(canvas, scratch, clampCoordinate(static_cast<long long>(DocTop) + RowsHeight),
                                              TableWidth, captionMax, counter);
        height += CaptionHeight;
    }

    TableIndent = 0;
    if (TableWidth < available) {
        if (TableAlign == TableAlignCentre)
            TableIndent = (available - TableWidth) / 2;
        else if (TableAlign == TableAlignRight)
            TableIndent = available - TableWidth;
    }
    TableIndent = clampCoordinate(static_cast<long long>(TableIndent) + leftIndent);
    GridIndent = (TableWidth - ColumnsWidth) / 2 + TableIndent;

    PosCount = counter - FirstPos;
    maxWidth = TableWidth;
    const int total = clampCoordinate(height);
    if (Floating) {
        // Text flows beside the table: it takes no height in the flow.
        indents.PushIndent(DocTop, clampCoordinate(static_cast<long long>(TableWidth) + HSpace + 1),
                           TableAlign == TableAlignRight ? 3 : 1, total);
        PaintHeight = total;
        BlockHeight = 0;
        return 0;
    }
    PaintHeight = BlockHeight = total;
    return total;
}

}  // namespace tarnivel
