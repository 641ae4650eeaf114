#pragma once

#include <memory>
#include <string>

#include "text/page_encoding.h"

#include <QPainter>

#include "html/viewer/core/print/print_geometry.h"
#include "html/viewer/widget/printer_canvas.h"

class QPrinter;

namespace tarnivel {

// The viewer's hold on a printer for one job: it measures the paper, starts and ends the job and
// its pages, and gives the canvas to draw them on. The QPrinter is the one the user selected; it
// must outlive this object.
class TvwPrinter {
public:
    explicit TvwPrinter(QPrinter& printer);
    // A job still running is ended.
    ~TvwPrinter();
    TvwPrinter(const TvwPrinter&) = delete;
    TvwPrinter& operator=(const TvwPrinter&) = delete;

    // The document name the job gets, bytes of a page in JobTitleEncoding; cut to 31 bytes, never
    // inside a character, when the job starts.
    std::string JobTitle;
    PageEncoding JobTitleEncoding = PageEncoding::CodePage936;
    static constexpr std::size_t MaxJobTitle = 31;

    // Starts the document and its first page. Raises "Printing in progress" while the printer
    // already prints, "Printer selected is not valid" when the job cannot be started.
    void StartJob();
    // Ends the page and the document. Raises "Printer is not currently printing" without a job.
    void FinishJob();
    // Asks the printer to throw the job away, then ends it. Printers that cannot abort (a PDF
    // file) keep what was drawn.
    void CancelJob();
    // Ends the page and starts the next.
    void NextPage();

    bool Printing() const { return jobActive_; }
    bool JobCancelled() const { return jobCancelled_; }
    int JobPageNumber() const { return jobPageNumber_; }

    // The canvas of the current page; without a job it only measures. Made anew when a job
    // starts.
    TPrinterCanvas& Canvas();
    // The painter of the running job, for mapping and clipping the page.
    QPainter& Painter();

    // The printable area in printer pixels; raises "Printer selected is not valid" for a printer
    // that cannot print.
    int PrintableWidth();
    int PrintableHeight();
    PaperMeasures Measures();

private:
    enum class HandleState { None, Information, Device };
    // Makes sure the printer can be measured.
    void EnsureInformation();
    // The job's title as the printer takes it.
    QString TitleForJob() const;

    QPrinter& printer_;
    HandleState state_ = HandleState::None;
    QPainter painter_;
    std::unique_ptr<TPrinterCanvas> canvas_;
    bool jobActive_ = false;
    bool jobCancelled_ = false;
    int jobPageNumber_ = 0;
};

}  // namespace tarnivel
