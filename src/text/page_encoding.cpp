#include "text/page_encoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarnivel {

namespace {

// 0x80-0x9F; the gaps (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to themselves.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t GbkPairs[] = {
#include "text/gbk_pair_table.inc"
};
static_assert(std::size(GbkPairs) == 126 * 190);

}  // namespace

char32_t windows1252Character(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return Windows1252High[byte - 0x80];
    return byte;
}

char16_t gbkPairCharacter(unsigned char lead, unsigned char trail) {
    const int trailIndex = trail <= 0x7E ? trail - 0x40 : trail - 0x80 + 63;
    return GbkPairs[(lead - 0x81) * 190 + trailIndex];
}

namespace {

// UTF-8 validation as a shift-based automaton: a state is a bit offset, and the row of a byte
// holds every state's successor at that state's offset. The next state depends on the previous
// one through a single shift, so a walk takes about a cycle a byte with no branch to mispredict.
enum Utf8State : unsigned {
    Accept = 0,     // between characters
    Invalid = 6,    // absorbing
    OneMore = 12,   // one continuation byte still to come
    TwoMore = 18,
    ThreeMore = 24,
    AfterE0 = 30,   // A0-BF next: shorter forms are overlong
    AfterED = 36,   // 80-9F next: higher ones are surrogates
    AfterF0 = 42,   // 90-BF next: shorter forms are overlong
    AfterF4 = 48,   // 80-8F next: higher ones lie past U+10FFFF
};

constexpr std::array<std::uint64_t, 256> Utf8Rows = [] {
    std::array<std::uint64_t, 256> rows{};
    for (unsigned b = 0; b < 256; ++b) {
        auto next = [b](unsigned state) -> unsigned {
            const bool continuation = b >= 0x80 && b <= 0xBF;
            switch (state) {
                case Accept:
                    if (b < 0x80) return Accept;
                    if (b >= 0xC2 && b <= 0xDF) return OneMore;
                    if (b == 0xE0) return AfterE0;
                    if (b == 0xED) return AfterED;
                    if (b >= 0xE1 && b <= 0xEF) return TwoMore;
                    if (b == 0xF0) return AfterF0;
                    if (b == 0xF4) return AfterF4;
                    if (b >= 0xF1 && b <= 0xF3) return ThreeMore;
                    return Invalid;
                case OneMore: return continuation ? Accept : Invalid;
                case TwoMore: return continuation ? OneMore : Invalid;
                case ThreeMore: return continuation ? TwoMore : Invalid;
                case AfterE0: return b >= 0xA0 && b <= 0xBF ? OneMore : Invalid;
                case AfterED: return b >= 0x80 && b <= 0x9F ? OneMore : Invalid;
                case AfterF0: return b >= 0x90 && b <= 0xBF ? TwoMore : Invalid;
                case AfterF4: return b >= 0x80 && b <= 0x8F ? TwoMore : Invalid;
                default: return Invalid;
            }
        };
        for (unsigned state = Accept; state <= AfterF4; state += 6)
            rows[b] |= static_cast<std::uint64_t>(next(state)) << state;
    }
    return rows;
}();

// asciiRunEnd, sixteen bytes at a time where the processor offers it: a page is mostly ASCII.
std::size_t EndOfAscii(std::string_view bytes, std::size_t i) {
#if defined(__SSE2__)
    for (; i + 16 <= bytes.size(); i += 16) {
        const int high = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i)));
        if (high != 0) return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(high)));
    }
#endif
    return asciiRunEnd(bytes, i);
}

}  // namespace

bool isUtf8WithMultiByte(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    // The state is the low six bits; the bits above are left over from the rows and ignored,
    // which keeps a mask out of the loop (the shift reads only those six bits anyway).
    std::uint64_t state = Accept;
    auto step = [&](unsigned char b) { state = Utf8Rows[b] >> (state & 63); };
    // Only a byte beyond ASCII leaves the state between characters.
    bool multiByte = false;
    std::size_t i = 0;
    while (i < size) {
        // Most of a page is ASCII markup: passed over while between characters.
        if ((state & 63) == Accept) {
            i = EndOfAscii(bytes, i);
            if (i == size) break;
            multiByte = true;
        }
        // A stretch through the automaton, then a look whether it went wrong: a page in
        // another encoding stops early.
        const std::size_t end = std::min(size, i + 16);
        for (; i + 4 <= end; i += 4) {
            step(p[i]);
            step(p[i + 1]);
            step(p[i + 2]);
            step(p[i + 3]);
        }
        for (; i < end; ++i) step(p[i]);
        if ((state & 63) == Invalid) return false;
    }
    return (state & 63) == Accept && multiByte;
}

}  // namespace tarnivel
