/*
 * Holds helpers shared by sections, plus three block sections. Paragraph and heading gaps are
 * sized in twelfths of the document's base size. A page break, while printing, ends the page at
 * its own y. Clones copy only the base fields, and selecting a gap puts a line break into the
 * active text collector.
 */
#include "html/document/model/block_sections.h"

#include "html/document/extraction/text_collector.h"
#include "html/document/model/section_list.h"

namespace tarnivel {

int DocumentBaseSize(const TSectionBase& section) {
    // A section with no owner document is sized as if the base size were 12.
    return section.OwnerDocument ? section.OwnerDocument->BaseSize : 12;
}

bool IsPrinting(const TSectionBase& section, const Canvas& canvas) {
    return canvas.isPrinter() || (section.OwnerDocument && section.OwnerDocument->View().IsPrintCopy);
}

void CollectEmptyLine(const TSectionBase& section) {
    if (section.OwnerDocument && section.OwnerDocument->View().ActiveCollector)
        section.OwnerDocument->View().ActiveCollector->PutChars("\r\n");
}

std::unique_ptr<TSectionBase> TParagraphSpace::CloneInto(TSectionList&) const {
    auto copy = std::make_unique<TParagraphSpace>();
    CopyBaseInto(*copy);
    return copy;
}

void TParagraphSpace::CollectSelection() { CollectEmptyLine(*this); }

// The gap is GapTwelfths / 12 of the base size.
void TParagraphSpace::RecalcSpacing() { BlockHeight = mulDiv(GapTwelfths, DocumentBaseSize(*this), 12); }

int THeadingSpace::GapTwelfths(int headingLevel) {
    static constexpr int ByLevel[] = {16, 12, 10, 8, 6, 4};
    // Levels outside 1..6 get 8 twelfths. A level-1 heading with base size 12 gets 16 pixels; with
    // base size 18 it gets 24.
    if (headingLevel < 1 || headingLevel > 6) return 8;
    return ByLevel[headingLevel - 1];
}

std::unique_ptr<TSectionBase> THeadingSpace::CloneInto(TSectionList&) const {
    auto copy = std::make_unique<THeadingSpace>(HeadingLevel);
    CopyBaseInto(*copy);
    return copy;
}

void THeadingSpace::CollectSelection() { CollectEmptyLine(*this); }

void THeadingSpace::RecalcSpacing() {
    BlockHeight = mulDiv(GapTwelfths(HeadingLevel), DocumentBaseSize(*this), 12);
}

std::unique_ptr<TSectionBase> TPage::CloneInto(TSectionList&) const {
    auto copy = std::make_unique<TPage>();
    CopyBaseInto(*copy);
    return copy;
}

int TPage::Draw(Canvas& canvas, const Rect& clip, IndentManager& indents, int x, int y) {
    const int bottom = TSectionBase::Draw(canvas, clip, indents, x, y);
    if (OwnerDocument && IsPrinting(*this, canvas)) {
        TSectionList& document = *OwnerDocument;
        // A break well inside the page being printed ends that page here.
        const int d = y - document.View().ScrollTop;
        // The page ends here only when the break lies more than 5 pixels below the clip top and
        // above its bottom. PageLimitY is only ever lowered.
        if (d > clip.top + 5 && d < clip.bottom && y < document.View().PageLimitY) document.View().PageLimitY = y;
    }
    return bottom;
}

}  // namespace tarnivel
