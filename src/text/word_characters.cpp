/*
 * Tells word characters from other characters by binary search over WordCharacterRanges, closed
 * ranges sorted by their first code point. A code point below the first range or in a gap between
 * ranges is not a word character.
 */
#include "text/word_characters.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tarnivel {
namespace {

struct WordCharacterRange {
    char32_t first;
    char32_t last;
};

#include "text/word_character_ranges.inc"

}  // namespace

bool isWordCharacter(char32_t c) {
    const auto after = std::upper_bound(WordCharacterRanges.begin(), WordCharacterRanges.end(), c,
                                        [](char32_t value, const WordCharacterRange& r) { return value < r.first; });
    return after != WordCharacterRanges.begin() && c <= std::prev(after)->last;
}

}  // namespace tarnivel
