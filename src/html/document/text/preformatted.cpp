/*
 * Lays out a preformatted line as a text section whose flow width is raised to UnwrappedWidth, so
 * the line never wraps. The full width of the line is then reported as its maximum width, and a
 * capped share as its minimum.
 */
#include "html/document/text/preformatted.h"

#include <algorithm>

#include "html/document/model/indent_manager.h"

namespace tarnivel {

TPreFormated::TPreFormated(int level, const TUrlTarget* link, const TMyFont& font, FontStyles styleFlags, FontPool* pool)
    : TSection(level, AlignTextLeft, link, font, styleFlags, pool) {}

std::unique_ptr<TSectionBase> TPreFormated::CloneInto(TSectionList& target) const {
    // Built with no link; the links of the runs come over with the runs in CopySectionInto.
    auto copy = std::make_unique<TPreFormated>(NestLevel, nullptr, MarkerFont());
    CopySectionInto(*copy, target);
    return copy;
}

int TPreFormated::LayOut(Canvas& canvas, LayoutScratch& scratch, int y, IndentManager& indents, int& maxWidth,
                         int& counter) {
    // The flow is as wide as the line needs for as long as the line is laid out.
    struct FlowWidthScope {
        IndentManager& indents;
        int saved;
        // The destructor restores the flow width on every way out of LayOut, exceptions included.
        ~FlowWidthScope() { indents.FlowWidth = saved; }
    } scope{indents, indents.FlowWidth};
    indents.FlowWidth = UnwrappedWidth;
    const int height = TSection::LayOut(canvas, scratch, y, indents, maxWidth, counter);
    int minWidth = 0;
    // minWidth is thrown away; only maxWidth reaches the caller, overwriting what the base layout
    // set.
    MeasureWidths(canvas, minWidth, maxWidth);
    return height;
}

void TPreFormated::MeasureWidths(Canvas& canvas, int& minWidth, int& maxWidth) {
    const int width = (PosCount > 0 ? StretchWidth(canvas, 0, PosCount, false) : 0) + IndentPx;
    maxWidth = width;
    // Capped so that a long line never asks its flow for more than 500 pixels of minimum width; a
    // 1200-pixel line asks for 500.
    minWidth = std::min(MaxMinimumWidth, width);
}

void TPreFormated::AppendText(std::string_view text) {
    // Unlike TSection::AppendText, no leading space is ever dropped.
    if (text.empty()) return;
    AppendBytes(text);
}

}  // namespace tarnivel
