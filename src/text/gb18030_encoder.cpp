/*
 * Encodes a Unicode scalar value as GB18030 bytes. ASCII becomes single bytes, and a character of
 * the basic plane becomes a GBK pair unless the override table says otherwise. Everything else
 * becomes a four-byte sequence computed from a linear index. Gb18030Pairs and
 * Gb18030FourByteRanges must each be sorted by character, since both are searched by binary
 * search.
 */
#include "text/text_encoder.h"

#include <algorithm>
#include <iterator>

namespace tarnivel {

namespace {

struct Gb18030Pair {
    char16_t character;
    std::uint16_t pair;  // 0: four bytes, though GBK has a pair
};
struct Gb18030Range {
    char32_t first;
    std::uint32_t index;  // the linear four-byte index of `first`
};

#include "text/gb18030_table.inc"

// Spreads a linear index over four digits, read from the last byte with radices 10, 126 and 10,
// and the rest goes to the lead; index 189000 gives 0x90 0x30 0x81 0x30.
EncodedCharacter fourBytes(std::uint32_t index) {
    EncodedCharacter e;
    e.bytes[3] = static_cast<char>(0x30 + index % 10);
    index /= 10;
    e.bytes[2] = static_cast<char>(0x81 + index % 126);
    index /= 126;
    e.bytes[1] = static_cast<char>(0x30 + index % 10);
    index /= 10;
    e.bytes[0] = static_cast<char>(0x81 + index);
    e.length = 4;
    return e;
}

EncodedCharacter twoBytes(std::uint16_t pair) {
    EncodedCharacter e;
    e.bytes[0] = static_cast<char>(pair >> 8);
    e.bytes[1] = static_cast<char>(pair & 0xFF);
    e.length = 2;
    return e;
}

}  // namespace

EncodedCharacter encodeGb18030(char32_t c) {
    if (c < 0x80) return encodeCharacter(c, PageEncoding::CodePage936);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    if (c >= 0x10000) return fourBytes(189000 + static_cast<std::uint32_t>(c - 0x10000));
    const auto* pair = std::lower_bound(std::begin(Gb18030Pairs), std::end(Gb18030Pairs), c,
                                        [](const Gb18030Pair& p, char32_t x) { return p.character < x; });
    const bool listed = pair != std::end(Gb18030Pairs) && pair->character == c;
    if (listed && pair->pair != 0) return twoBytes(pair->pair);
    // A listed entry whose pair is 0 skips the GBK pair through `!listed` and falls through to the
    // four-byte ranges.
    if (const std::uint16_t gbk = gbkPairOf(static_cast<char16_t>(c)); gbk != 0 && !listed) return twoBytes(gbk);
    const auto* range = std::upper_bound(std::begin(Gb18030FourByteRanges), std::end(Gb18030FourByteRanges), c,
                                         [](char32_t x, const Gb18030Range& r) { return x < r.first; });
    if (range == std::begin(Gb18030FourByteRanges)) return {};
    // The last range whose first is at or below c; U+0080 in a range with first 0x80 and index n
    // gets index n.
    --range;
    return fourBytes(range->index + static_cast<std::uint32_t>(c - range->first));
}

}  // namespace tarnivel
