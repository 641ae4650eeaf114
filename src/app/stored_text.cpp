#include "app/stored_text.h"

namespace tarnivel {

void StoredLines::Take(std::string_view bytes) {
    if (bytes.empty()) return;
    // A line break may be split between two stretches.
    if (last_ == '\r' && bytes.front() == '\n') ++breaks_;
    for (std::size_t at = bytes.find("\r\n"); at != std::string_view::npos; at = bytes.find("\r\n", at + 2))
        ++breaks_;
    beforeLast_ = bytes.size() >= 2 ? bytes[bytes.size() - 2] : last_;
    last_ = bytes.back();
    taken_ += bytes.size();
}

}  // namespace tarnivel
