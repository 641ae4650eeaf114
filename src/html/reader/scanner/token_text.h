#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace tarnivel {

// The text of the current token: a fixed 150 bytes, so no token grows with the input and
// reading allocates nothing. Appends beyond the capacity are cut off.
class TTokenText {
public:
    static constexpr std::size_t Capacity = 150;

    void Clear() { size_ = 0; }
    void Append(char c) {
        if (size_ < Capacity) bytes_[size_++] = c;
    }
    void Append(std::string_view text) {
        const std::size_t count = std::min(text.size(), Capacity - size_);
        if (count > 0) std::memcpy(bytes_.data() + size_, text.data(), count);
        size_ += count;
    }
    void Assign(std::string_view text) {
        Clear();
        Append(text);
    }
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    char Last() const { return bytes_[size_ - 1]; }
    std::string_view View() const { return {bytes_.data(), size_}; }
    std::string Str() const { return std::string(View()); }
    bool operator==(std::string_view text) const { return View() == text; }

private:
    std::array<char, Capacity> bytes_{};
    std::size_t size_ = 0;
};

}  // namespace tarnivel
