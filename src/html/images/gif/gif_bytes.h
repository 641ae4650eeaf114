#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarnivel {

// Reads a GIF's bytes front to back; every read stays within them. A read past the end fails
// and leaves the position at the end.
class GifBytes {
   public:
    explicit GifBytes(std::span<const std::uint8_t> data) : data_(data) {}

    std::size_t Position() const { return pos_; }
    std::size_t Size() const { return data_.size(); }
    bool Has(std::size_t count) const { return data_.size() - pos_ >= count; }
    bool AtEnd() const { return pos_ >= data_.size(); }
    const std::uint8_t* Here() const { return data_.data() + pos_; }
    std::uint8_t Peek(std::size_t ahead = 0) const { return Has(ahead + 1) ? data_[pos_ + ahead] : 0; }

    bool Skip(std::size_t count) {
        if (!Has(count)) {
            pos_ = data_.size();
            return false;
        }
        pos_ += count;
        return true;
    }
    std::uint8_t Byte() { return AtEnd() ? 0 : data_[pos_++]; }
    std::uint16_t Word() {
        const std::uint16_t low = Byte();
        return static_cast<std::uint16_t>(low | (Byte() << 8));
    }
    // Skips data sub-blocks up to and including the zero-length one that ends them.
    void SkipSubBlocks() {
        while (!AtEnd()) {
            const std::uint8_t length = Byte();
            if (length == 0) return;
            Skip(length);
        }
    }

   private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

}  // namespace tarnivel
