// Painting a table: caption, cell backgrounds and content, sunken cell frames, the border
// colour between the cells and the raised frame around the grid.
#include <algorithm>
#include <vector>

#include "html/document/model/block_sections.h"
#include "html/document/model/cell.h"
#include "html/document/model/coordinate_limits.h"
#include "html/document/model/section_list.h"
#include "html/document/tables/table.h"
#include "html/document/tables/table_border_fill.h"

namespace tarnivel {

namespace {

// Left and top edges in `first`, right and bottom edges in `second`; the corners are included.
void drawFrame(Canvas& canvas, int left, int top, int right, int bottom, TColor first, TColor second) {
    canvas.drawLine({left, bottom}, {left, top}, first);
    canvas.drawLine({left, top}, {right, top}, first);
    canvas.drawLine({right, top}, {right, bottom}, second);
    canvas.drawLine({right, bottom}, {left, bottom}, second);
}

}  // namespace

// Paints what the base section draws first and returns its bottom on every path, so nothing
// painted here changes where the following content goes.
int ThtmlTable::Draw(Canvas& canvas, const Rect& clip, IndentManager& indents, int x, int y) {
    const int bottom = TSectionBase::Draw(canvas, clip, indents, x, y);
    TSectionList* document = OwnerDocument;
    // Document Y becomes screen Y by subtracting this scroll offset; without an owner document
    // nothing is scrolled.
    const int scroll = document ? clampCoordinate(document->View().ScrollTop) : 0;
    const bool printing = IsPrinting(*this, canvas);
    const long long top = static_cast<long long>(y) - scroll;

    // When printing, a table that starts below the middle of the clip, runs past the page limit
    // and is shorter than the clip is not painted here: the limit moves up to its top. For
    // example, with a clip from 0 to 1000 and a table top at 600, the table is held back when it
    // crosses the limit and is under 1000 high.
    if (printing && document && top > (static_cast<long long>(clip.top) + clip.bottom) / 2 &&
        static_cast<long long>(y) + PaintHeight > document->View().PageLimitY && PaintHeight < clip.height()) {
        // The whole table goes to the next page.
        document->View().PageLimitY = y;
        return bottom;
    }
    // The top test is in screen space, and PaintHeight carries it down to the table's bottom.
    if (top >= clip.bottom || top + PaintHeight < clip.top) return bottom;
    // A table starting at or past the page limit belongs to a later page.
    if (printing && document && y >= document->View().PageLimitY) return bottom;

    // The caption is placed at the box's left edge and the cells at the grid's left edge;
    // GridIndent already contains TableIndent.
    const int gridX = clampCoordinate(static_cast<long long>(x) + GridIndent);
    const int boxX = clampCoordinate(static_cast<long long>(x) + TableIndent);
    // FlowAtPoint reads hit-test X relative to PaintedX, so these record where the grid was last
    // painted.
    PaintedX = gridX;
    PaintedY = y;
    if (CaptionOnTop) Caption->Cell.Draw(canvas, clip, TableWidth, boxX, y);

    // On a white page, or when printing, the light edge of the frames is silver instead of the
    // button highlight colour.
    const bool whiteBackground = document && resolveColour(document->BackColor) == clWhite;
    const TColor light = printing || whiteBackground ? clSilver : clBtnHighlight;
    const int gridTop = clampCoordinate(static_cast<long long>(y) + GridTop());
    // Each painted cell's rectangle is collected and handed to FillAroundHoles with the grid area,
    // to apply the border colour. With a border, each rectangle grows by one pixel to the right
    // and bottom.
    std::vector<Rect> holes;
    const int grow = HasBorder ? 1 : 0;

    // Row tops stay in document coordinates in a long long and are clamped only when a cell is
    // drawn.
    long long rowTop = gridTop;
    for (const auto& row : Rows) {
        // Rows run downward, so the first row starting below the clip ends the loop.
        if (rowTop - scroll >= clip.bottom) break;
        if (printing && document && rowTop >= document->View().PageLimitY) break;
        // SpannedHeight reaches down through the row's row-spanning cells, so a row stays visible
        // while any of its cells does.
        if (rowTop + row->SpannedHeight - scroll >= clip.top) {
            long long cellX = gridX;
            for (size_t c = 0; c < row->Cells.size(); ++c) {
                TCellObj* entry = row->Cells[c].get();
                if (entry && entry->HasContent()) {
                    TCellObj& cell = *entry;
                    // cellX is the slot's left edge. CellWidth covers all spanned columns, so with
                    // cellX 100, spacing 2 and width 50 the cell runs from 102 to 150.
                    const int left = clampCoordinate(cellX + CellSpacing);
                    const int right = clampCoordinate(cellX + cell.CellWidth);
                    const int cellTop = clampCoordinate(rowTop + CellSpacing - scroll);
                    const int cellBottom = clampCoordinate(rowTop + cell.CellHeight - scroll);
                    if (cell.Cell.HasOwnBackground)
                        canvas.fillRect({left, cellTop, right + 1, cellBottom + 1}, cell.Cell.OwnBackground);
                    // The content width leaves out the spacing and both paddings; ValignOffset
                    // moves the content down inside its cell.
                    cell.Cell.Draw(canvas, clip, cell.CellWidth - CellSpacing - 2 * CellPadding,
                                    clampCoordinate(cellX + CellSpacing + CellPadding),
                                    clampCoordinate(rowTop + CellSpacing + CellPadding + cell.ValignOffset));
                    // Shadow on the top and left makes each cell look sunken; the outer frame
                    // reverses the colours.
                    if (HasBorder) drawFrame(canvas, left, cellTop, right, cellBottom, clBtnShadow, light);
                    if (BorderColorGiven) holes.push_back({left, cellTop, right + grow, cellBottom + grow});
                }
                // Empty slots still advance X, so every cell lines up under its own column.
                if (c < ColWidths.size()) cellX += ColWidths[c];
            }
        }
        // The next row starts after RowHeight, not after SpannedHeight.
        rowTop += row->RowHeight;
    }

    const int gridLeft = gridX;
    const int gridRight = clampCoordinate(static_cast<long long>(gridX) + ColumnsWidth);
    const int gridScreenTop = clampCoordinate(static_cast<long long>(gridTop) - scroll);
    const int gridScreenBottom = clampCoordinate(static_cast<long long>(gridTop) + RowsHeight - scroll);
    if (BorderColorGiven) {
        // The border colour is limited to the part of the grid inside the clip.
        const Rect area{std::max(gridLeft, clip.left), std::max(gridScreenTop, clip.top),
                        std::min(gridRight, clip.right), std::min(gridScreenBottom, clip.bottom)};
        FillAroundHoles(canvas, area, holes, BorderColor);
    }
    if (HasBorder) drawFrame(canvas, gridLeft, gridScreenTop, gridRight, gridScreenBottom, light, clBtnShadow);
    if (!CaptionOnTop)
        Caption->Cell.Draw(canvas, clip, TableWidth, boxX,
                            clampCoordinate(static_cast<long long>(gridTop) + RowsHeight));
    return bottom;
}

}  // namespace tarnivel
