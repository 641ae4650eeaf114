// FONT, BASEFONT, BIG and SMALL.
#include <algorithm>
#include <optional>

#include "html/document/model/section_list.h"
#include "html/reader/builder/colour_parser.h"
#include "html/reader/builder/html_parser.h"
#include "html/reader/scanner/value_text.h"

namespace tarnivel {
namespace {

// Nominal sizes of the FONT size indexes 1..7, for ordinary and for preformatted text.
constexpr int FontSizes[7] = {8, 10, 12, 14, 18, 24, 36};
constexpr int PreFontSizes[7] = {7, 8, 10, 12, 15, 20, 30};

constexpr std::size_t FaceLimit = 50;

// The size index (1..7) of a nominal size in the ordinary row, or 0 when it is not in it.
int SizeIndexOf(int relSize) {
    const auto* found = std::find(std::begin(FontSizes), std::end(FontSizes), relSize);
    return found == std::end(FontSizes) ? 0 : static_cast<int>(found - std::begin(FontSizes)) + 1;
}

}  // namespace

// A FONT or BASEFONT tag; true when it pushed a font that now differs and wants applying.
bool THtmlParser::ParseFont(THtmlSymbol symbol, bool inPre) {
    const bool isFont = symbol == hsFont;
    std::optional<int> size;
    std::optional<TColor> colour;
    std::optional<std::string> face;
    for (const TAttribute& attribute : scanner_.Attributes) {
        if (attribute.Symbol == hsSize) {
            long long n = attribute.Number;
            if (attribute.Text.size() > 1 && (attribute.Text[0] == '+' || attribute.Text[0] == '-'))
                n += baseFontLevel_;
            size = static_cast<int>(std::clamp(n, 1LL, 7LL));
            if (!isFont) baseFontLevel_ = *size;
        } else if (attribute.Symbol == hsColor && isFont) {
            TColor value = 0;
            if (ParseColor(attribute.Text, value)) colour = value;
        } else if (attribute.Symbol == hsFace && isFont && !attribute.Text.empty()) {
            std::string_view text(attribute.Text);
            text = text.substr(0, FaceLimit);
            text = text.substr(0, text.find(','));
            std::string trimmed = TrimControls(text);
            if (!trimmed.empty()) face = std::move(trimmed);
        }
    }
    // BASEFONT sets the font only before the document has anything in it; its size has changed
    // the base level all the same.
    if (!isFont && (currentCell_ != &document_ || document_.Count() > 0)) return false;
    if (!fonts_.Push()) return false;
    // A FONT without a usable attribute still pushed a copy, which its end tag drops.
    if (!size && !colour && !face) return false;
    TMyFont& font = fonts_.Top();
    if (colour) font.color = *colour | PaletteRelative;
    if (size) font.SetRelSize(document_, (inPre ? PreFontSizes : FontSizes)[*size - 1]);
    if (face) font.face = *face;
    return true;
}

// BIG and SMALL step through the ordinary FONT sizes; a size outside them (a heading's 15, say)
// or at the end of the row stays, and then no font is pushed.
bool THtmlParser::ParseBigSmall(THtmlSymbol symbol) {
    const int index = SizeIndexOf(fonts_.Top().RelSize);
    int next = 0;
    if (symbol == hsBig && index >= 1 && index <= 6) next = index + 1;
    if (symbol == hsSmall && index >= 2) next = index - 1;
    if (next == 0 || !fonts_.Push()) return false;
    fonts_.Top().SetRelSize(document_, FontSizes[next - 1]);
    return true;
}

}  // namespace tarnivel
