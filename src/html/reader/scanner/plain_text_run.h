#pragma once

#include <cstddef>

namespace tarnivel {

// How many bytes from `begin` a text run takes just as they stand, at most up to `limit`: bytes
// that stand for themselves (above the space, not '&' or '<') and spaces. Outside
// preformatted text a space counts only where such a byte follows it, so that no blanks are
// left after it to collapse; the byte after it may lie beyond `limit` but not beyond `end`.
// Preformatted text keeps every space. `limit` never lies beyond `end`.
std::size_t PlainTextRun(const unsigned char* begin, const unsigned char* limit, const unsigned char* end,
                         bool preMode);

}  // namespace tarnivel
