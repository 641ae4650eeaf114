#pragma once

#include "html/viewer/core/viewer_types.h"

namespace tarnivel {

// The viewer's system metrics and margins, in pixels.
constexpr int ViewerScrollBarWidth = 16;
constexpr int ViewerTextMargin = 20;  // 10 on each side of the text
constexpr int ViewerLineStep = 16;    // one line of the vertical bar

// Where the panel and the bars go for a control of a size and a laid-out document.
struct ScrollArrangement {
    bool VerticalNeeded = false;
    bool HorizontalNeeded = false;
    int Border = 1;  // 0 without a border
    int PanelWidth = 0;
    int PanelHeight = 0;
    int HorizontalMax = 0;   // the widest the document scrolls to
    int HorizontalPage = 1;  // the horizontal bar's page step
    int VerticalPage = 0;    // the vertical bar's page step
};

struct ViewerFrame {
    int Width = 150;
    int Height = 150;
    TScrollStyle ScrollBars = TScrollStyle::ssBoth;
    THTMLBorderStyle BorderStyle = THTMLBorderStyle::htFocused;
};

// The width the document is laid out at: the control less the margins, and less the vertical
// bar when one may be shown.
int LayoutWidthFor(const ViewerFrame& frame);

ScrollArrangement ArrangeScrollBars(const ViewerFrame& frame, int documentHeight, int widestLine);

}  // namespace tarnivel
