#include "html/document/text/wide_breaks.h"

#include <algorithm>

#include "text/line_breaks.h"

namespace tarnivel {
namespace {

bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Calls `found(q)` for each boundary q in (from, limit) at which a line may break, in order, until
// it returns true; returns that q, or -1.
template <class Found>
int WalkWideBreaks(std::string_view text, PageEncoding encoding, int from, int limit, Found&& found) {
    const auto size = static_cast<int>(text.size());
    limit = std::min(limit, size);
    if (from < 0 || from >= limit) return -1;
    // Most words are ASCII alone: passed at once, without reading a character.
    if (asciiRunEnd(text.substr(0, static_cast<std::size_t>(limit)), static_cast<std::size_t>(from)) ==
        static_cast<std::size_t>(limit))
        return -1;
    BreakCharacterAt previous = breakCharacterAt(text, static_cast<std::size_t>(from), encoding);
    int q = from + static_cast<int>(previous.length);
    while (q < limit) {
        // Two ASCII characters never have a break of this kind between them: a run of them is
        // passed at once, its last character becoming the one before.
        if (previous.length == 1 && isAscii(text[static_cast<std::size_t>(q) - 1]) &&
            isAscii(text[static_cast<std::size_t>(q)])) {
            const int runEnd = static_cast<int>(asciiRunEnd(text, static_cast<std::size_t>(q)));
            q = std::min(runEnd, limit);
            previous = breakCharacterAt(text, static_cast<std::size_t>(q) - 1, encoding);
            continue;
        }
        const BreakCharacterAt current = breakCharacterAt(text, static_cast<std::size_t>(q), encoding);
        if (mayBreakBetween(previous.character, current.character) && found(q)) return q;
        previous = current;
        q += static_cast<int>(current.length);
    }
    return -1;
}

}  // namespace

int LastWideBreak(std::string_view text, PageEncoding encoding, int from, int upTo) {
    int last = -1;
    WalkWideBreaks(text, encoding, from, upTo + 1, [&](int q) {
        last = q;
        return false;
    });
    return last;
}

int NextWideBreak(std::string_view text, PageEncoding encoding, int from, int limit) {
    return WalkWideBreaks(text, encoding, from, limit, [](int) { return true; });
}

}  // namespace tarnivel
