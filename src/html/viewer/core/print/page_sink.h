#pragma once

#include "html/viewer/core/print/print_geometry.h"
#include "platform/geometry.h"

namespace tarnivel {

class Canvas;

// Where the pages of a print go: a printer, or a test that records them. The pagination calls,
// in this order: Measures, LayoutCanvas; then for every page before the first printed,
// AdvanceCanvas; with the first page printed StartJob; for every printed page BeginPage, then
// DrawBands, then NextPage unless it was the last; FinishJob once a job was started, also when
// any of these raised.
class PageSink {
public:
    virtual ~PageSink() = default;

    // The paper, in printer pixels; the print margins are measured on it.
    virtual PaperMeasures Measures() = 0;
    // The canvas the printing copy is laid out on before any job runs: it measures as the pages
    // are drawn.
    virtual Canvas& LayoutCanvas() = 0;
    // Measures as the pages do and draws nothing: the pages before the first printed one are
    // drawn on it, so that their breaks are those of a whole print.
    virtual Canvas& AdvanceCanvas() = 0;

    // Starts the job and its first page.
    virtual void StartJob() = 0;
    // Readies the current page to show the document's band `area` (document pixels) in the
    // printed area, and gives the canvas to draw it on.
    virtual Canvas& BeginPage(const Rect& area, const PrintGeometry& geometry) = 0;
    // Draws the header and footer of the page just drawn; true when one asks to stop after it.
    virtual bool DrawBands(int numPage, const PrintGeometry& geometry) = 0;
    // Ends the page and starts the next.
    virtual void NextPage() = 0;
    virtual void FinishJob() = 0;
};

}  // namespace tarnivel
