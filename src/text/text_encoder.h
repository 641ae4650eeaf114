#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/page_encoding.h"

namespace tarnivel {

// One character as bytes of an encoding; empty when the encoding cannot hold it.
struct EncodedCharacter {
    std::array<char, 4> bytes{};
    std::uint8_t length = 0;

    bool empty() const { return length == 0; }
    std::string_view view() const { return {bytes.data(), length}; }
};

// The bytes of a Unicode code point in a page's encoding, such that reading them back in that
// encoding gives the same character. A code page 936 page holds ASCII and the GBK pairs (never
// one led by 0xA0, which such a page reads as a non-breaking space); a Windows-1252 page its 256
// characters; a UTF-8 page every scalar value.
EncodedCharacter encodeCharacter(char32_t codePoint, PageEncoding encoding);

// The bytes of a code point in GB18030, which holds every scalar value (none for a surrogate or
// anything past U+10FFFF).
EncodedCharacter encodeGb18030(char32_t codePoint);

// The non-breaking space of a page's encoding: the byte 0xA0, or U+00A0 in UTF-8. Layout never
// breaks a line at it; output writes it as a plain space where it is no character.
std::string_view nonBreakingSpace(PageEncoding encoding);

// Appends the code point as UTF-8 (U+FFFD for a surrogate or anything past U+10FFFF).
void appendUtf8(std::string& out, char32_t codePoint);

// Page bytes of `encoding` as UTF-8, character by character (decodeCharacter): a code page 936
// pair GBK leaves undefined becomes U+FFFD, every other byte its character.
std::string PageBytesAsUtf8(std::string_view bytes, PageEncoding encoding);

// The GBK pair of a character of the basic plane as lead * 256 + trail, 0 when GBK has none
// (or only one led by 0xA0).
std::uint16_t gbkPairOf(char16_t character);

}  // namespace tarnivel
