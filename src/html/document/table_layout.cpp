// Laying a table out: column widths, row heights (row spans included), then caption and cells
// at their places with the real position counter, in the order the text is copied.
#include <algorithm>
#include <string>

#include "html/document/block_sections.h"
#include "html/document/cell.h"
#include "html/document/coordinate_limits.h"
#include "html/document/indent_manager.h"
#include "html/document/process_error.h"
#include "html/document/table.h"

namespace tarnivel {

// Rows from to from + count − 1 must exist. The sum runs in 64 bits and is clamped, so many tall
// rows cannot overflow int.
int ThtmlTable::RowsSum(int from, int count) const {
    long long sum = 0;
    for (int k = from; k < from + count; ++k) sum += rowHeights_[static_cast<size_t>(k)];
    return clampCoordinate(sum);
}

// Only tables directly in this flow are marked. Each one passes the mark on to its own cells when
// it lays out with its measurements kept.
void ThtmlTable::ReuseNestedTables(TCell& flow) {
    for (auto& section : flow.Sections)
        if (auto* table = dynamic_cast<ThtmlTable*>(section.get())) table->reuseNextLayout_ = true;
}

void ThtmlTable::MeasureRowHeights(Canvas& canvas) {
    const int overhead = CellOverhead();
    // Each cell's width is the sum of the columns it spans, set before any cell is laid out for
    // height.
    for (auto& row : Rows)
        for (int c = 0; c < row->Count(); ++c) {
            if (TCellObj* cell = row->Cells[static_cast<size_t>(c)].get())
                cell->CellWidth = ColumnsSum(ColWidths, c, cell->ColSpan);
        }

    // What a cell needs, laid out at Y 0 with positions thrown away.
    auto need = [&](TCellObj& cell) {
        cell.ContentHeight = 0;
        if (cell.HasContent()) {
            int ignoredWidth = 0;
            int ignoredCounter = 0;
            cell.ContentHeight =
                cell.Cell->LayOut(canvas, 0, std::max(0, cell.CellWidth - overhead), ignoredWidth, ignoredCounter);
        }
        // A given height counts the padding differently: a cell given 50 with padding 2 needs at
        // least 50 − 4 + 2 = 48.
        return std::max(cell.ContentHeight, cell.GivenHeight - 2 * CellPadding + 2);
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
            // Cells with a RowSpan below 1 add nothing to any row.
            if (cell->RowSpan == 1)
                tallest = std::max(tallest, need(*cell));
            else if (cell->RowSpan > 1)
                spanning.push_back({cell->RowSpan, k, cell.get()});
        }
        // A row is as tall as its tallest single-row cell plus the cell overhead.
        rowHeights_[static_cast<size_t>(k)] = clampCoordinate(static_cast<long long>(tallest) + overhead);
    }

    // Cells spanning rows, shorter spans first: when their rows fall short, the rows grow evenly
    // and the last takes the odd pixels.
    std::stable_sort(spanning.begin(), spanning.end(),
                     [](const Spanning& a, const Spanning& b) { return a.span < b.span; });
    // The stable sort keeps collection order within a span, and that order is row by row. Cells
    // with the same span and start row therefore sit next to each other and are handled as one
    // group.
    for (size_t i = 0; i < spanning.size();) {
        const int span = spanning[i].span;
        const int row = spanning[i].row;
        int tallest = 0;
        for (; i < spanning.size() && spanning[i].span == span && spanning[i].row == row; ++i)
            tallest = std::max(tallest, need(*spanning[i].cell));
        const long long wanted = static_cast<long long>(tallest) + overhead;
        const int sum = RowsSum(row, span);
        if (sum >= wanted) continue;
        // Example: a group wants 100 and its 4 rows sum to 70, so 30 is missing. Each row grows by
        // 7 and the last by 2 more: +7, +7, +7, +9.
        const int missing = static_cast<int>(wanted - sum);
        for (int k = row; k < row + span; ++k) rowHeights_[static_cast<size_t>(k)] += missing / span;
        rowHeights_[static_cast<size_t>(row + span - 1)] += missing % span;
    }
}

