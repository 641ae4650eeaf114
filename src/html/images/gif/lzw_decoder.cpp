#include "html/images/gif/lzw_decoder.h"

#include <algorithm>
#include <array>

namespace tarnivel {

namespace {

constexpr int MaxCodes = 4096;
constexpr int MaxCodeWidth = 12;
// Longest string a valid table holds, plus the first character pushed for a code not yet in
// the table; a longer chain can only come from a table corrupt data has looped.
constexpr int StackLimit = MaxCodes + 1;

// The codes of the data sub-blocks, least significant bit first.
class CodeReader {
   public:
    explicit CodeReader(GifBytes& bytes) : bytes_(bytes) {}

    // The next code of `width` bits; -1 once the data has ended with too few bits left.
    int Read(int width) {
        while (held_ < width) {
            if (blockLeft_ == 0) {
                if (ended_ || bytes_.AtEnd()) return End();
                blockLeft_ = bytes_.Byte();
                if (blockLeft_ == 0) return End();
            }
            if (bytes_.AtEnd()) return End();
            bits_ |= static_cast<std::uint32_t>(bytes_.Byte()) << held_;
            held_ += 8;
            --blockLeft_;
        }
        const int code = static_cast<int>(bits_ & ((1u << width) - 1));
        bits_ >>= width;
        held_ -= width;
        return code;
    }

    // Moves past the rest of the data and its terminator.
    void SkipRest() {
        if (ended_) return;
        bytes_.Skip(blockLeft_);
        blockLeft_ = 0;
        bytes_.SkipSubBlocks();
        ended_ = true;
    }

   private:
    int End() {
        ended_ = true;
        return -1;
    }

    GifBytes& bytes_;
    std::uint32_t bits_ = 0;
    int held_ = 0;
    std::size_t blockLeft_ = 0;
    bool ended_ = false;
};

}  // namespace

std::size_t DecodeLzw(GifBytes& bytes, std::uint8_t* out, std::size_t capacity) {
    const int minimumSize = bytes.Byte();
    CodeReader reader(bytes);
    // Code sizes outside what twelve-bit codes allow are corrupt data: nothing decodes.
    if (minimumSize < 1 || minimumSize >= MaxCodeWidth) {
        reader.SkipRest();
        return 0;
    }

    const int clearCode = 1 << minimumSize;
    const int endCode = clearCode + 1;
    std::array<std::uint16_t, MaxCodes> prefix{};
    std::array<std::uint8_t, MaxCodes> suffix{};
    // Length of each code's string, so that a string is written straight to its place.
    std::array<std::uint16_t, MaxCodes> length{};
    std::array<std::uint8_t, StackLimit + 1> stack;
    for (int i = 0; i < clearCode; ++i) {
        suffix[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        length[static_cast<std::size_t>(i)] = 1;
    }

    int width = minimumSize + 1;
    int limit = clearCode * 2;
    int freeCode = clearCode + 2;
    bool started = false;
    int oldCode = 0;
    std::uint8_t firstChar = 0;
    std::size_t written = 0;

    while (written < capacity) {
        int code = reader.Read(width);
        if (code < 0) break;
        if (code == clearCode) {
            width = minimumSize + 1;
            limit = clearCode * 2;
            freeCode = clearCode + 2;
            started = false;
            continue;
        }
        if (code == endCode) break;
        if (!started) {
            // The first code after a clear is a pixel as it stands.
            started = true;
            oldCode = code;
            firstChar = static_cast<std::uint8_t>(code);
            out[written++] = firstChar;
            continue;
        }

        const int inCode = code;
        const std::size_t room = capacity - written;
        // A code of the table, or the one being defined (its string is the previous string
        // and that string's first character), whose string fits: written from its end.
        const std::size_t oldLength = length[static_cast<std::size_t>(oldCode)];
        const std::size_t fastLength = code < freeCode                     ? length[static_cast<std::size_t>(code)]
                                       : code == freeCode && oldLength > 0 ? oldLength + 1
                                                                           : 0;
        if (fastLength > 0 && fastLength <= StackLimit && fastLength <= room) {
            std::uint8_t* target = out + written;
            std::size_t i = fastLength - 1;
            int c = code;
            if (code == freeCode) {
                target[i--] = firstChar;
                c = oldCode;
            }
            for (; i > 0; --i) {
                target[i] = suffix[static_cast<std::size_t>(c)];
                c = prefix[static_cast<std::size_t>(c)];
            }
            target[0] = suffix[static_cast<std::size_t>(c)];
            firstChar = target[0];
            written += fastLength;
            if (freeCode < MaxCodes) {
                prefix[static_cast<std::size_t>(freeCode)] = static_cast<std::uint16_t>(oldCode);
                suffix[static_cast<std::size_t>(freeCode)] = firstChar;
                length[static_cast<std::size_t>(freeCode)] = static_cast<std::uint16_t>(
                    std::min<std::size_t>(length[static_cast<std::size_t>(oldCode)] + 1u, 0xFFFF));
                ++freeCode;
                if (freeCode >= limit && limit < MaxCodes) {
                    limit *= 2;
                    ++width;
                }
            }
            oldCode = inCode;
            continue;
        }

        int sp = 0;
        if (code >= freeCode) {
            stack[static_cast<std::size_t>(sp++)] = firstChar;
            code = oldCode;
        }
        while (code >= clearCode) {
            if (sp >= StackLimit - 1) {
                // The table loops: corrupt data ends the frame here.
                reader.SkipRest();
                return written;
            }
            stack[static_cast<std::size_t>(sp++)] = suffix[static_cast<std::size_t>(code)];
            code = prefix[static_cast<std::size_t>(code)];
        }
        firstChar = suffix[static_cast<std::size_t>(code)];
        stack[static_cast<std::size_t>(sp++)] = firstChar;

        if (freeCode < MaxCodes) {
            prefix[static_cast<std::size_t>(freeCode)] = static_cast<std::uint16_t>(oldCode);
            suffix[static_cast<std::size_t>(freeCode)] = firstChar;
            length[static_cast<std::size_t>(freeCode)] = static_cast<std::uint16_t>(
                std::min<std::size_t>(length[static_cast<std::size_t>(oldCode)] + 1u, 0xFFFF));
            ++freeCode;
            if (freeCode >= limit && limit < MaxCodes) {
                limit *= 2;
                ++width;
            }
        }
        oldCode = inCode;

        std::size_t count = static_cast<std::size_t>(sp);
        if (count > capacity - written) count = capacity - written;
        std::uint8_t* target = out + written;
        for (std::size_t i = 0; i < count; ++i) target[i] = stack[static_cast<std::size_t>(sp) - 1 - i];
        written += count;
    }
    reader.SkipRest();
    return written;
}

}  // namespace tarnivel
