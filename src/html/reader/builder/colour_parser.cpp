/*
 * Turns a colour attribute's text into a TColor. The text is first upper-cased and matched against
 * sixteen names. Only when no name matches is it read as up to eight hex digits, with one '#'
 * removed. The name table and HexDigit serve ParseColor alone; empty or unreadable text returns
 * false and leaves colour untouched.
 */
#include "html/reader/builder/colour_parser.h"

#include <array>
#include <cstdint>
#include <string>

#include "html/reader/scanner/value_text.h"

namespace tarnivel {
namespace {

struct NamedColour {
    std::string_view name;
    TColor value;
};

// Values are stored in the 0x00BBGGRR order ParseColor returns, so RED is 0x0000FF and BLUE
// 0xFF0000.
constexpr std::array<NamedColour, 16> ColourNames{{
    {"BLACK", 0x000000},  {"MAROON", 0x000080}, {"GREEN", 0x008000},   {"OLIVE", 0x008080},
    {"NAVY", 0x800000},   {"PURPLE", 0x800080}, {"TEAL", 0x808000},    {"GRAY", 0x808080},
    {"SILVER", 0xC0C0C0}, {"RED", 0x0000FF},    {"LIME", 0x00FF00},    {"YELLOW", 0x00FFFF},
    {"BLUE", 0xFF0000},   {"FUCHSIA", 0xFF00FF}, {"AQUA", 0xFFFF00},   {"WHITE", 0xFFFFFF},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

bool ParseColor(std::string_view text, TColor& colour) {
    if (text.empty()) return false;

    // Only the first ten characters are compared, upper-cased, so 'navy' matches NAVY; text of ten
    // or more characters can match no name and falls through to the hex reading.
    std::string upper(text.substr(0, 10));
    for (char& c : upper) c = UpperAscii(c);
    for (const NamedColour& named : ColourNames) {
        if (named.name == upper) {
            colour = named.value;
            return true;
        }
    }

    std::string digits(text);
    // Only the first '#' is removed, wherever it stands; a second one fails as a non-hex digit.
    if (std::size_t hash = digits.find('#'); hash != std::string::npos) digits.erase(hash, 1);
    if (digits.empty() || digits.size() > 8) return false;
    std::uint32_t value = 0;
    for (char c : digits) {
        int d = HexDigit(c);
        if (d < 0) return false;
        // Example: '#FF8000' gives 0xFF8000, passed on below as rgb(255, 128, 0); with eight
        // digits the top byte is dropped.
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    // Only the three colour bytes are kept: a stray high byte must not turn the value into a
    // system colour or set flags.
    colour = rgb(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                 static_cast<int>(value & 0xFF));
    return true;
}

}  // namespace tarnivel
