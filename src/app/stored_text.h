#pragma once

#include <cstddef>
#include <string_view>

namespace tarnivel {

// How an extracted text is stored as lines. Lines are split at CR LF only and kept whole, how
// long soever; every stored line, the last one included, ends in CR LF.

// The number of lines stored: a text ending in a line break has no extra empty line at its
// end, and an empty text has none.
std::size_t StoredLineCount(std::string_view text);

// The line break the text needs at its end to be stored: none when it is empty or already ends
// in CR LF, else one CR LF. The stored bytes are the text followed by this.
std::string_view FinalLineBreakFor(std::string_view text);

}  // namespace tarnivel
