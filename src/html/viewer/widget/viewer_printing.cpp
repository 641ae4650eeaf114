/*
 * Prints the viewer's document on printer_ when one is set, or else on a high-resolution QPrinter
 * that is made on first use and kept. Header and footer hooks are passed on only when set, wrapped
 * so that they receive this viewer.
 */
#include "html/viewer/widget/html_viewer.h"

namespace tarnivel {

QPrinter& THTMLViewer::Printer() {
    if (printer_) return *printer_;
    if (!ownPrinter_) ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *ownPrinter_;
}

PrintOutcome THTMLViewer::PrintDocument(int first, int last) {
    PrintEvents events;
    // The hooks see this viewer as the sender.
    if (OnPrintHeader)
        events.OnPrintHeader = [this](Canvas& canvas, int numPage, int w, int h, bool& stop) {
            OnPrintHeader(*this, canvas, numPage, w, h, stop);
        };
    if (OnPrintFooter)
        events.OnPrintFooter = [this](Canvas& canvas, int numPage, int w, int h, bool& stop) {
            OnPrintFooter(*this, canvas, numPage, w, h, stop);
        };
    return PrintViewerDocument(core(), Printer(), first, last, events);
}

}  // namespace tarnivel
