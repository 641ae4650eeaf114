#include "html/viewer/widget/document_print_job.h"

#include <QPainter>
#include <QPrinter>
#include <QRect>
#include <QTransform>

#include "html/document/model/section_list.h"
#include "html/viewer/core/viewer_core.h"
#include "html/viewer/widget/printer_canvas.h"
#include "html/viewer/widget/printer_error.h"
#include "html/viewer/widget/viewer_printer.h"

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

class DocumentPrintJob {
public:
    DocumentPrintJob(ViewerCore& core, QPrinter& printer, const PrintEvents& events)
        : core_(core), printer_(printer), events_(events) {}

    PrintOutcome Run(int first, int last) {
        PrintOutcome outcome;
        MakePrintingCopy();
        int numPage = 1;
        if (!core_.PageTitle().empty()) {
            printer_.JobTitle = core_.PageTitle();
            printer_.JobTitleEncoding = core_.Document().Encoding;
        }
        paper_ = printer_.Measures();
        const PrintMargins margins{core_.PrintMarginLeft, core_.PrintMarginRight, core_.PrintMarginTop,
                                   core_.PrintMarginBottom};
        geometry_ = ComputePrintGeometry(paper_, margins);
        outcome.geometry = geometry_;
        if (!geometry_.HasRoom()) throw EPrinter(NoRoomToPrintMessage);

        int widest = 0;
        int counter = 0;
        const int documentHeight = copy_.LayOut(printer_.Canvas(), 0, geometry_.layoutWidth, widest, counter);

        try {
            bool stop = false;
            int y = 0;
            while (numPage <= last && !stop) {
                const Rect area{geometry_.left, y, geometry_.left + geometry_.layoutWidth,
                                y + geometry_.printedHeightScreen};
                if (numPage < first) {
                    // Laid out only: same breaks, nothing on paper (not even hidden under the clip).
                    copy_.Draw(advanceCanvas_, area, geometry_.layoutWidth, geometry_.left, 0);
                } else {
                    if (!printer_.Printing()) printer_.StartJob();
                    stop = PrintPage(area, numPage);
                }
                int next = copy_.View().PageLimitY;
                // Every page moves on, whatever the document's breaks say.
                if (next <= y) next = y + geometry_.printedHeightScreen;
                if (numPage >= first) outcome.pages.push_back({numPage, y, next});
                y = next;
                if (y >= documentHeight) stop = true;
                if (!stop && first <= numPage && numPage < last) printer_.NextPage();
                ++numPage;
            }
        } catch (...) {
            if (printer_.Printing()) printer_.FinishJob();
            throw;
        }
        if (printer_.Printing())
            printer_.FinishJob();
        else
            outcome.cancelled = true;
        outcome.lastPage = numPage - 1;
        return outcome;
    }

private:
    void MakePrintingCopy() {
        copy_.CloneInto(core_.Document());
        copy_.View().ScrollTop = 0;
        copy_.View().IsPrintCopy = true;
        copy_.BackColor = clWhite;
    }

    // Draws one page and its header and footer; true when a hook asks to stop.
    bool PrintPage(const Rect& area, int numPage) {
        QPainter& painter = printer_.Painter();
        TPrinterCanvas& canvas = printer_.Canvas();
        painter.setClipping(false);
        mapPage(painter, paper_, area.left, area.top, geometry_.leftPosition, geometry_.topPosition);
        clipToPrintedArea(painter, geometry_.deviceClip);
        canvas.SetVisibleRows(area.top, area.bottom);
        copy_.Draw(canvas, area, geometry_.layoutWidth, geometry_.left, 0);

        bool stop = false;
        if (!events_.OnPrintHeader && !events_.OnPrintFooter) return stop;
        BandScope band(painter, canvas);
        if (events_.OnPrintHeader) {
            mapPage(painter, paper_, 0, 0, 0, 0);
            events_.OnPrintHeader(canvas, numPage, geometry_.pageWidth, geometry_.top, stop);
        }
        if (events_.OnPrintFooter) {
            mapPage(painter, paper_, 0, 0, 0, geometry_.topPosition + geometry_.printedHeight);
            events_.OnPrintFooter(canvas, numPage, geometry_.pageWidth,
                                  geometry_.pageHeight - geometry_.top - geometry_.printedHeightScreen, stop);
        }
        return stop;
    }

    ViewerCore& core_;
    TvwPrinter printer_;
    const PrintEvents& events_;
    TSectionList copy_;
    TPrinterCanvas advanceCanvas_;
    PaperMeasures paper_;
    PrintGeometry geometry_;
};

}  // namespace

PrintOutcome PrintViewerDocument(ViewerCore& core, QPrinter& printer, int first, int last,
                                 const PrintEvents& events) {
    if (core.Busy() || core.Document().Sections.empty()) return {};
    DocumentPrintJob job(core, printer, events);
    return job.Run(first, last);
}

}  // namespace tarnivel
