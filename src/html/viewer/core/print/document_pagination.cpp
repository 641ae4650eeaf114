/*
 * Drives a print through a PageSink. PaginateDocument turns away a busy viewer or an empty
 * document. Otherwise Pagination copies the document and fixes the page geometry from the sink's
 * paper and the viewer's margins. It then loops page by page, drawing one band of the laid-out
 * copy each time and moving y to where that drawing ended. The job starts lazily with the first
 * printed page and, once started, is finished on every exit.
 */
#include "html/viewer/core/print/document_pagination.h"

#include "html/viewer/core/print/printer_error.h"
#include "html/viewer/core/print/printing_copy.h"
#include "html/viewer/core/viewer_core.h"

namespace tarnivel {

namespace {

class Pagination {
public:
    // The geometry is computed once here from the sink's measures, and every page in Run uses that
    // same value.
    Pagination(ViewerCore& core, PageSink& sink) : copy_(core.Document()), sink_(sink) {
        const PrintMargins margins{core.PrintMarginLeft, core.PrintMarginRight, core.PrintMarginTop,
                                   core.PrintMarginBottom};
        geometry_ = ComputePrintGeometry(sink_.Measures(), margins);
    }

    PrintOutcome Run(int first, int last) {
        PrintOutcome outcome;
        outcome.geometry = geometry_;
        // Checked before any sink call. With a zero printed height the step at the loop's end
        // would add nothing, and y would never reach the document's end.
        if (!geometry_.HasRoom()) throw EPrinter(NoRoomToPrintMessage);
        const int documentHeight = copy_.LayOut(sink_.LayoutCanvas(), geometry_.layoutWidth);

        int numPage = 1;
        try {
            bool stop = false;
            int y = 0;
            // y is the top of the current band in document pixels. For example, with
            // printedHeightScreen 900 and drawings that end at 850 and then 1700, the bands are
            // 0–850 and 850–1700.
            while (numPage <= last && !stop) {
                const Rect area{geometry_.left, y, geometry_.left + geometry_.layoutWidth,
                                y + geometry_.printedHeightScreen};
                int next = 0;
                if (numPage < first) {
                    // Laid out only: same breaks, nothing on paper.
                    next = copy_.DrawPage(sink_.AdvanceCanvas(), area, geometry_.layoutWidth, geometry_.left);
                } else {
                    if (!started_) {
                        sink_.StartJob();
                        started_ = true;
                    }
                    next = copy_.DrawPage(sink_.BeginPage(area, geometry_), area, geometry_.layoutWidth,
                                          geometry_.left);
                    stop = sink_.DrawBands(numPage, geometry_);
                }
                // Every page moves on, whatever the document's breaks say.
                if (next <= y) next = y + geometry_.printedHeightScreen;
                if (numPage >= first) outcome.pages.push_back({numPage, y, next});
                y = next;
                if (y >= documentHeight) stop = true;
                // NextPage only runs between printed pages: never before the first one, where no
                // job exists, and never after the last or final page, so the job does not end on
                // an empty page.
                if (!stop && first <= numPage && numPage < last) sink_.NextPage();
                ++numPage;
            }
        } catch (...) {
            // A started job is ended before the exception goes on, so the sink is never left in
            // the middle of a job.
            if (started_) sink_.FinishJob();
            throw;
        }
        if (started_)
            sink_.FinishJob();
        else
            outcome.cancelled = true;
        // numPage was incremented once more after the final page.
        outcome.lastPage = numPage - 1;
        return outcome;
    }

private:
    PrintingCopy copy_;
    PageSink& sink_;
    PrintGeometry geometry_;
    // Set by the first StartJob; decides whether FinishJob runs, both on success and on an
    // exception.
    bool started_ = false;
};

}  // namespace

PrintOutcome PaginateDocument(ViewerCore& core, PageSink& sink, int first, int last) {
    // Returns an empty outcome with lastPage 0 and cancelled false, which a caller can tell apart
    // from a cancelled range.
    if (core.Busy() || core.Document().Sections.empty()) return {};
    Pagination pagination(core, sink);
    return pagination.Run(first, last);
}

}  // namespace tarnivel
