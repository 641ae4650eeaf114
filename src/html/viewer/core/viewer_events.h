#pragma once

#include <string>

namespace tarnivel {

class ChildControlHost;

// What the core asks of the window around it. The defaults are a core with no window: nothing
// to paint, no cursor, errors unseen, windowless form controls, and submissions that wait until
// someone calls DeliverPostedSubmissions.
class ViewerEvents {
public:
    virtual ~ViewerEvents() = default;

    // The view must be painted again.
    virtual void RepaintRequested() {}
    // Show (true) or restore (false) the hourglass around long work.
    virtual void WaitCursorShown(bool /*shown*/) {}
    // A submission waits: call DeliverPostedSubmissions once the current event is handled.
    virtual void SubmissionPosted() {}
    // A section of the document was dropped because it could not be laid out.
    virtual void ShowError(const std::string& /*message*/) {}
    // The surface the document's form controls make their windows on.
    virtual ChildControlHost* ControlSurface() { return nullptr; }
};

}  // namespace tarnivel
