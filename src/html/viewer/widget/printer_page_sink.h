#pragma once

#include "html/viewer/core/print/page_sink.h"
#include "html/viewer/widget/document_print_job.h"
#include "html/viewer/widget/printer_canvas.h"
#include "html/viewer/widget/viewer_printer.h"

namespace tarnivel {

// Pages on a QPrinter: each page maps the document's band onto the printed area and clips to it;
// the header and footer hooks draw on the page above and below it.
class PrinterPageSink : public PageSink {
public:
    // The printer and events must outlive the sink; a job still running when it goes is ended.
    PrinterPageSink(QPrinter& printer, const PrintEvents& events);

    // The document name the job gets (see TvwPrinter::JobTitle).
    void NameJob(const std::string& title, PageEncoding encoding);

    PaperMeasures Measures() override;
    Canvas& LayoutCanvas() override;
    Canvas& AdvanceCanvas() override;
    void StartJob() override;
    Canvas& BeginPage(const Rect& area, const PrintGeometry& geometry) override;
    bool DrawBands(int numPage, const PrintGeometry& geometry) override;
    void NextPage() override;
    void FinishJob() override;

private:
    TvwPrinter printer_;
    const PrintEvents& events_;
    TPrinterCanvas advanceCanvas_;
    PaperMeasures paper_;
};

}  // namespace tarnivel
