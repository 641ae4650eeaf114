/*
 * Builds table cells and rows from what the reader found on TD, TH and TR tags, and copies them
 * for another document. The attribute constructor bounds every given size so that later sums stay
 * in range. The copies carry the spans and measured sizes; a copied row keeps the default
 * background.
 */
#include "html/document/tables/table_cell.h"

#include <algorithm>

#include "html/document/model/coordinate_limits.h"
#include "html/document/model/section_list.h"

namespace tarnivel {

namespace {

// Given sizes are held well inside the coordinate bound, so that the sums over thirty columns
// and the rows of a table cannot overflow.
constexpr int MaxGivenSize = MaxCoordinate / 64;

}  // namespace

TCellObj::TCellObj(TSectionList* document) : Cell(document) {}

TCellObj::TCellObj(TSectionList* document, const TableCellAttributes& attributes, std::uint8_t vAlign)
    : TCellObj(document) {
    VAlign = vAlign;
    if (attributes.BgColor) {
        Cell.HasOwnBackground = true;
        Cell.OwnBackground = *attributes.BgColor;
    }
    // A span of 1 or less, or a missing one, keeps the default of 1, so ROWSPAN=0 yields 1.
    if (attributes.ColSpan && *attributes.ColSpan > 1) ColSpan = *attributes.ColSpan;
    if (attributes.RowSpan && *attributes.RowSpan > 1) RowSpan = *attributes.RowSpan;
    // A width of zero or less is ignored. WIDTH=50% gives 50 with GivenPercent set, while
    // WIDTH=100% leaves 0.
    if (attributes.Width && *attributes.Width > 0) {
        if (!attributes.WidthPercent) {
            GivenWidth = std::min(*attributes.Width, MaxGivenSize);
        } else if (*attributes.Width >= 2 && *attributes.Width <= 99) {
            // 1% and 100% say nothing about the share of a column.
            GivenWidth = *attributes.Width;
            GivenPercent = true;
        }
    }
    // Heights are clamped both ways because a negative HEIGHT is kept as written.
    if (attributes.Height) GivenHeight = std::clamp(*attributes.Height, -MaxGivenSize, MaxGivenSize);
}

std::unique_ptr<TCellObj> TCellObj::CloneFor(TSectionList& target) const {
    // Uses new because make_unique cannot reach the private constructor.
    std::unique_ptr<TCellObj> copy(new TCellObj(&target));
    copy->ColSpan = ColSpan;
    copy->RowSpan = RowSpan;
    copy->CellWidth = CellWidth;
    copy->CellHeight = CellHeight;
    copy->ContentHeight = ContentHeight;
    copy->GivenHeight = GivenHeight;
    copy->ValignOffset = ValignOffset;
    copy->VAlign = VAlign;
    copy->GivenWidth = GivenWidth;
    copy->GivenPercent = GivenPercent;
    copy->Cell.CloneInto(target, Cell);
    return copy;
}

TCellList::TCellList(const TableRowAttributes& attributes) {
    if (attributes.BgColor) {
        HasOwnBackground = true;
        OwnBackground = *attributes.BgColor;
    }
}

std::unique_ptr<TCellList> TCellList::CloneFor(TSectionList& target) const {
    auto copy = std::make_unique<TCellList>();
    copy->RowHeight = RowHeight;
    copy->SpannedHeight = SpannedHeight;
    copy->Cells.reserve(Cells.size());
    // Placeholders are copied as null entries, so every cell keeps its column index.
    for (const auto& cell : Cells) copy->Cells.push_back(cell ? cell->CloneFor(target) : nullptr);
    return copy;
}

}  // namespace tarnivel
