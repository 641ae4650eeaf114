/*
 * Turns ALIGN and VALIGN values into alignments, comparing them lower-cased so any letter case
 * matches, with absent or unrecognised values giving none or the caller's fallback. Paragraph
 * alignment reuses the cell reading and keeps the current alignment when that yields none.
 */
#include "html/reader/builder/alignment.h"

#include "html/reader/scanner/value_text.h"

namespace tarnivel {

std::optional<TTextAlign> ReadCellAlign(const TAttributeList& attributes) {
    const TAttribute* align = FindAttribute(attributes, hsAlign);
    if (!align) return std::nullopt;
    std::string value = LowerAscii(align->Text);
    if (value == "left") return AlignTextLeft;
    if (value == "center") return AlignTextCentre;
    if (value == "right") return AlignTextRight;
    return std::nullopt;
}

TTextAlign ReadParagraphAlign(const TAttributeList& attributes, TTextAlign current) {
    // For example ALIGN=Middle is not recognised for text, so the current alignment stays.
    return ReadCellAlign(attributes).value_or(current);
}

TVerticalAlign ReadVerticalAlign(const TAttributeList& attributes, TVerticalAlign fallback) {
    const TAttribute* valign = FindAttribute(attributes, hsVAlign);
    if (!valign) return fallback;
    std::string value = LowerAscii(valign->Text);
    if (value == "top") return TVerticalAlign::Top;
    if (value == "middle") return TVerticalAlign::Middle;
    if (value == "bottom") return TVerticalAlign::Bottom;
    return fallback;
}

}  // namespace tarnivel
