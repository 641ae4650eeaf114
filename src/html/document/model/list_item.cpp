/*
 * Paints the marker left of a list item's first line: a small filled or hollow circle for
 * unordered items, nothing for definition items, and a number, letter or Roman numeral followed by
 * a full stop for ordered ones. Each kind also clones itself into another document and carries
 * over its Plain flag, and ordered items also carry their style and number. Markers are worked out
 * at paint time from the owner document's colours and scroll position, so a section that has no
 * owner document paints none.
 */
#include "html/document/model/list_item.h"

#include <algorithm>
#include <array>

#include "html/document/model/section_list.h"

namespace tarnivel {

namespace {

constexpr int BulletOffset = 8;  // bullet centre, left of the text's edge

constexpr std::array<const char*, 20> UpperRoman = {
    "I",  "II",  "III",  "IV",  "V",  "VI",  "VII",  "VIII",  "IX",  "X",
    "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};

// Numbers above 20 all give "XX". Zero or less gives an empty string, so MarkerText then returns
// just ".". Lower case shifts each letter by its offset from 'A', so "XIV" becomes "xiv".
std::string RomanNumeral(int number, bool lowerCase) {
    if (number < 1) return {};
    std::string text = UpperRoman[static_cast<size_t>(std::min(number, 20) - 1)];
    if (lowerCase)
        for (char& c : text) c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

TUListItem::TUListItem(int level, const TUrlTarget* link, const TMyFont& font, FontStyles styleFlags, FontPool* pool)
    : TSection(level, AlignTextLeft, link, font, styleFlags, pool) {
    ItemKind = UnorderedItem;
}

std::unique_ptr<TSectionBase> TUListItem::CloneInto(TSectionList& target) const {
    // The link passed here is null; the copy gets its content from CopySectionInto.
    auto copy = std::make_unique<TUListItem>(NestLevel, nullptr, MarkerFont());
    CopySectionInto(*copy, target);
    copy->Plain = Plain;
    return copy;
}

std::optional<TColor> TUListItem::BulletColour(int nestLevel) {
    switch (nestLevel) {
        case 0:
        case 3: return 0x0000FF;  // red
        case 1:
        case 4: return 0x800000;  // navy
        case 2:
        case 5: return 0x000080;  // maroon
        default: return std::nullopt;
    }
}

void TUListItem::DrawMarker(Canvas& canvas, int x0, int y, const LineShape& line) {
    // Plain lists show no bullet. Without an owner document there are no colours or scroll offset
    // to paint with.
    if (Plain || !OwnerDocument) return;
    const TSectionList& document = *OwnerDocument;
    const int x = x0 - BulletOffset;
    // y is the line's bottom in document coordinates. Going up half the line height reaches
    // mid-line, and subtracting ScrollTop turns document Y into canvas Y.
    const int centreY = y - line.LineHeight / 2 - document.View().ScrollTop;
    // A 5-pixel box around the centre: with x0 at 100 the centre is at 92 and the box spans 90 to
    // 95.
    const Rect circle{x - 2, centreY - 2, x + 3, centreY + 3};
    const TColor background = resolveColour(document.BackColor);
    if (background != clWhite && background != clSilver) {
        // Coloured bullets would be lost on a dark or coloured page: a hollow ring instead.
        canvas.drawEllipse(circle, document.DefaultTextColor, document.BackColor, false);
        return;
    }
    // Nesting levels 0 to 5 have fixed colours. Deeper levels fall back to a disc in the default
    // text colour.
    if (const auto colour = BulletColour(NestLevel))
        canvas.drawEllipse(circle, *colour, *colour, true);
    else
        canvas.drawEllipse(circle, document.DefaultTextColor, document.BackColor, true);
}

TDListItem::TDListItem(int level, const TUrlTarget* link, const TMyFont& font, FontStyles styleFlags, FontPool* pool)
    : TUListItem(level, link, font, styleFlags, pool) {
    ItemKind = DefinitionItem;
}

std::unique_ptr<TSectionBase> TDListItem::CloneInto(TSectionList& target) const {
    auto copy = std::make_unique<TDListItem>(NestLevel, nullptr, MarkerFont());
    CopySectionInto(*copy, target);
    copy->Plain = Plain;
    return copy;
}

TOListItem::TOListItem(int level, const TUrlTarget* link, const TMyFont& font, char listStyle, int itemNumber,
                       FontStyles styleFlags, FontPool* pool)
    : TUListItem(level, link, font, styleFlags, pool), ListStyle(listStyle) {
    ItemKind = OrderedItem;
    ItemNumber = itemNumber;
}

std::unique_ptr<TSectionBase> TOListItem::CloneInto(TSectionList& target) const {
    // ItemNumber and ListStyle both go through the constructor.
    auto copy = std::make_unique<TOListItem>(NestLevel, nullptr, MarkerFont(), ListStyle, ItemNumber);
    CopySectionInto(*copy, target);
    copy->Plain = Plain;
    copy->ListStyle = ListStyle;
    return copy;
}

std::string TOListItem::MarkerText(int number, char style) {
    std::string text;
    switch (style) {
        // Any number past 26 stays on the last letter.
        case 'A': text = static_cast<char>('A' + std::min(number - 1, 25)); break;
        case 'a': text = static_cast<char>('a' + std::min(number - 1, 25)); break;
        case 'I': text = RomanNumeral(number, false); break;
        case 'i': text = RomanNumeral(number, true); break;
        default: text = std::to_string(number); break;
    }
    text += '.';
    // Only the first seven characters are kept. Decimal 123456789 becomes "1234567" and loses its
    // full stop, while item 4 in style 'i' gives "iv.".
    if (text.size() > MaxMarkerLength) text.resize(MaxMarkerLength);
    return text;
}

void TOListItem::DrawMarker(Canvas& canvas, int x0, int y, const LineShape& line) {
    if (!OwnerDocument) return;
    const std::string text = MarkerText(ItemNumber, ListStyle);
    canvas.selectFont(MarkerFont());
    // The marker ends MarkerGap pixels left of x0, so a 14-pixel marker at x0 60 starts at 41.
    // Going up by the descent puts it on the baseline.
    const int width = canvas.textExtent(text);
    canvas.drawText(x0 - width - MarkerGap, y - line.Descent - OwnerDocument->View().ScrollTop, text, false);
}

}  // namespace tarnivel
