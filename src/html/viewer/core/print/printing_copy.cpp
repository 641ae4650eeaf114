/*
 * Clones the viewer's sections into a copy bound to its own view state, lays the copy out, and
 * draws page bands. Each draw returns the page end that the drawing left in that private view
 * state.
 */
#include "html/viewer/core/print/printing_copy.h"

#include "platform/colour.h"

namespace tarnivel {

PrintingCopy::PrintingCopy(const TSectionList& source) {
    copy_.SetView(&view_);
    copy_.CloneInto(source);
    view_.ScrollTop = 0;
    view_.IsPrintCopy = true;
    copy_.BackColor = clWhite;
}

int PrintingCopy::LayOut(Canvas& canvas, int width) {
    int widest = 0;
    int counter = 0;
    return copy_.LayOut(canvas, 0, width, widest, counter);
}

int PrintingCopy::DrawPage(Canvas& canvas, const Rect& area, int width, int x) {
    copy_.Draw(canvas, area, width, x, 0);
    return view_.PageLimitY;
}

}  // namespace tarnivel
