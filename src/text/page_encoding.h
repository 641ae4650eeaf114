#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/code_page.h"

namespace tarnivel {

// How a page's bytes form characters. Document text stays in the page's own bytes from the file
// to the output; the encoding travels with the document, and with every font it selects, to
// whatever measures, draws, searches or converts them.
enum class PageEncoding : std::uint8_t {
    CodePage936,  // GBK pairs; any other byte a Windows-1252 character
    Utf8,         // bytes that form no valid sequence are Windows-1252 characters one by one
    Windows1252,
};

// One character read from page bytes.
struct DecodedCharacter {
    char32_t codePoint = 0;
    std::uint8_t length = 1;  // bytes it takes, 1 to 4
};

// The index of the first byte beyond ASCII at or after i, or the size when there is none. Most
// text is ASCII: it is passed eight bytes at a time.
inline std::size_t asciiRunEnd(std::string_view s, std::size_t i) {
    for (std::uint64_t eight; i + sizeof eight <= s.size(); i += sizeof eight) {
        std::memcpy(&eight, s.data() + i, sizeof eight);
        if ((eight & 0x8080808080808080u) != 0) break;
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    return i;
}

// Bytes of the valid UTF-8 sequence starting at i (2 to 4), or 0 when the byte there starts
// none: shortest forms only, no surrogates, nothing past U+10FFFF. ASCII gives 0 as well.
// Inline, as measuring and layout ask it for every character of a UTF-8 page.
inline std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t left = s.size() - i;
    auto continues = [&](std::size_t k) { return (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
    if (b < 0xC2) return 0;
    if (b <= 0xDF) return left >= 2 && continues(1) ? 2 : 0;
    if (b <= 0xEF) {
        if (left < 3 || !continues(1) || !continues(2)) return 0;
        const auto second = static_cast<unsigned char>(s[i + 1]);
        if (b == 0xE0 && second < 0xA0) return 0;   // overlong
        if (b == 0xED && second >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (b <= 0xF4) {
        if (left < 4 || !continues(1) || !continues(2) || !continues(3)) return 0;
        const auto second = static_cast<unsigned char>(s[i + 1]);
        if (b == 0xF0 && second < 0x90) return 0;  // overlong
        if (b == 0xF4 && second >= 0x90) return 0;  // past U+10FFFF
        return 4;
    }
    return 0;
}

// The code point of the valid UTF-8 sequence of n bytes (utf8SequenceLength) starting at i.
inline char32_t utf8CodePoint(std::string_view s, std::size_t i, std::size_t n) {
    char32_t c = static_cast<unsigned char>(s[i]) & (0xFF >> (n + 1));
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return c;
}

// Bytes of the character that starts at byte i; i < s.size().
inline std::size_t characterLength(std::string_view s, std::size_t i, PageEncoding encoding) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return 1;
    switch (encoding) {
        case PageEncoding::CodePage936: return startsDoubleByte(s, i) ? 2 : 1;
        case PageEncoding::Utf8: {
            const std::size_t n = utf8SequenceLength(s, i);
            return n ? n : 1;
        }
        case PageEncoding::Windows1252: break;
    }
    return 1;
}

// The character a single byte stands for in Windows-1252. The five bytes that code page leaves
// undefined keep their own value, so no byte is ever lost.
char32_t windows1252Character(unsigned char byte);

// The character of a GBK lead/trail pair (isLeadByte, isTrailByte); U+FFFD when GBK has none.
char16_t gbkPairCharacter(unsigned char lead, unsigned char trail);

// The character that starts at byte i; i < s.size(). A GBK pair that GBK leaves undefined is
// U+FFFD.
inline DecodedCharacter decodeCharacter(std::string_view s, std::size_t i, PageEncoding encoding) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return {b, 1};
    switch (encoding) {
        case PageEncoding::CodePage936:
            if (startsDoubleByte(s, i)) return {gbkPairCharacter(b, static_cast<unsigned char>(s[i + 1])), 2};
            break;
        case PageEncoding::Utf8:
            if (const std::size_t n = utf8SequenceLength(s, i))
                return {utf8CodePoint(s, i, n), static_cast<std::uint8_t>(n)};
            break;
        case PageEncoding::Windows1252: break;
    }
    return {windows1252Character(b), 1};
}

// True when the bytes are valid UTF-8 and hold at least one character beyond ASCII.
bool isUtf8WithMultiByte(std::string_view bytes);

}  // namespace tarnivel
