/*
 * Counts character-grid columns of page bytes: UTF-8 characters above ASCII are decoded and looked
 * up in sorted tables of zero-width and wide code point ranges, and other encodings take one
 * column per byte.
 */
#include "text/display_columns.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tarnivel {
namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

#include "text/display_column_ranges.inc"

template <std::size_t N>
bool inRanges(const std::array<CodePointRange, N>& ranges, char32_t c) {
    const auto before = [](char32_t v, const CodePointRange& r) { return v < r.first; };
    // Ranges are sorted by first and do not overlap, so the one before the first range starting
    // past c is the only candidate: with a range 0x300-0x36F, c = 0x301 finds it and 0x301 <=
    // 0x36F holds.
    const auto it = std::upper_bound(ranges.begin(), ranges.end(), c, before);
    return it != ranges.begin() && c <= std::prev(it)->last;
}

}  // namespace

int characterColumns(char32_t c) {
    // Nothing below U+0300 is wide or zero-width.
    if (c < 0x300) return 1;
    // Zero-width is tested before wide, so a code point in both tables counts 0.
    if (inRanges(ZeroWidthRanges, c)) return 0;
    return inRanges(WideRanges, c) ? 2 : 1;
}

CharacterCells characterCells(std::string_view s, std::size_t i, PageEncoding encoding) {
    if (static_cast<unsigned char>(s[i]) < 0x80 || encoding != PageEncoding::Utf8) {
        // Code page 936 pairs take two columns, every other byte of these encodings one.
        const std::size_t length = characterLength(s, i, encoding);
        // Columns equal bytes here: a code page 936 pair is 2 bytes and 2 columns.
        return {length, static_cast<int>(length)};
    }
    const DecodedCharacter decoded = decodeCharacter(s, i, encoding);
    // A byte of no valid sequence stands for a Windows-1252 character.
    if (decoded.length == 1) return {1, 1};
    return {decoded.length, characterColumns(decoded.codePoint)};
}

std::size_t displayColumns(std::string_view s, PageEncoding encoding) {
    // Outside UTF-8 every byte is one column, so the size is the answer without a walk.
    if (encoding != PageEncoding::Utf8) return s.size();
    std::size_t columns = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++columns;
            ++i;
            continue;
        }
        const CharacterCells cells = characterCells(s, i, encoding);
        columns += static_cast<std::size_t>(cells.columns);
        i += cells.length;
    }
    return columns;
}

}  // namespace tarnivel
