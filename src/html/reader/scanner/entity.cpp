#include <array>
#include <optional>
#include <string_view>

#include "html/reader/scanner/named_references.h"
#include "html/reader/scanner/scanner.h"
#include "text/page_encoding.h"

namespace tarnivel {
namespace {

// A number longer than these is no character: it stays as written, and what follows it is read
// as ordinary text. Enough for U+10FFFF with a leading zero or two.
constexpr std::size_t DecimalDigitLimit = 8;
constexpr std::size_t HexDigitLimit = 7;
// A name longer than any known one is no reference; it is cut here the same way.
constexpr std::size_t NameLimit = LongestReferenceName + 1;

constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpperLetter(unsigned char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsHexDigit(unsigned char upper) { return IsDigit(upper) || (upper >= 'A' && upper <= 'F'); }
constexpr unsigned HexValue(unsigned char upper) { return IsDigit(upper) ? upper - '0' : upper - 'A' + 10; }

}  // namespace

void TScanner::SetReferenceEncoder(const TReferenceEncoder* encoder) {
    static const TLatin1References latin1;
    referenceEncoder_ = encoder ? encoder : &latin1;
}

bool TScanner::AppendReferencedCharacter(char32_t codePoint) {
    // Tab and line feed are taken whatever the encoding; other control characters, surrogates
    // and numbers beyond Unicode name no character.
    if (codePoint == 9) {
        TokenText.Append(' ');
        return true;
    }
    if (codePoint == 10) {
        TokenText.Append('\n');
        return true;
    }
    if (codePoint < 32 || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) return false;
    referenceBytes_.clear();
    if (!referenceEncoder_->Append(codePoint, referenceBytes_)) {
        keptAReference_ = true;
        return false;
    }
    TokenText.Append(referenceBytes_);
    return true;
}

void TScanner::ReadEntity() {
    CurSymbol = hsText;
    TokenText.Clear();
    NextChar();

    // What was read, kept to be given back as written when it names no character.
    std::array<char, 2 + NameLimit> written{};
    std::size_t count = 0;

    if (CurChar == '#') {
        NextChar();
        const bool hex = CurUpChar == 'X';
        if (hex) {
            written[count++] = static_cast<char>(CurChar);
            NextChar();
        }
        const std::size_t prefix = count;
        const std::size_t limit = hex ? HexDigitLimit : DecimalDigitLimit;
        char32_t value = 0;
        while (hex ? IsHexDigit(CurUpChar) : IsDigit(CurChar)) {
            written[count++] = static_cast<char>(CurChar);
            value = hex ? value * 16 + HexValue(CurUpChar) : value * 10 + (CurChar - '0');
            NextChar();
            if (count - prefix == limit) {
                TokenText.Append("&#");
                TokenText.Append(std::string_view(written.data(), count));
                return;
            }
        }
        const bool semicolon = CurChar == ';';
        if (semicolon) NextChar();
        if (count > prefix) {
            // Numbers 128 to 159 name C1 controls, but pages written on Windows mean the
            // Windows-1252 characters of those bytes ("it&#146;s", "&#150;"); the control itself
            // only where the encoding holds no such character.
            const char32_t meant =
                value >= 0x80 && value <= 0x9F ? windows1252Character(static_cast<unsigned char>(value)) : value;
            if (AppendReferencedCharacter(meant) || (meant != value && AppendReferencedCharacter(value))) return;
        }
        TokenText.Append("&#");
        TokenText.Append(std::string_view(written.data(), count));
        if (semicolon) TokenText.Append(';');
        return;
    }

    while (IsDigit(CurUpChar) || IsUpperLetter(CurUpChar)) {
        written[count++] = static_cast<char>(CurChar);
        NextChar();
        if (count == NameLimit) {
            TokenText.Append('&');
            TokenText.Append(std::string_view(written.data(), count));
            return;
        }
    }
    const bool semicolon = CurChar == ';';
    if (semicolon) NextChar();
    const std::string_view name(written.data(), count);
    const std::optional<char32_t> codePoint = NamedReference(name);
    if (codePoint && AppendReferencedCharacter(*codePoint)) return;
    TokenText.Append('&');
    TokenText.Append(name);
    if (semicolon) TokenText.Append(';');
}

}  // namespace tarnivel
