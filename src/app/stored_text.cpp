#include "app/stored_text.h"

namespace tarnivel {

void StoredLines::Take(std::string_view bytes) {
    if (bytes.empty()) return;
    // A line break may be split between two stretches.
    if (last_ == '\r' && bytes.front() == '\n') ++breaks_;
    // Lines are short: one branch-free pass over the bytes beats looking for each break.
    std::size_t found = 0;
    for (std::size_t i = 1; i < bytes.size(); ++i) found += (bytes[i] == '\n') & (bytes[i - 1] == '\r');
    breaks_ += found;
    beforeLast_ = bytes.size() >= 2 ? bytes[bytes.size() - 2] : last_;
    last_ = bytes.back();
    taken_ += bytes.size();
}

}  // namespace tarnivel
