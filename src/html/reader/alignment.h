#pragma once

#include <cstdint>
#include <optional>

#include "html/reader/attribute.h"

namespace tarnivel {

// Horizontal alignment of text and cells, in the values text sections store.
enum class TJustify : std::uint8_t { Left = 1, Centre = 2, Right = 3 };

// Vertical alignment of a cell's content.
enum class TVerticalAlign : std::uint8_t { Top = 0, Middle = 1, Bottom = 2 };

// ALIGN of the attribute list as a paragraph alignment; the current one when absent or unknown.
TJustify ReadParagraphAlign(const TAttributeList& attributes, TJustify current);

// ALIGN of the attribute list for a cell or row; none when absent or unknown, so the
// row's or cell's default applies.
std::optional<TJustify> ReadCellAlign(const TAttributeList& attributes);

// VALIGN of the attribute list; the caller's default when absent or unknown.
TVerticalAlign ReadVerticalAlign(const TAttributeList& attributes, TVerticalAlign fallback);

}  // namespace tarnivel
