/*
 * Turns page bytes into code points. Bytes below 0x80 are always themselves. Above that, GBK pairs
 * are looked up in a table, and UTF-8 sequences are checked strictly and assembled. A byte that
 * forms no valid multi-byte character falls back to its Windows-1252 character, so every byte
 * yields a character.
 */
#include "platform/page_encoding.h"

#include <array>

namespace tarnivel {

namespace {

// 0x80-0x9F; the gaps (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to themselves.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Lead bytes 0x81 to 0xFE give 126 rows; trail bytes 0x40 to 0x7E and 0x80 to 0xFE give 63 + 127 =
// 190 columns.
constexpr char16_t GbkPairs[] = {
#include "platform/gbk_pair_table.inc"
};
static_assert(std::size(GbkPairs) == 126 * 190);

constexpr bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

char32_t windows1252Character(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return Windows1252High[byte - 0x80];
    return byte;
}

char16_t gbkPairCharacter(unsigned char lead, unsigned char trail) {
    // Trail bytes skip 0x7F: 0x40 is column 0, 0x7E is 62, 0x80 is 63 and 0xFE is 189. Lead 0x82
    // with trail 0x80 reads entry 190 + 63 = 253.
    const int trailIndex = trail <= 0x7E ? trail - 0x40 : trail - 0x80 + 63;
    return GbkPairs[(lead - 0x81) * 190 + trailIndex];
}

std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t left = s.size() - i;
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    // C0 and C1 could only start overlong two-byte forms, so two-byte leads begin at C2.
    if (b >= 0xC2 && b <= 0xDF) return left >= 2 && isContinuation(at(1)) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (left < 3 || !isContinuation(at(1)) || !isContinuation(at(2))) return 0;
        if (b == 0xE0 && at(1) < 0xA0) return 0;   // overlong
        if (b == 0xED && at(1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (left < 4 || !isContinuation(at(1)) || !isContinuation(at(2)) || !isContinuation(at(3))) return 0;
        if (b == 0xF0 && at(1) < 0x90) return 0;  // overlong
        if (b == 0xF4 && at(1) >= 0x90) return 0;  // past U+10FFFF
        return 4;
    }
    return 0;
}

DecodedCharacter decodeCharacter(std::string_view s, std::size_t i, PageEncoding encoding) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return {b, 1};
    switch (encoding) {
        case PageEncoding::CodePage936:
            if (startsDoubleByte(s, i)) return {gbkPairCharacter(b, static_cast<unsigned char>(s[i + 1])), 2};
            break;
        case PageEncoding::Utf8: {
            const std::size_t n = utf8SequenceLength(s, i);
            if (n == 0) break;
            // 0xFF >> (n + 1) keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three,
            // 0x07 for four. For C3 A9, c starts at 0x03, then (0x03 << 6) | 0x29 = 0xE9.
            char32_t c = b & (0xFF >> (n + 1));
            for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            return {c, static_cast<std::uint8_t>(n)};
        }
        case PageEncoding::Windows1252: break;
    }
    return {windows1252Character(b), 1};
}

bool isUtf8WithMultiByte(std::string_view bytes) {
    bool multiByte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = utf8SequenceLength(bytes, i);
        // One invalid sequence makes the whole text not UTF-8. Text that is empty or ASCII alone
        // also gives false.
        if (n == 0) return false;
        multiByte = true;
        i += n;
    }
    return multiByte;
}

}  // namespace tarnivel
