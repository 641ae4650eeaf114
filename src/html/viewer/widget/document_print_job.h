#pragma once

#include <functional>
#include <vector>

#include "html/viewer/widget/print_geometry.h"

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

// One page that went to the printer: its number in the document and the band of the document
// (in document pixels, bottom exclusive) it shows.
struct PrintedPage {
    int numPage = 0;
    int top = 0;
    int bottom = 0;
};

struct PrintOutcome {
    std::vector<PrintedPage> pages;
    // The first page asked for lies beyond the document's end: no job reached the printer.
    bool cancelled = false;
    // The number of the last page laid out (0 when nothing was done).
    int lastPage = 0;
    PrintGeometry geometry;
};

// Prints pages first to last (counted from 1) of the viewer's document on printer, within the
// viewer's print margins. A copy of the document is laid out at the printed width on a white
// page; pages before first are laid out too, so the breaks are those of a whole print, but
// nothing of them reaches the printer. The job starts with the first page printed, so a range
// that lies beyond the end prints nothing at all. Nothing happens while the viewer is busy or
// has no document. Raises EPrinter (see printer_error.h); a job already started is ended first.
PrintOutcome PrintViewerDocument(ViewerCore& core, QPrinter& printer, int first, int last,
                                 const PrintEvents& events = {});

}  // namespace tarnivel
