#include <array>
#include <string_view>

#include "html/reader/scanner/scanner.h"
#include "html/reader/scanner/symbol_tables.h"
#include "html/reader/scanner/value_text.h"

namespace tarnivel {
namespace {

constexpr unsigned char CR = 0x0D;
constexpr unsigned char TAB = 0x09;

constexpr bool IsUpperLetter(unsigned char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool IsBlank(unsigned char c) { return c == ' ' || c == TAB || c == CR; }

// Tag names keep their first 150 letters.
constexpr std::size_t TagNameLimit = 150;

// Attribute names have no length limit, but none in the table is longer than this; a longer
// name is known to be unknown without being stored.
constexpr std::size_t AttributeNameLimit = 16;

}  // namespace

void TScanner::ReadTag() {
    NextChar();
    bool endTag = CurUpChar == '/';
    if (endTag) NextChar();

    std::array<char, TagNameLimit> name;  // only the first `length` bytes are read
    const std::size_t length = ReadName(name);
    CurSymbol = LookupTag(std::string_view(name.data(), length), endTag);
    // STYLE and SVG are no tags of the table; they stay unknown tags, but a style sheet or a
    // drawing is no text.
    const std::string_view tagName(name.data(), length);
    const bool style = !endTag && tagName == "STYLE";
    const bool svg = !endTag && tagName == "SVG";

    SkipBlanks();
    TagValue = 0;
    if ((CurSymbol == hsH || CurSymbol == hsHEnd) && CurUpChar >= '1' && CurUpChar <= '6') {
        TagValue = CurUpChar - '0';
        NextChar();
    }

    const bool collect = CollectsAttributes(CurSymbol);
    if (collect) Attributes.Clear();
    THtmlSymbol symbol;
    std::int32_t number;
    while (ReadAttribute(symbol, valueText_, number)) {
        if (collect) Attributes.Add(symbol, number, valueText_);
    }
    // References inside quoted values used the token text; a tag has none of its own.
    TokenText.Clear();

    // Whatever stands between the last attribute and '>' is ignored, but for the '/' of an
    // element that holds nothing.
    bool empty = false;
    while (CurUpChar != '>' && !AtEnd()) {
        empty = CurChar == '/';
        NextChar();
    }
    NextChar();
    if (style) SkipContentOf("STYLE", false);
    if (svg && !empty) SkipContentOf("SVG", true);
}

template <std::size_t Limit>
std::size_t TScanner::ReadName(std::array<char, Limit>& name) {
    std::size_t length = 0;
    const auto keep = [&](unsigned char upper) {
        if (length < Limit) name[length++] = static_cast<char>(upper);
    };
    while (IsUpperLetter(CurUpChar)) {
        keep(CurUpChar);
        for (const char c : TakeRunAfterCurrent(EndOfLetters))
            keep(UpperCaseBytes[static_cast<unsigned char>(c)]);
        NextChar();
    }
    return length;
}

void TScanner::SkipContentOf(std::string_view name, bool nests) {
    int open = 1;
    while (!AtEnd()) {
        if (CurChar != '<') {
            NextChar();
            continue;
        }
        NextChar();
        const bool end = CurChar == '/';
        if (end) {
            NextChar();
        } else if (!nests) {
            continue;
        }
        std::size_t matched = 0;
        while (matched < name.size() && CurUpChar == name[matched]) {
            ++matched;
            NextChar();
        }
        // "</STYLEX" is no end tag; whatever stopped the match may start the real one.
        if (matched < name.size() || IsUpperLetter(CurUpChar)) continue;
        bool empty = false;
        while (CurUpChar != '>' && !AtEnd()) {
            empty = CurChar == '/';
            NextChar();
        }
        NextChar();
        if (!end) {
            if (!empty) ++open;
        } else if (--open == 0) {
            return;
        }
    }
}

bool TScanner::ReadAttribute(THtmlSymbol& symbol, std::string& text, std::int32_t& number) {
    symbol = hsUnknownAttr;
    SkipBlanks();
    if (!IsUpperLetter(CurUpChar)) return false;

    std::array<char, AttributeNameLimit + 1> name{};
    const std::size_t length = ReadName(name);
    symbol = LookupAttribute(std::string_view(name.data(), length));

    SkipBlanks();
    text.clear();
    number = symbol == hsBorder ? 1 : 0;
    if (CurChar != '=') return true;

    NextChar();
    SkipBlanks();
    if (CurUpChar == '"' || CurUpChar == '\'') {
        ReadQuotedValue(text, number);
    } else if (CurUpChar == '+' || CurUpChar == '-' || IsDigit(CurUpChar)) {
        ReadNumberValue(text, number);
    } else {
        ReadBareValue(text);
    }
    return true;
}

void TScanner::ReadQuotedValue(std::string& text, std::int32_t& number) {
    const unsigned char quote = CurUpChar;
    const THtmlSymbol savedSymbol = CurSymbol;
    NextChar();
    text.clear();
    while (CurUpChar != quote && !AtEnd()) {
        if (CurChar == '&') {
            // The reference reader leaves the character after the reference current.
            ReadEntity();
            text.append(TokenText.View());
            continue;
        }
        // A value broken over lines is joined without a space.
        if (CurChar != CR) text.push_back(static_cast<char>(CurChar));
        text.append(TakeRunAfterCurrent([quote](const unsigned char* next, const unsigned char* end) {
            return EndOfBytesAsTheyStand(next, end, quote, '&');
        }));
        NextChar();
    }
    if (CurUpChar == quote) NextChar();

    TrimControlsInPlace(text);
    std::string_view digits = text;
    if (std::size_t percent = digits.find('%'); percent != std::string_view::npos && percent + 1 == digits.size()) {
        digits.remove_suffix(1);
    }
    // Most quoted values are words: only one that starts like a number is read as one.
    const bool numeric = !digits.empty() && (IsDigit(digits[0]) || digits[0] == '+' || digits[0] == '-');
    number = numeric ? ToInteger(digits).value_or(0) : 0;
    CurSymbol = savedSymbol;
}

void TScanner::ReadNumberValue(std::string& text, std::int32_t& number) {
    text.clear();
    if (CurChar == '+' || CurChar == '-') {
        text.push_back(static_cast<char>(CurChar));
        NextChar();
    }
    while (!IsBlank(CurChar) && CurChar != '%' && CurChar != '>' && !AtEnd()) {
        text.push_back(static_cast<char>(CurUpChar));
        NextChar();
    }
    SkipBlanks();
    number = ToInteger(text).value_or(0);
    if (CurChar == '%') {
        text.push_back('%');
        NextChar();
    }
}

void TScanner::ReadBareValue(std::string& text) {
    text.clear();
    while (!IsBlank(CurChar) && CurChar != '>' && !AtEnd()) {
        text.push_back(static_cast<char>(CurChar));
        NextChar();
    }
}

}  // namespace tarnivel
