/*
 * Classifies code points for measuring by binary search in sorted range tables. Each function
 * first settles the low code points it can decide without a search.
 */
#include "fonts/character_classes.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tarnivel::fonts {
namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

struct ScriptRange {
    char32_t first;
    char32_t last;
    WritingSystem system;
};

#include "fonts/character_class_ranges.inc"

// Needs ranges sorted by first and not overlapping. upper_bound gives the first range that starts
// after c, and the range before it holds c only if c is at most its last. With ranges 10–20 and
// 30–40, c = 35 gives the second range and c = 25 gives null.
template <class Range, std::size_t N>
const Range* rangeHolding(const std::array<Range, N>& ranges, char32_t c) {
    const auto before = [](char32_t v, const Range& r) { return v < r.first; };
    const auto it = std::upper_bound(ranges.begin(), ranges.end(), c, before);
    return it != ranges.begin() && c <= std::prev(it)->last ? &*std::prev(it) : nullptr;
}

}  // namespace

bool isNonspacingMark(char32_t c) { return c >= 0x300 && rangeHolding(NonspacingMarks, c); }

bool isIgnorableForFallback(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

bool isZeroWidthInText(char32_t c) {
    // Line feed, form feed, carriage return and string terminator end a shaped run's line.
    if (c < 0x20) return c == 0x0A || c == 0x0C || c == 0x0D;
    if (c == 0x9C) return true;
    // Anything below 0xAD that is not covered above takes its own advance.
    return c >= 0xAD && rangeHolding(ZeroWidthInText, c);
}

WritingSystem writingSystemOf(char32_t c) {
    // Code points below 0x370 are reported as Any without a search.
    if (c < 0x370) return WritingSystem::Any;
    const ScriptRange* range = rangeHolding(ScriptRanges, c);
    return range ? range->system : WritingSystem::Any;
}

}  // namespace tarnivel::fonts
