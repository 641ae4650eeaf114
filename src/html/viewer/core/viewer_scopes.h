#pragma once

#include "html/viewer/core/viewer_core.h"

namespace tarnivel {

// Raises Busy for its lifetime and puts back what was there before, also when unwinding.
class ViewerCore::BusyScope {
public:
    explicit BusyScope(ViewerCore& core) : core_(core), before_(core.busy_) { core_.SetBusy(true); }
    ~BusyScope() { core_.SetBusy(before_); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    ViewerCore& core_;
    bool before_;
};

// Shows the hourglass for its lifetime.
class ViewerCore::WaitCursorScope {
public:
    explicit WaitCursorScope(ViewerCore& core) : core_(core) {
        core_.events_->WaitCursorShown(true);
    }
    ~WaitCursorScope() {
        core_.events_->WaitCursorShown(false);
    }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;

private:
    ViewerCore& core_;
};

}  // namespace tarnivel
