#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/colour.h"

namespace tarnivel {

// What the reader found on a TABLE tag; missing attributes stay empty. Colours are present only
// when they could be read as colours.
struct TableAttributes {
    std::optional<std::string> Align{};  // "CENTER", "LEFT" or "RIGHT", in any case
    std::optional<TColor> BgColor{};
    std::optional<int> Border{};
    std::optional<int> CellPadding{};
    std::optional<int> CellSpacing{};
    std::optional<int> Width{};
    bool WidthPercent = false;  // WIDTH carried a percent sign
    std::optional<TColor> BorderColor{};
    std::optional<int> HSpace{};
};

// What the reader found on a TR tag.
struct TableRowAttributes {
    std::optional<TColor> BgColor{};
};

// What the reader found on a TD or TH tag.
struct TableCellAttributes {
    std::optional<TColor> BgColor{};
    std::optional<int> ColSpan{};
    std::optional<int> RowSpan{};
    std::optional<int> Width{};
    bool WidthPercent = false;  // WIDTH carried a percent sign
    std::optional<int> Height{};
};

// Vertical placement of a cell's content; the reader takes it from VALIGN of the cell or row.
enum TCellVAlign : std::uint8_t { VAlignTop = 0, VAlignMiddle = 1, VAlignBottom = 2 };

// Horizontal placement of a table in its flow.
enum TTableAlign : std::uint8_t { TableAlignLeft = 1, TableAlignCentre = 2, TableAlignRight = 3 };

}  // namespace tarnivel
