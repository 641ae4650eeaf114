// The walks over a table's flows in position order (caption above, cells row by row, caption
// below) and the hit tests that find the flow under a point.
#include <string_view>

#include "html/document/model/cell.h"
#include "html/document/model/coordinate_limits.h"
#include "html/document/tables/table.h"

namespace tarnivel {

// Content X relative to the table: grid indent, spacing, padding, then the earlier columns. For
// example, with GridIndent 10, spacing 2, padding 3 and widths 40 and 60, column 2 gets 115.
int ThtmlTable::ContentX(int column) const {
    long long x = static_cast<long long>(GridIndent) + CellSpacing + CellPadding;
    for (int c = 0; c < column && c < ColumnSlots; ++c) x += ColWidths[static_cast<size_t>(c)];
    return clampCoordinate(x);
}

// Calls visit(flow, content X from the flow's left edge) for the caption and every cell in
// position order until it returns true; says whether it did.
template <class Visit>
bool ThtmlTable::VisitFlowsInOrder(Visit&& visit) const {
    // A caption on top is offset by the box indent, not by the grid's X.
    if (CaptionOnTop && visit(Caption->Cell, TableIndent)) return true;
    for (const auto& row : Rows) {
        // This follows ContentX, but also advances across empty and null slots.
        long long x = static_cast<long long>(GridIndent) + CellSpacing + CellPadding;
        for (size_t c = 0; c < row->Cells.size(); ++c) {
            TCellObj* cell = row->Cells[c].get();
            if (cell && visit(cell->Cell, clampCoordinate(x))) return true;
            if (c < ColWidths.size()) x += ColWidths[c];
        }
    }
    // The caption below comes last, and its answer becomes the walk's result.
    return !CaptionOnTop && visit(Caption->Cell, TableIndent);
}

void ThtmlTable::CollectSelection() {
    // Returning false makes the walk visit every flow.
    VisitFlowsInOrder([](TCell& flow, int) {
        flow.CollectSelection();
        return false;
    });
}

int ThtmlTable::SearchFrom(int from, std::string_view pattern, bool matchCase) {
    // A start at or past the table's last position finds nothing without visiting any flow.
    if (static_cast<long long>(from) >= static_cast<long long>(FirstPos) + PosCount) return -1;
    int found = -1;
    VisitFlowsInOrder([&](TCell& flow, int) {
        found = flow.SearchFrom(from, pattern, matchCase);
        // The first flow that finds a match stops the walk; found stays -1 when none does.
        return found >= 0;
    });
    return found;
}

bool ThtmlTable::PointOfPosition(Canvas& canvas, int position, int& x, int& y) {
    if (position < FirstPos || static_cast<long long>(position) >= static_cast<long long>(FirstPos) + PosCount)
        return false;
    // The point from the flow is moved right by that flow's content X; Y is returned as given.
    return VisitFlowsInOrder([&](TCell& flow, int contentX) {
        if (!flow.PointOfPosition(canvas, position, x, y)) return false;
        x = clampCoordinate(static_cast<long long>(x) + contentX);
        return true;
    });
}

bool ThtmlTable::CharAtPosition(int position, char& ch, TSectionBase*& section) {
    // The caption is asked first wherever it stands.
    if (Caption->Cell.CharAtPosition(position, ch, section)) return true;
    // Cells are asked row by row, left to right, after the caption.
    for (auto& row : Rows)
        for (auto& cell : row->Cells)
            if (cell && cell->Cell.CharAtPosition(position, ch, section)) return true;
    return false;
}

TCell* ThtmlTable::FlowAtPoint(int x, int y, int& flowY) const {
    // y is relative to the table's top, and x is on the painted scale given by PaintedX.
    if (y < 0 || y >= PaintHeight) return nullptr;
    const long long gridX = PaintedX;
    // The box's left edge is recovered from the grid's painted X.
    const long long boxX = static_cast<long long>(PaintedX) - GridIndent + TableIndent;
    const bool inGrid = x >= gridX && x < gridX + ColumnsWidth;
    const bool inBox = x >= boxX && x < boxX + TableWidth;

    TCell& caption = Caption->Cell;
    // With the caption on top, a point belongs to the caption unless it lies below the caption and
    // inside the grid; with it below, every point from RowsHeight down belongs to it.
    if (CaptionOnTop ? !(y >= CaptionHeight && inGrid) : y >= RowsHeight) {
        if (CaptionOnTop && !inBox) return nullptr;
        const int captionTop = CaptionOnTop ? 0 : RowsHeight;
        // flowY is the caption's DocTop plus the distance into the caption.
        flowY = clampCoordinate(static_cast<long long>(caption.DocTop) + y - captionTop);
        return &caption;
    }

    const int gridY = y - GridTop();
    long long rowTop = 0;
    for (const auto& row : Rows) {
        // Rows run downward, so the loop stops at the first row starting below the point.
        if (rowTop > gridY) break;
        long long cellX = gridX;
        for (size_t c = 0; c < row->Cells.size(); ++c) {
            TCellObj* cell = row->Cells[c].get();
            // The test uses CellHeight, which spans all of a cell's rows, so a row-spanning cell
            // is found from its first row.
            if (cell && x >= cellX && x < cellX + cell->CellWidth && gridY >= rowTop &&
                gridY < rowTop + cell->CellHeight) {
                const long long contentTop = rowTop + CellSpacing + CellPadding + cell->ValignOffset;
                // The offset below the content top, including ValignOffset, becomes the flow's
                // document Y.
                flowY = clampCoordinate(cell->Cell.DocTop + (gridY - contentTop));
                return &cell->Cell;
            }
            if (c < ColWidths.size()) cellX += ColWidths[c];
        }
        rowTop += row->RowHeight;
    }
    return nullptr;
}

bool ThtmlTable::LinkAtPoint(Canvas& canvas, int x, int y, TUrlTarget& link, InlineControl*& control) {
    int flowY = 0;
    TCell* flow = FlowAtPoint(x, y, flowY);
    // Only Y is translated; x is passed to the flow unchanged.
    return flow && flow->LinkAtPoint(canvas, x, flowY, link, control);
}

int ThtmlTable::PositionAtPoint(Canvas& canvas, int x, int y, int& caretX, int& caretY, int& caretHeight,
                                TCell*& cell) {
    int flowY = 0;
    TCell* flow = FlowAtPoint(x, y, flowY);
    if (!flow) return -1;
    const int position = flow->PositionAtPoint(canvas, x, flowY, caretX, caretY, caretHeight, cell);
    // The caret comes back in the flow's frame; the table answers in its own.
    if (position >= 0) caretY = clampCoordinate(static_cast<long long>(caretY) - flowY + y);
    return position;
}

}  // namespace tarnivel
