/*
 * Builds a horizontal rule from HR attributes. Its block height grows with the document's default
 * font size and with its thickness. It is painted centred in that block between the flow's
 * indents. A coloured rule is a filled bar; otherwise four lines draw an engraved edge.
 */
#include "html/document/model/horz_line.h"

#include "html/document/model/block_sections.h"
#include "html/document/model/indent_manager.h"
#include "html/document/model/section_list.h"

namespace tarnivel {

THorzLine::THorzLine(const HorzLineAttributes& attributes) {
    // A size outside 1..20 or a non-positive width leaves the default; a percent width over 100 is
    // ignored, so the rule spans the flow.
    if (attributes.Size && *attributes.Size >= 1 && *attributes.Size <= MaxThickness) Thickness = *attributes.Size;
    if (attributes.Width && *attributes.Width > 0) {
        if (!attributes.WidthPercent) {
            HWidth = *attributes.Width;
        } else if (*attributes.Width <= 100) {
            HWidth = *attributes.Width;
            HPercent = true;
        }
    }
    if (attributes.Color) {
        HColor = *attributes.Color;
        HasColor = true;
    }
}

std::unique_ptr<TSectionBase> THorzLine::CloneInto(TSectionList&) const {
    auto copy = std::make_unique<THorzLine>();
    CopyBaseInto(*copy);
    copy->Thickness = Thickness;
    copy->HWidth = HWidth;
    copy->HPercent = HPercent;
    copy->HColor = HColor;
    copy->HasColor = HasColor;
    return copy;
}

void THorzLine::CollectSelection() { CollectEmptyLine(*this); }

void THorzLine::RecalcSpacing() {
    // With default size 12 and thickness 2 this gives 20 pixels; each extra pixel of thickness
    // adds one.
    BlockHeight = mulDiv(HeightTwelfths, DocumentBaseSize(*this), 12) + Thickness - 2;
}

THorzLine::Span THorzLine::SpanBetween(int leftLimit, int rightLimit) const {
    // A full-width rule keeps 10 pixels in from each limit; otherwise the rule is centred: limits
    // 0 and 400 at 50 percent give 100..300.
    if (HWidth < 0) return {leftLimit + 10, rightLimit - 10};
    const int available = rightLimit - leftLimit;
    const int w = HPercent ? mulDiv(available, HWidth, 100) : HWidth;
    const int left = leftLimit + (available - w) / 2;
    return {left, left + w};
}

int THorzLine::Draw(Canvas& canvas, const Rect& clip, IndentManager& indents, int x, int y) {
    const int bottom = TSectionBase::Draw(canvas, clip, indents, x, y);
    if (!OwnerDocument) return bottom;
    const TSectionList& document = *OwnerDocument;
    const bool printing = IsPrinting(*this, canvas);
    const int scroll = document.View().ScrollTop;
    // Y is in document coordinates, and subtracting the scroll offset moves it onto the canvas. A
    // rule wholly outside the clip, or one starting at or below the page limit when printing, is
    // not drawn.
    if (y - scroll >= clip.bottom || y + BlockHeight - scroll < clip.top) return bottom;
    if (printing && y >= document.View().PageLimitY) return bottom;

    const int top = y + (BlockHeight - Thickness) / 2 - scroll;
    const Span span = SpanBetween(indents.LeftLimitAt(y), indents.RightLimitAt(y));
    const int barBottom = top + Thickness;
    if (HasColor) {
        canvas.fillRect({span.left, top, span.right, barBottom}, HColor);
        return bottom;
    }
    // Engraved: shadow on the left and top, light on the right and bottom.
    const bool whiteBackground = resolveColour(document.BackColor) == clWhite;
    const TColor light = printing || whiteBackground ? clSilver : clBtnHighlight;
    canvas.drawLine({span.left, barBottom}, {span.left, top}, clBtnShadow);
    canvas.drawLine({span.left, top}, {span.right, top}, clBtnShadow);
    canvas.drawLine({span.right, top}, {span.right, barBottom}, light);
    canvas.drawLine({span.right, barBottom}, {span.left, barBottom}, light);
    return bottom;
}

}  // namespace tarnivel
