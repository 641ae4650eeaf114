#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "html/document/model/cell.h"
#include "html/document/tables/table_attributes.h"
#include "platform/colour.h"

namespace tarnivel {

class TSectionList;

// One table cell: a flow of its own plus its spans and sizes.
class TCellObj {
public:
    TCellObj(TSectionList* document, const TableCellAttributes& attributes, std::uint8_t vAlign);
    TCellObj(const TCellObj&) = delete;
    TCellObj& operator=(const TCellObj&) = delete;

    int ColSpan = 1;
    int RowSpan = 1;
    int CellWidth = 0;      // the columns covered
    int CellHeight = 0;     // the rows covered
    int ContentHeight = 0;  // height of the laid-out content
    int GivenHeight = 0;    // HEIGHT; 0 when missing
    int ValignOffset = 0;   // content offset inside the cell
    std::uint8_t VAlign = VAlignMiddle;
    int GivenWidth = 0;  // WIDTH in pixels or percent; 0 when missing
    bool GivenPercent = false;
    TCell Cell;  // its background is the cell's; held in place, as a table has many cells

    bool HasContent() const { return Cell.Count() > 0; }

    // A copy for a printing document: same settings and content, no background.
    std::unique_ptr<TCellObj> CloneFor(TSectionList& target) const;

private:
    explicit TCellObj(TSectionList* document);
};

// One table row. After normalisation a cell's index is its column, and an empty entry is a
// placeholder where a spanning cell reaches: it takes no width, holds no text and is never laid
// out or painted. Placeholders cost no more than their entry, however many rows a span covers.
class TCellList {
public:
    TCellList() = default;
    explicit TCellList(const TableRowAttributes& attributes);
    TCellList(const TCellList&) = delete;
    TCellList& operator=(const TCellList&) = delete;

    std::vector<std::unique_ptr<TCellObj>> Cells;  // null entries are placeholders
    int RowHeight = 0;
    int SpannedHeight = 0;  // the tallest cell starting in this row, spans included
    bool HasOwnBackground = false;
    TColor OwnBackground = clWhite;

    void Add(std::unique_ptr<TCellObj> cell) {
        if (cell) Cells.push_back(std::move(cell));
    }
    int Count() const { return static_cast<int>(Cells.size()); }

    // A copy for a printing document: same cells, no background.
    std::unique_ptr<TCellList> CloneFor(TSectionList& target) const;
};

}  // namespace tarnivel
