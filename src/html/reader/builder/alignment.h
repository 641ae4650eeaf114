#pragma once

#include <cstdint>
#include <optional>

#include "html/document/text/text_section.h"
#include "html/reader/scanner/attribute.h"

namespace tarnivel {

// Vertical alignment of a cell's content.
enum class TVerticalAlign : std::uint8_t { Top = 0, Middle = 1, Bottom = 2 };

// ALIGN of the attribute list as a paragraph alignment; the current one when absent or unknown.
TTextAlign ReadParagraphAlign(const TAttributeList& attributes, TTextAlign current);

// ALIGN of the attribute list for a cell or row; none when absent or unknown, so the
// row's or cell's default applies.
std::optional<TTextAlign> ReadCellAlign(const TAttributeList& attributes);

// VALIGN of the attribute list; the caller's default when absent or unknown.
TVerticalAlign ReadVerticalAlign(const TAttributeList& attributes, TVerticalAlign fallback);

}  // namespace tarnivel
