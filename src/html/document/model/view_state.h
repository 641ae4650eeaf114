#pragma once

namespace tarnivel {

class SelTextCount;

// How a document is being viewed, as opposed to what it holds: where the view is scrolled to,
// what is selected, and, on a printing copy, where the page being printed ends. Sections read it
// while they draw and copy; the viewer that shows the document owns it.
struct ViewState {
    int ScrollTop = 0;
    // Set when ScrollTop changes; the next drawing moves the form controls and clears it.
    bool ScrollMoved = false;
    int SelFrom = 0;
    int SelTo = 0;  // just after the selection; none when SelFrom >= SelTo
    bool IsPrintCopy = false;
    // While printing: Y where the current page must end.
    int PageLimitY = 0;
    // The collector of the copy or count in progress; sections add their text to it.
    SelTextCount* ActiveCollector = nullptr;
};

}  // namespace tarnivel
