#pragma once

#include <cstddef>
#include <string_view>

namespace tarnivel {

// How an extracted text is stored as lines, followed while the text is handed over in
// stretches. Lines are split at CR LF only and kept whole, however long; every stored line,
// the last one included, ends in CR LF, so a text that does not end in one gets one added. A
// text ending in a line break has no extra empty line at its end, and an empty text has none.
class StoredLines {
public:
    void Take(std::string_view bytes);

    bool NeedsFinalBreak() const { return taken_ != 0 && !(beforeLast_ == '\r' && last_ == '\n'); }
    std::size_t Count() const { return NeedsFinalBreak() ? breaks_ + 1 : breaks_; }

private:
    std::size_t breaks_ = 0;
    std::size_t taken_ = 0;
    char beforeLast_ = 0;
    char last_ = 0;
};

}  // namespace tarnivel
