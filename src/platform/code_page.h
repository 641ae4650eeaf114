#pragma once

#include <cstddef>
#include <string_view>

namespace tarnivel {

// Document bytes are read as code page 936 when measured or drawn: a lead byte 0x81-0xFE
// followed by a trail byte 0x40-0x7E or 0x80-0xFE is one character; any other byte is one
// character of Windows-1252.
constexpr bool isLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
constexpr bool isTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); }

// True when the character starting at byte i is a double-byte one.
constexpr bool startsDoubleByte(std::string_view s, std::size_t i) {
    return i + 1 < s.size() && isLeadByte(static_cast<unsigned char>(s[i])) &&
           isTrailByte(static_cast<unsigned char>(s[i + 1]));
}

}  // namespace tarnivel
