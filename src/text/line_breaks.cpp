/*
 * Classifies characters for line breaking. breakRole looks a code point up in a table of closed
 * ranges. breakCharacterAt reads one character of page bytes and adds whether it takes two
 * columns. mayBreakBetween decides from two such characters whether a line may break between them.
 */
#include "text/line_breaks.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "text/display_columns.h"

namespace tarnivel {
namespace {

struct BreakRoleRange {
    char32_t first;
    char32_t last;
    BreakRole role;
};

#include "text/line_break_ranges.inc"

}  // namespace

BreakRole breakRole(char32_t c) {
    const auto before = [](char32_t v, const BreakRoleRange& r) { return v < r.first; };
    const auto it = std::upper_bound(BreakRoleRanges.begin(), BreakRoleRanges.end(), c, before);
    // A code point below the first range, or past the last of the range before it, falls in a gap
    // and has no role.
    if (it == BreakRoleRanges.begin() || c > std::prev(it)->last) return BreakRole::None;
    return std::prev(it)->role;
}

bool mayBreakBetween(BreakCharacter before, BreakCharacter after) {
    // The order of the checks settles conflicts. A character that may not start a line blocks a
    // break even after a zero-width space. A space on either side blocks a break before BreakAfter
    // is looked at. Two dashes stay together even when both are wide.
    if (after.role == BreakRole::NoBreakBefore || after.role == BreakRole::Glue) return false;
    if (before.role == BreakRole::Space || after.role == BreakRole::Space) return false;
    if (before.role == BreakRole::BreakAfter) return true;
    if (before.role == BreakRole::NoBreakAfter || before.role == BreakRole::Glue) return false;
    if (before.role == BreakRole::Dash && after.role == BreakRole::Dash) return false;
    return before.role == BreakRole::Ideographic || after.role == BreakRole::Ideographic || before.wide ||
           after.wide;
}

BreakCharacterAt breakCharacterAt(std::string_view text, std::size_t i, PageEncoding encoding) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // An ASCII byte is its own code point and never wide, so it needs no decoding or measuring.
    if (byte < 0x80) return {{breakRole(byte), false}, 1};
    const DecodedCharacter decoded = decodeCharacter(text, i, encoding);
    const CharacterCells cells = characterCells(text, i, encoding);
    return {{breakRole(decoded.codePoint), cells.columns == 2}, decoded.length};
}

}  // namespace tarnivel
