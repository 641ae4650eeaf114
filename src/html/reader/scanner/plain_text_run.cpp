#include "html/reader/scanner/plain_text_run.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "html/reader/scanner/byte_classes.h"

namespace tarnivel {
namespace {

// Eight bytes are tested at once. Each helper sets bit 7 of every byte that meets its test; the
// lowest byte so marked is always a true one (a borrow can only mark bytes above a true one), so
// the lowest mark of several helpers together is the first byte that meets any of the tests.
constexpr std::uint64_t EveryByte = 0x0101010101010101u;
constexpr std::uint64_t HighBits = 0x8080808080808080u;

constexpr std::uint64_t BytesBelow(std::uint64_t bytes, std::uint8_t bound) {
    return (bytes - EveryByte * bound) & ~bytes & HighBits;
}

constexpr std::uint64_t BytesEqual(std::uint64_t bytes, std::uint8_t value) {
    return BytesBelow(bytes ^ (EveryByte * value), 1);
}

// Index of the first byte in eight that a run does not take as it stands, 8 when there is none.
std::size_t FirstStop(const unsigned char* eight, std::uint8_t lowestTaken) {
    std::uint64_t bytes;
    std::memcpy(&bytes, eight, sizeof bytes);
    const std::uint64_t stops = BytesBelow(bytes, lowestTaken) | BytesEqual(bytes, '&') | BytesEqual(bytes, '<');
    return stops == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(stops)) / 8;
}

}  // namespace

std::size_t PlainTextRun(const unsigned char* begin, const unsigned char* limit, const unsigned char* end,
                         bool preMode) {
    // Preformatted text takes the space like any byte above it.
    const std::uint8_t lowestTaken = preMode ? ' ' : ' ' + 1;
    const unsigned char* next = begin;
    for (;;) {
        if constexpr (std::endian::native == std::endian::little) {
            while (limit - next >= 8) {
                const std::size_t taken = FirstStop(next, lowestTaken);
                next += taken;
                if (taken < 8) break;
            }
        }
        while (next != limit && ByteClasses[*next] & OrdinaryText) ++next;
        if (next == limit) return static_cast<std::size_t>(next - begin);
        // A space that the run keeps as it stands lets the search go on after it.
        const bool takenSpace = *next == ' ' && (preMode || (next + 1 != end && ByteClasses[next[1]] & OrdinaryText));
        if (!takenSpace) return static_cast<std::size_t>(next - begin);
        ++next;
    }
}

}  // namespace tarnivel
