/*
 * Places the viewer's scroll bars and panel, and sets the bar steps, from the frame's size, its
 * scroll style and the laid-out document's height and widest line.
 */
#include "html/viewer/core/scroll_arrangement.h"

#include <algorithm>

namespace tarnivel {
namespace {

bool AllowsVertical(TScrollStyle s) { return s == TScrollStyle::ssVertical || s == TScrollStyle::ssBoth; }
bool AllowsHorizontal(TScrollStyle s) { return s == TScrollStyle::ssHorizontal || s == TScrollStyle::ssBoth; }

}  // namespace

int LayoutWidthFor(const ViewerFrame& frame) {
    const int bar = AllowsVertical(frame.ScrollBars) ? ViewerScrollBarWidth : 0;
    return frame.Width - bar - ViewerTextMargin;
}

ScrollArrangement ArrangeScrollBars(const ViewerFrame& frame, int documentHeight, int widestLine) {
    constexpr int s = ViewerScrollBarWidth;
    ScrollArrangement a;
    a.Border = frame.BorderStyle == THTMLBorderStyle::htNone ? 0 : 1;
    // Compared in 64 bits: the widest line may be as wide as the coordinate bound.
    const long long wanted = static_cast<long long>(widestLine) + ViewerTextMargin;
    // A vertical bar is needed when the document fills the height inside the border. It is also
    // needed when a horizontal bar will be shown and would take the last s pixels. For example,
    // with Height 150 and s 16, a too-wide document 132 tall still needs one.
    a.VerticalNeeded =
        AllowsVertical(frame.ScrollBars) &&
        (documentHeight >= frame.Height - 2 ||
         (AllowsHorizontal(frame.ScrollBars) && documentHeight >= frame.Height - s - 2 && frame.Width - s < wanted));
    // A horizontal bar is needed when the line does not fit the full width, or does not fit beside
    // a vertical bar.
    a.HorizontalNeeded =
        AllowsHorizontal(frame.ScrollBars) && (frame.Width < wanted || (a.VerticalNeeded && frame.Width - s < wanted));
    const int w = frame.Width - (a.VerticalNeeded ? s : 0);
    a.PanelWidth = w - 2 * a.Border;
    a.PanelHeight = frame.Height - 2 * a.Border - (a.HorizontalNeeded ? s : 0);
    a.HorizontalPage = std::max(1, w - ViewerTextMargin);
    // At least the panel's inner width, so the range never falls below what is shown; the maximum
    // is taken in 64 bits.
    a.HorizontalMax = static_cast<int>(std::max<long long>({0, wanted, w - 2 * a.Border}));
    a.VerticalPage = a.PanelHeight - ViewerLineStep;
    return a;
}

}  // namespace tarnivel
