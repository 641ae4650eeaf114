#pragma once

#include <functional>

#include "html/viewer/core/print/print_outcome.h"

class QPrinter;

namespace tarnivel {

class Canvas;
class ViewerCore;

// The header and footer hooks of a printed page: the canvas of the page with its origin at the
// top-left of the header (or footer) band, the page number, the band's width and height in
// screen pixels, and a flag the hook sets to stop after this page.
using TPrintBandEvent = std::function<void(Canvas& canvas, int numPage, int w, int h, bool& stopPrinting)>;

struct PrintEvents {
    TPrintBandEvent OnPrintHeader;
    TPrintBandEvent OnPrintFooter;
};

// Prints pages first to last (counted from 1) of the viewer's document on printer, within the
// viewer's print margins, as PaginateDocument pages it; nothing of the pages before first
// reaches the printer, and a range that lies beyond the end prints nothing at all. Raises
// EPrinter (see printer_error.h); a job already started is ended first.
PrintOutcome PrintViewerDocument(ViewerCore& core, QPrinter& printer, int first, int last,
                                 const PrintEvents& events = {});

}  // namespace tarnivel
