/*
 * Prints a page range of the viewer's document. PaginateDocument produces the pages, and a printer
 * sink built from the printer and band hooks receives them, with the job named after the page
 * title when there is one.
 */
#include "html/viewer/widget/document_print_job.h"

#include "html/viewer/core/print/document_pagination.h"
#include "html/viewer/core/viewer_core.h"
#include "html/viewer/widget/printer_page_sink.h"

namespace tarnivel {

PrintOutcome PrintViewerDocument(ViewerCore& core, QPrinter& printer, int first, int last,
                                 const PrintEvents& events) {
    PrinterPageSink sink(printer, events);
    if (!core.PageTitle().empty()) sink.NameJob(core.PageTitle(), core.Document().Encoding);
    return PaginateDocument(core, sink, first, last);
}

}  // namespace tarnivel
