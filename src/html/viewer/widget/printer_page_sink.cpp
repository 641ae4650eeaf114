#include "html/viewer/widget/printer_page_sink.h"

#include <QPainter>
#include <QRect>
#include <QTransform>

namespace tarnivel {

namespace {

// One logical unit is one screen pixel, and logical point (logicalX, logicalY) lands on printer
// pixel (deviceX, deviceY) of the printable area. The printer positions are exact where their
// screen counterparts are rounded, so a page's first row lies exactly on the top of the printed
// area and nothing of the row above it shows.
void mapPage(QPainter& painter, const PaperMeasures& paper, double logicalX, double logicalY, int deviceX,
             int deviceY) {
    const double scaleX = static_cast<double>(paper.pixelsPerInchX) / ScreenPixelsPerInch;
    const double scaleY = static_cast<double>(paper.pixelsPerInchY) / ScreenPixelsPerInch;
    painter.setWorldTransform(
        QTransform(scaleX, 0, 0, scaleY, deviceX - logicalX * scaleX, deviceY - logicalY * scaleY));
}

// Sets the clip in printer pixels, whatever the mapping.
void clipToPrintedArea(QPainter& painter, const Rect& deviceClip) {
    const QTransform mapping = painter.worldTransform();
    painter.resetTransform();
    painter.setClipRect(QRect(deviceClip.left, deviceClip.top, deviceClip.width(), deviceClip.height()));
    painter.setWorldTransform(mapping);
}

// Puts the page's painter state, font and clips back after the header and footer, also when
// one of them raises.
class BandScope {
public:
    BandScope(QPainter& painter, TPrinterCanvas& canvas)
        : painter_(painter), canvas_(canvas), font_(canvas.SelectedFont()), clipDepth_(canvas.ClipDepth()) {
        painter_.save();
        painter_.setClipping(false);
        canvas_.ClearVisibleRows();
    }
    ~BandScope() {
        canvas_.UnwindClips(clipDepth_);
        painter_.restore();
        canvas_.selectFont(font_);
    }
    BandScope(const BandScope&) = delete;
    BandScope& operator=(const BandScope&) = delete;

private:
    QPainter& painter_;
    TPrinterCanvas& canvas_;
    FontDescription font_;
    int clipDepth_;
};

}  // namespace

PrinterPageSink::PrinterPageSink(QPrinter& printer, const PrintEvents& events)
    : printer_(printer), events_(events) {}

void PrinterPageSink::NameJob(const std::string& title, PageEncoding encoding) {
    printer_.JobTitle = title;
    printer_.JobTitleEncoding = encoding;
}

PaperMeasures PrinterPageSink::Measures() {
    paper_ = printer_.Measures();
    return paper_;
}

Canvas& PrinterPageSink::LayoutCanvas() { return printer_.Canvas(); }

Canvas& PrinterPageSink::AdvanceCanvas() { return advanceCanvas_; }

void PrinterPageSink::StartJob() { printer_.StartJob(); }

Canvas& PrinterPageSink::BeginPage(const Rect& area, const PrintGeometry& geometry) {
    QPainter& painter = printer_.Painter();
    TPrinterCanvas& canvas = printer_.Canvas();
    painter.setClipping(false);
    mapPage(painter, paper_, area.left, area.top, geometry.leftPosition, geometry.topPosition);
    clipToPrintedArea(painter, geometry.deviceClip);
    canvas.SetVisibleRows(area.top, area.bottom);
    return canvas;
}

bool PrinterPageSink::DrawBands(int numPage, const PrintGeometry& geometry) {
    bool stop = false;
    if (!events_.OnPrintHeader && !events_.OnPrintFooter) return stop;
    QPainter& painter = printer_.Painter();
    TPrinterCanvas& canvas = printer_.Canvas();
    BandScope band(painter, canvas);
    if (events_.OnPrintHeader) {
        mapPage(painter, paper_, 0, 0, 0, 0);
        events_.OnPrintHeader(canvas, numPage, geometry.pageWidth, geometry.top, stop);
    }
    if (events_.OnPrintFooter) {
        mapPage(painter, paper_, 0, 0, 0, geometry.topPosition + geometry.printedHeight);
        events_.OnPrintFooter(canvas, numPage, geometry.pageWidth,
                              geometry.pageHeight - geometry.top - geometry.printedHeightScreen, stop);
    }
    return stop;
}

void PrinterPageSink::NextPage() { printer_.NextPage(); }

void PrinterPageSink::FinishJob() { printer_.FinishJob(); }

}  // namespace tarnivel
