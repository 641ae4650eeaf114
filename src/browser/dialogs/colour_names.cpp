/*
 * Maps colours to names and back. ColourToName searches the sixteen standard colours, then the
 * system colours and two special values, by exact value, and otherwise writes "$" and eight hex
 * digits. NameToColour searches the same two tables by name, folding ASCII letters only. It then
 * reads "$" plus hexadecimal, or else a decimal number that may be negative. The standard table is
 * always searched first, so it wins where both tables match.
 */
#include "browser/dialogs/colour_names.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace tarnivel {

const std::array<NamedColour, 16> StandardColours{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
}};

namespace {

// The system colours by their index into the system palette, and the two special values.
constexpr std::array<NamedColour, 27> OtherColours{{
    {"clScrollBar", SystemColourFlag | 0},
    {"clBackground", SystemColourFlag | 1},
    {"clActiveCaption", SystemColourFlag | 2},
    {"clInactiveCaption", SystemColourFlag | 3},
    {"clMenu", SystemColourFlag | 4},
    {"clWindow", SystemColourFlag | 5},
    {"clWindowFrame", SystemColourFlag | 6},
    {"clMenuText", SystemColourFlag | 7},
    {"clWindowText", SystemColourFlag | 8},
    {"clCaptionText", SystemColourFlag | 9},
    {"clActiveBorder", SystemColourFlag | 10},
    {"clInactiveBorder", SystemColourFlag | 11},
    {"clAppWorkSpace", SystemColourFlag | 12},
    {"clHighlight", SystemColourFlag | 13},
    {"clHighlightText", SystemColourFlag | 14},
    {"clBtnFace", SystemColourFlag | 15},
    {"clBtnShadow", SystemColourFlag | 16},
    {"clGrayText", SystemColourFlag | 17},
    {"clBtnText", SystemColourFlag | 18},
    {"clInactiveCaptionText", SystemColourFlag | 19},
    {"clBtnHighlight", SystemColourFlag | 20},
    {"cl3DDkShadow", SystemColourFlag | 21},
    {"cl3DLight", SystemColourFlag | 22},
    {"clInfoText", SystemColourFlag | 23},
    {"clInfoBk", SystemColourFlag | 24},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
}};

// Lengths must be equal, and only A to Z are folded, so "CLRED" matches "clRed" but "clRed " does
// not.
bool SameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

template <typename Table>
const NamedColour* FindByColour(const Table& table, TColor colour) {
    // Returns the first match, so the order of the table decides between equal values.
    const auto found = std::find_if(table.begin(), table.end(), [&](const NamedColour& c) { return c.colour == colour; });
    return found == table.end() ? nullptr : &*found;
}

template <typename Table>
const NamedColour* FindByName(const Table& table, std::string_view name) {
    const auto found = std::find_if(table.begin(), table.end(), [&](const NamedColour& c) { return SameName(c.name, name); });
    return found == table.end() ? nullptr : &*found;
}

// Reads the whole text as an unsigned 32-bit number in the given base. An empty text, any leftover
// character or a value beyond 32 bits gives nothing. A leading minus is taken only in base 10.
std::optional<TColor> ParseNumber(std::string_view text, int base) {
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (base == 10 && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // A negative decimal wraps modulo 2^32, so "-1" gives the bit pattern 0xFFFFFFFF. A second
    // minus, as in "--1", is rejected by from_chars for an unsigned type.
    return negative ? static_cast<TColor>(0u - value) : static_cast<TColor>(value);
}

}  // namespace

std::string ColourToName(TColor colour) {
    if (const NamedColour* named = FindByColour(StandardColours, colour)) return std::string(named->name);
    if (const NamedColour* named = FindByColour(OtherColours, colour)) return std::string(named->name);
    char text[16];
    // %.8X pads to eight upper-case digits: an unnamed 0x123456 gives "$00123456".
    std::snprintf(text, sizeof text, "$%.8X", static_cast<unsigned>(colour));
    return text;
}

std::optional<TColor> NameToColour(std::string_view name) {
    if (const NamedColour* named = FindByName(StandardColours, name)) return named->colour;
    if (const NamedColour* named = FindByName(OtherColours, name)) return named->colour;
    // Table names are tried before numbers. A "$" alone leaves an empty text, which gives nothing.
    if (!name.empty() && name.front() == '$') return ParseNumber(name.substr(1), 16);
    // For example, "12" gives 12. Text that is neither a name nor a number gives nothing.
    return ParseNumber(name, 10);
}

}  // namespace tarnivel
