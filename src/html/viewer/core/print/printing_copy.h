#pragma once

#include "html/document/model/section_list.h"

namespace tarnivel {

class Canvas;

// The document as a print sees it: a copy of the viewer's on a white page, never scrolled, that
// ends each page where its drawing found the page's end. The copy's view state is this class's
// own.
class PrintingCopy {
public:
    explicit PrintingCopy(const TSectionList& source);
    PrintingCopy(const PrintingCopy&) = delete;
    PrintingCopy& operator=(const PrintingCopy&) = delete;

    // Lays the copy out at width; returns its height.
    int LayOut(Canvas& canvas, int width);
    // Draws the band area of the copy, x pixels from the page's left; returns where the drawing
    // found the page to end (at most area.bottom).
    int DrawPage(Canvas& canvas, const Rect& area, int width, int x);

private:
    ViewState view_;
    TSectionList copy_;
};

}  // namespace tarnivel
