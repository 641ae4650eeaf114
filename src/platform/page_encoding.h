#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/code_page.h"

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

// Bytes of the valid UTF-8 sequence starting at i (2 to 4), or 0 when the byte there starts
// none: shortest forms only, no surrogates, nothing past U+10FFFF. ASCII gives 0 as well.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i);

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

// The character that starts at byte i; i < s.size(). A GBK pair that GBK leaves undefined is
// U+FFFD.
DecodedCharacter decodeCharacter(std::string_view s, std::size_t i, PageEncoding encoding);

// The character a single byte stands for in Windows-1252. The five bytes that code page leaves
// undefined keep their own value, so no byte is ever lost.
char32_t windows1252Character(unsigned char byte);

// The character of a GBK lead/trail pair (isLeadByte, isTrailByte); U+FFFD when GBK has none.
char16_t gbkPairCharacter(unsigned char lead, unsigned char trail);

// True when the bytes are valid UTF-8 and hold at least one character beyond ASCII.
bool isUtf8WithMultiByte(std::string_view bytes);

}  // namespace tarnivel
