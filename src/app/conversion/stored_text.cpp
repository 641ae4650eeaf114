#include "app/conversion/stored_text.h"

#include <algorithm>

namespace tarnivel {

void StoredLines::Take(std::string_view bytes) {
    if (bytes.empty()) return;
    // A line break may be split between two stretches.
    if (last_ == '\r' && bytes.front() == '\n') ++breaks_;
    // Lines are short: one branch-free pass over the bytes beats looking for each break. The
    // breaks are summed in bytes, a stretch of at most 255 at a time, so the pass can go wide.
    const auto* const p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 1; i < bytes.size();) {
        const std::size_t end = std::min(bytes.size(), i + 255);
        unsigned char found = 0;
        for (; i < end; ++i) found += static_cast<unsigned char>((p[i] == '\n') & (p[i - 1] == '\r'));
        breaks_ += found;
    }
    beforeLast_ = bytes.size() >= 2 ? bytes[bytes.size() - 2] : last_;
    last_ = bytes.back();
    taken_ += bytes.size();
}

}  // namespace tarnivel