int ThtmlTable::LayOut(Canvas& canvas, int y, IndentManager& indents, int& maxWidth, int& counter) {
    // The reuse mark holds for this one layout only.
    const bool reuse = reuseNextLayout_;
    reuseNextLayout_ = false;
    Initialize(IsPrinting(*this, canvas));
    // A table with too many columns throws; the flow that lays it out reports the message and
    // drops the section.
    if (tooManyColumns_) throw EProcessError(std::string(TooManyColumnsMessage));

    y = clampCoordinate(y);
    DocTop = y;
    FirstPos = counter;
    indents.SetLevel(y, NestLevel);
    const int leftIndent = indents.LeftLimitAt(y) - indents.LeftX;
    const int available = clampCoordinate(static_cast<long long>(indents.RightLimitAt(y)) - indents.LeftLimitAt(y));

    // Laid out again at the width of the last layout, just after it: what was measured holds.
    const bool same = reuse && measured_ && available == measuredAvailable_;
    if (!same) {
        MeasureColumns(canvas);
        FindColumnWidths(available);
        ColumnsWidth = clampCoordinate(static_cast<long long>(CellSpacing) + ColumnsSum(ColWidths, 0, ColumnCount));
        int captionMax = 0;
        Caption->Cell->MeasureWidths(canvas, CaptionMinWidth, captionMax);
        // The table is as wide as its columns or its caption's narrowest layout, whichever is
        // wider.
        TableWidth = std::max(ColumnsWidth, CaptionMinWidth);
        MeasureRowHeights(canvas);
        measured_ = true;
        measuredAvailable_ = available;
    }

    long long height = 0;
    // A top caption is laid out before the rows so that its positions come first in counter order.
    if (CaptionOnTop) {
        if (same) ReuseNestedTables(*Caption->Cell);
        int captionMax = 0;
        CaptionHeight = Caption->Cell->LayOut(canvas, y, TableWidth, captionMax, counter);
        height = CaptionHeight;
    }

    const int overhead = CellOverhead();
    long long rowTop = y + height;
    for (size_t k = 0; k < Rows.size(); ++k) {
        TCellList& row = *Rows[k];
        row.RowHeight = rowHeights_[k];
        height += row.RowHeight;
        row.SpannedHeight = 0;
        for (auto& cellPtr : row.Cells) {
            if (!cellPtr) continue;
            TCellObj& cell = *cellPtr;
            cell.CellHeight = RowsSum(static_cast<int>(k), cell.RowSpan);
            row.SpannedHeight = std::max(row.SpannedHeight, cell.CellHeight);
            if (!cell.HasContent()) continue;
            // Example: a 60-pixel cell with 30 of content and 10 of overhead has a slack of 20.
            // Middle alignment shifts it down 10, bottom alignment 20.
            const int slack = cell.CellHeight - cell.ContentHeight - overhead;
            cell.ValignOffset = cell.VAlign == VAlignMiddle ? slack / 2 : cell.VAlign == VAlignBottom ? slack : 0;
            // Just measured at this width (or laid out at it by the last layout).
            ReuseNestedTables(*cell.Cell);
            int cellMax = 0;
            cell.Cell->LayOut(canvas, clampCoordinate(rowTop + CellSpacing + CellPadding + cell.ValignOffset),
                              std::max(0, cell.CellWidth - overhead), cellMax, counter);
        }
        rowTop += row.RowHeight;
    }
    height += CellSpacing;
    // RowsHeight counts the rows and the final spacing but never the caption; a bottom caption
    // starts at DocTop plus this.
    RowsHeight = clampCoordinate(height - (CaptionOnTop ? CaptionHeight : 0));

    if (!CaptionOnTop) {
        if (same) ReuseNestedTables(*Caption->Cell);
        int captionMax = 0;
        CaptionHeight = Caption->Cell->LayOut(canvas, clampCoordinate(static_cast<long long>(DocTop) + RowsHeight),
                                              TableWidth, captionMax, counter);
        height += CaptionHeight;
    }

    TableIndent = 0;
    // Example: a centred table 300 wide in 500 available gets an indent of 100, or 200 when
    // right-aligned. A table as wide as the room or wider keeps 0 before the flow's left indent is
    // added.
    if (TableWidth < available) {
        if (TableAlign == TableAlignCentre)
            TableIndent = (available - TableWidth) / 2;
        else if (TableAlign == TableAlignRight)
            TableIndent = available - TableWidth;
    }
    TableIndent = clampCoordinate(static_cast<long long>(TableIndent) + leftIndent);
    // When the caption is wider than the columns, the grid is centred within TableWidth.
    GridIndent = (TableWidth - ColumnsWidth) / 2 + TableIndent;

    // The positions spanned cover the caption and every cell, handed out in the order above.
    PosCount = counter - FirstPos;
    maxWidth = TableWidth;
    const int total = clampCoordinate(height);
    // A floating table reserves an indent as wide as the table plus HSpace and one pixel, for its
    // whole height, on the side given by its alignment.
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
