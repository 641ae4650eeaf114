#pragma once

#include <vector>

#include "html/viewer/core/print/print_geometry.h"

namespace tarnivel {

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

}  // namespace tarnivel
