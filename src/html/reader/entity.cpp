/*
 * Decodes a character reference after '&' into the scanner's token text, leaving an hsText token.
 * Decimal references take one to three digits and yield a byte. Named ones take one to six letters
 * or digits and are looked up, case-sensitively, in a table of the four markup escapes plus the
 * Latin-1 names mapped from 0xA0 onward. A reference that cannot be resolved is copied out as
 * written.
 */
#include <array>
#include <string_view>

#include "html/reader/name_index.h"
#include "html/reader/scanner.h"

namespace tarnivel {
namespace {

struct NamedEntity {
    std::string_view name;  // empty: the slot has no usable name and never matches
    unsigned char byte;
};

// Entry i names byte 0xA0 + i; the two empty entries give bytes 0xD7 and 0xF7 no name.
constexpr std::array<std::string_view, 96> Latin1Names{
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// Four escapes plus 96 Latin-1 names fill all 100 slots; 'Agrave', Latin-1 entry 32, becomes 0xA0
// + 32 = 0xC0.
constexpr std::array<NamedEntity, 100> MakeEntityTable() {
    std::array<NamedEntity, 100> table{};
    table[0] = {"amp", '&'};
    table[1] = {"lt", '<'};
    table[2] = {"gt", '>'};
    table[3] = {"quot", '"'};
    for (std::size_t i = 0; i < Latin1Names.size(); ++i) {
        table[4 + i] = {Latin1Names[i], static_cast<unsigned char>(0xA0 + i)};
    }
    return table;
}

constexpr std::array<NamedEntity, 100> EntityTable = MakeEntityTable();
// Names are compared exactly, case included.
constexpr TNameIndex EntityIndex(EntityTable);

constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpperLetter(unsigned char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

void TScanner::ReadEntity() {
    CurSymbol = hsText;
    TokenText.Clear();
    // Steps past the '&' the token starts on.
    NextChar();

    if (CurChar == '#') {
        NextChar();
        std::array<char, 4> digits{};
        std::size_t count = 0;
        while (IsDigit(CurChar)) {
            digits[count++] = static_cast<char>(CurChar);
            NextChar();
            if (count == 4) {
                // Too long to be a byte: the reference stays as written, and what follows
                // is read as ordinary text.
                TokenText.Append("&#");
                TokenText.Append(std::string_view(digits.data(), count));
                return;
            }
        }
        // The semicolon is optional: '&#65x' yields 'A' and leaves 'x' as the current character.
        bool semicolon = CurChar == ';';
        if (semicolon) NextChar();
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) value = value * 10 + (digits[i] - '0');
        // Tab becomes a space; line feed and 32 to 255 become that byte, so '&#65;' gives 'A'. Any
        // other value, such as 13 or 300, and '&#' with no digits, are kept as written.
        if (count > 0 && value == 9) {
            TokenText.Append(' ');
        } else if (count > 0 && (value == 10 || (value >= 32 && value <= 255))) {
            TokenText.Append(static_cast<char>(value));
        } else {
            TokenText.Append("&#");
            TokenText.Append(std::string_view(digits.data(), count));
            if (semicolon) TokenText.Append(';');
        }
        return;
    }

    std::array<char, 7> name{};
    std::size_t count = 0;
    // The test uses the upper-cased character but the original one is stored, so the lookup still
    // sees the case as written.
    while (IsDigit(CurUpChar) || IsUpperLetter(CurUpChar)) {
        name[count++] = static_cast<char>(CurChar);
        NextChar();
        // A seventh character means no name fits: '&' and the seven characters read are kept as
        // text, and no semicolon is consumed.
        if (count == 7) {
            TokenText.Append('&');
            TokenText.Append(std::string_view(name.data(), count));
            return;
        }
    }
    bool semicolon = CurChar == ';';
    if (semicolon) NextChar();
    std::string_view written(name.data(), count);
    if (const NamedEntity* entity = EntityIndex.Find(written)) {
        TokenText.Append(static_cast<char>(entity->byte));
    } else {
        TokenText.Append('&');
        TokenText.Append(written);
        if (semicolon) TokenText.Append(';');
    }
}

}  // namespace tarnivel
