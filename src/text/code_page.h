#pragma once

#include <cstddef>
#include <string_view>

namespace tarnivel {

// A code page 936 page's bytes: a lead byte 0x81-0xFE followed by a trail byte 0x40-0x7E or
// 0x80-0xFE is one character; any other byte is one character of Windows-1252. 0xA0 is never a
// lead: such a page writes its non-breaking spaces as that byte, and one must not swallow the
// letter after it (GB2312 has no pair led by it).
constexpr bool isLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE && b != 0xA0; }
constexpr bool isTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); }

// Index of a double-byte character in a table of every lead/trail pair; both bytes must be
// valid lead and trail bytes.
constexpr int DoubleByteCount = 126 * 190;
constexpr int doubleByteIndex(unsigned char lead, unsigned char trail) {
    const int trailIndex = trail <= 0x7E ? trail - 0x40 : trail - 0x80 + 63;
    return (lead - 0x81) * 190 + trailIndex;
}

// True when the character starting at byte i is a double-byte one.
constexpr bool startsDoubleByte(std::string_view s, std::size_t i) {
    return i + 1 < s.size() && isLeadByte(static_cast<unsigned char>(s[i])) &&
           isTrailByte(static_cast<unsigned char>(s[i + 1]));
}

}  // namespace tarnivel
