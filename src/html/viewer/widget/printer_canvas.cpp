/*
 * Wraps QtCanvas for printer pages. Every drawing call first checks, through Changing, that the
 * attached printer has a job running, and raises EPrinter if not; a canvas with no printer never
 * checks. Text whose cell lies wholly outside the rows given to SetVisibleRows is dropped. Pushed
 * clips are counted, so UnwindClips and the destructor pop only those pushed through this canvas.
 */
#include "html/viewer/widget/printer_canvas.h"

#include "html/viewer/core/print/print_geometry.h"
#include "html/viewer/core/print/printer_error.h"
#include "html/viewer/widget/viewer_printer.h"

namespace tarnivel {

TPrinterCanvas::TPrinterCanvas() : QtCanvas(ScreenPixelsPerInch) {}

TPrinterCanvas::TPrinterCanvas(const TvwPrinter& printer) : QtCanvas(ScreenPixelsPerInch), printer_(&printer) {}

TPrinterCanvas::TPrinterCanvas(const TvwPrinter& printer, QPainter& painter)
    : QtCanvas(painter, ScreenPixelsPerInch, true), printer_(&printer) {}

// Pops every clip still pushed, so the painter is left without them.
TPrinterCanvas::~TPrinterCanvas() { UnwindClips(0); }

void TPrinterCanvas::Changing() const {
    // The default-constructed canvas has no printer and so never raises.
    if (printer_ && !printer_->Printing()) throw EPrinter(NotPrintingMessage);
}

void TPrinterCanvas::selectFont(const FontDescription& font) {
    // Kept so BandScope can restore the page font after the header and footer.
    selected_ = font;
    QtCanvas::selectFont(font);
}

void TPrinterCanvas::SetVisibleRows(int top, int bottom) {
    rowsSet_ = true;
    rowsTop_ = top;
    rowsBottom_ = bottom;
}

void TPrinterCanvas::drawText(int x, int baselineY, std::string_view bytes, bool opaque, TColor backColour) {
    Changing();
    if (rowsSet_) {
        const TextMetrics m = textMetrics();
        // The arithmetic is done in long long to avoid int overflow. Example: baseline 100, ascent
        // 12, descent 3 gives a cell of 88..103; with rows [103, 200), cellBottom 103 ≤ 103, so
        // the text is dropped.
        const long long cellTop = static_cast<long long>(baselineY) - m.ascent;
        const long long cellBottom = static_cast<long long>(baselineY) + m.descent;
        if (cellBottom <= rowsTop_ || cellTop >= rowsBottom_) return;
    }
    QtCanvas::drawText(x, baselineY, bytes, opaque, backColour);
}

void TPrinterCanvas::fillRect(const Rect& r, TColor colour) {
    Changing();
    QtCanvas::fillRect(r, colour);
}

void TPrinterCanvas::frameRect(const Rect& r, TColor colour) {
    Changing();
    QtCanvas::frameRect(r, colour);
}

void TPrinterCanvas::drawLine(Point from, Point to, TColor colour, int penWidth) {
    Changing();
    QtCanvas::drawLine(from, to, colour, penWidth);
}

void TPrinterCanvas::drawEllipse(const Rect& r, TColor pen, TColor fill, bool fillIt) {
    Changing();
    QtCanvas::drawEllipse(r, pen, fill, fillIt);
}

void TPrinterCanvas::drawImage(const Rect& target, const PixelImage& image) {
    Changing();
    QtCanvas::drawImage(target, image);
}

void TPrinterCanvas::pushClip(const Rect& r) {
    Changing();
    QtCanvas::pushClip(r);
    ++clipDepth_;
}

void TPrinterCanvas::restoreClip() {
    // Extra restores are ignored, so nothing below this canvas's own clips is ever popped.
    if (clipDepth_ == 0) return;
    --clipDepth_;
    QtCanvas::restoreClip();
}

void TPrinterCanvas::UnwindClips(int depth) {
    while (clipDepth_ > depth) restoreClip();
}

}  // namespace tarnivel
