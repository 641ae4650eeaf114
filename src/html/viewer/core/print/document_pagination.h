#pragma once

#include "html/viewer/core/print/page_sink.h"
#include "html/viewer/core/print/print_outcome.h"

namespace tarnivel {

class ViewerCore;

// Sends pages first to last (counted from 1) of the viewer's document to sink, within the
// viewer's print margins. A copy of the document is laid out at the printed width; pages before
// first are laid out and drawn too, on the sink's advance canvas, so the breaks are those of a
// whole print. Each page ends where the drawing found its end, and moves on by at least the
// printed height; the print stops at the document's end, at last, or when a band asks to. The
// job starts with the first page printed, so a range beyond the end starts none and comes back
// cancelled. Nothing happens while the viewer is busy or has no document. Raises EPrinter when
// the margins leave no room; whatever the sink raises goes through, a job it started ended first.
PrintOutcome PaginateDocument(ViewerCore& core, PageSink& sink, int first, int last);

}  // namespace tarnivel
