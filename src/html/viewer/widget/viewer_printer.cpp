/*
 * Wraps a QPrinter for one print job. EnsureInformation checks once that the printer is valid and
 * has a resolution, and Measures and Canvas rely on it. StartJob begins a QPainter on the printer
 * and makes a canvas that draws with it. NextPage and FinishJob first unwind that canvas's clips,
 * then start a new page or end the painter. NextPage, FinishJob, CancelJob and Painter throw when
 * no job is running.
 */
#include "html/viewer/widget/viewer_printer.h"

#include <QPrinter>
#include <QRect>

#include "html/viewer/core/print/printer_error.h"
#include "platform/qt/page_text.h"
#include "text/page_encoding.h"

namespace tarnivel {

TvwPrinter::TvwPrinter(QPrinter& printer) : printer_(printer) {}

TvwPrinter::~TvwPrinter() {
    // A running job is ended before the painter is destroyed. canvas_ was made with a reference to
    // painter_ and is released first.
    if (jobActive_) FinishJob();
    canvas_.reset();
}

void TvwPrinter::EnsureInformation() {
    // Checked only once: after the first success the state stays at Information or Device, and the
    // printer is not asked again.
    if (state_ != HandleState::None) return;
    if (!printer_.isValid() || printer_.logicalDpiX() <= 0 || printer_.logicalDpiY() <= 0)
        throw EPrinter(PrinterNotValidMessage);
    state_ = HandleState::Information;
}

QString TvwPrinter::TitleForJob() const {
    // Never cut inside a character.
    std::size_t length = 0;
    while (length < JobTitle.size()) {
        const std::size_t step = characterLength(JobTitle, length, JobTitleEncoding);
        // A character whose bytes would go past MaxJobTitle is left out whole. For example, at 30
        // bytes a 2-byte character would make 32, so the title stops at 30.
        if (length + step > MaxJobTitle) break;
        length += step;
    }
    return decodePageText(std::string_view(JobTitle).substr(0, length), JobTitleEncoding);
}

void TvwPrinter::StartJob() {
    // Also refuses a QPrinter that another painter is already painting on.
    if (jobActive_ || printer_.paintingActive()) throw EPrinter(PrintingInProgressMessage);
    EnsureInformation();
    printer_.setDocName(TitleForJob());
    // Beginning to paint creates the device, starts the document and its first page.
    if (!painter_.begin(&printer_)) throw EPrinter(PrinterNotValidMessage);
    state_ = HandleState::Device;
    // Replaces any measuring-only canvas from Canvas() with one that draws through the painter.
    canvas_ = std::make_unique<TPrinterCanvas>(*this, painter_);
    jobActive_ = true;
    jobCancelled_ = false;
    jobPageNumber_ = 1;
}

void TvwPrinter::FinishJob() {
    if (!jobActive_) throw EPrinter(NotPrintingMessage);
    // The canvas's clips are unwound before the painter ends, as they are before each new page.
    if (canvas_) canvas_->UnwindClips(0);
    // Ending the painter ends the page and the document; after an abort it only lets go.
    painter_.end();
    state_ = HandleState::Information;
    jobActive_ = false;
    jobCancelled_ = false;
    jobPageNumber_ = 0;
}

void TvwPrinter::CancelJob() {
    if (!jobActive_) throw EPrinter(NotPrintingMessage);
    printer_.abort();
    jobCancelled_ = true;
    FinishJob();
}

void TvwPrinter::NextPage() {
    if (!jobActive_) throw EPrinter(NotPrintingMessage);
    if (canvas_) canvas_->UnwindClips(0);
    // jobPageNumber_ counts pages from 1, set at StartJob.
    printer_.newPage();
    ++jobPageNumber_;
}

TPrinterCanvas& TvwPrinter::Canvas() {
    if (!canvas_) {
        EnsureInformation();
        canvas_ = std::make_unique<TPrinterCanvas>(*this);
    }
    return *canvas_;
}

QPainter& TvwPrinter::Painter() {
    if (!jobActive_) throw EPrinter(NotPrintingMessage);
    return painter_;
}

PaperMeasures TvwPrinter::Measures() {
    EnsureInformation();
    PaperMeasures m;
    m.pixelsPerInchX = printer_.logicalDpiX();
    m.pixelsPerInchY = printer_.logicalDpiY();
    // Both rectangles are in device pixels, so the offsets are the unprintable margins. For
    // example, a page rectangle starting 50 pixels right of the paper's gives offsetX 50.
    const QRect paper = printer_.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer_.pageRect(QPrinter::DevicePixel).toRect();
    m.physicalWidth = paper.width();
    m.physicalHeight = paper.height();
    m.offsetX = page.left() - paper.left();
    m.offsetY = page.top() - paper.top();
    m.printableWidth = page.width();
    m.printableHeight = page.height();
    return m;
}

// Each call measures the printer again.
int TvwPrinter::PrintableWidth() { return Measures().printableWidth; }

int TvwPrinter::PrintableHeight() { return Measures().printableHeight; }

}  // namespace tarnivel
