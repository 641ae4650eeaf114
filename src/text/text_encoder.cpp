/*
 * Turns code points into the bytes of a page encoding and converts page bytes to UTF-8.
 * encodeCharacter dispatches to one encoder per PageEncoding, and each encoder returns an empty
 * EncodedCharacter for what its encoding cannot hold. The code page 936 encoder takes GBK pairs
 * from a reverse table built on the first call to gbkPairOf.
 */
#include "text/text_encoder.h"

#include <memory>

namespace tarnivel {

namespace {

// Every character of the basic plane to its GBK pair, made once from the pair table. Where GBK
// gives one character two pairs, the first in code order is kept.
class GbkEncodingTable {
public:
    // The array starts zeroed, and 0 marks a character without a pair. Leads and then trails
    // ascend, so the first pair in code order is the one kept; lead 0xB0 with trail 0xA1 is stored
    // as 0xB0A1.
    GbkEncodingTable() : pairs_(std::make_unique<std::uint16_t[]>(0x10000)) {
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            if (lead == 0xA0) continue;  // a code page 936 page's non-breaking space, never a lead
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (!isTrailByte(static_cast<unsigned char>(trail))) continue;
                const char16_t c = gbkPairCharacter(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
                if (c == 0xFFFD || c < 0x80 || pairs_[c] != 0) continue;
                pairs_[c] = static_cast<std::uint16_t>(lead << 8 | trail);
            }
        }
    }
    std::uint16_t pairOf(char16_t c) const { return pairs_[c]; }

private:
    std::unique_ptr<std::uint16_t[]> pairs_;
};

EncodedCharacter single(unsigned char byte) {
    EncodedCharacter e;
    e.bytes[0] = static_cast<char>(byte);
    e.length = 1;
    return e;
}

EncodedCharacter inWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return single(static_cast<unsigned char>(c));
    // Only 0x80-0x9F can stand for another character, so those 32 bytes are searched. U+0080 gets
    // no byte, because 0x80 reads as the euro sign.
    for (int b = 0x80; b <= 0x9F; ++b)
        if (windows1252Character(static_cast<unsigned char>(b)) == c) return single(static_cast<unsigned char>(b));
    return {};
}

EncodedCharacter inCodePage936(char32_t c) {
    if (c < 0x80) return single(static_cast<unsigned char>(c));
    if (c > 0xFFFF) return {};
    if (const std::uint16_t pair = gbkPairOf(static_cast<char16_t>(c))) {
        EncodedCharacter e;
        e.bytes[0] = static_cast<char>(pair >> 8);
        e.bytes[1] = static_cast<char>(pair & 0xFF);
        e.length = 2;
        return e;
    }
    // Reached only when the table holds no pair for the character.
    if (c == 0x20AC) return single(0x80);  // the one single byte code page 936 adds to ASCII
    return {};
}

EncodedCharacter inUtf8(char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    EncodedCharacter e;
    auto put = [&](unsigned value) { e.bytes[e.length++] = static_cast<char>(value); };
    // U+4E2D, for example, gives 0xE4 0xB8 0xAD.
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
    return e;
}

}  // namespace

std::uint16_t gbkPairOf(char16_t character) {
    // Built on the first call only, and its initialization runs once even with concurrent callers.
    static const GbkEncodingTable table;
    return table.pairOf(character);
}

EncodedCharacter encodeCharacter(char32_t codePoint, PageEncoding encoding) {
    switch (encoding) {
        case PageEncoding::CodePage936: return inCodePage936(codePoint);
        case PageEncoding::Utf8: return inUtf8(codePoint);
        case PageEncoding::Windows1252: return inWindows1252(codePoint);
    }
    return {};
}

std::string_view nonBreakingSpace(PageEncoding encoding) {
    return encoding == PageEncoding::Utf8 ? std::string_view("\xC2\xA0") : std::string_view("\xA0");
}

void appendUtf8(std::string& out, char32_t codePoint) {
    EncodedCharacter e = inUtf8(codePoint);
    if (e.empty()) e = inUtf8(0xFFFD);
    out.append(e.view());
}

std::string PageBytesAsUtf8(std::string_view bytes, PageEncoding encoding) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size();) {
        // An ASCII run is copied unchanged, since it is the same bytes in UTF-8. Every other
        // character moves i on by at least one byte, so the loop ends. In Windows-1252 the byte
        // 0x80 becomes U+20AC, written 0xE2 0x82 0xAC.
        const std::size_t ascii = asciiRunEnd(bytes, i);
        out.append(bytes.substr(i, ascii - i));
        i = ascii;
        if (i == bytes.size()) break;
        const DecodedCharacter c = decodeCharacter(bytes, i, encoding);
        appendUtf8(out, c.codePoint);
        i += c.length;
    }
    return out;
}

}  // namespace tarnivel
