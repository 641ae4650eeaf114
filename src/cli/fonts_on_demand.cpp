/*
 * Keeps a small state shared under one mutex: Idle, then Asked, then Ready or Failed. Workers call
 * Get, which turns Idle into Asked and waits. Serve, on the main thread, answers Asked by loading
 * and starting the fonts, and returns once every worker has called WorkerFinished. Ready and
 * Failed are final, so the fonts load at most once.
 */
#include "cli/fonts_on_demand.h"

namespace tarnivel {

void FontsOnDemand::StartLocked() {
    // A missing loader counts as a failure.
    MeasuringFonts* fonts = fonts_.Load ? fonts_.Load(error_) : nullptr;
    if (!fonts) {
        if (error_.empty()) error_ = "no fonts to measure with";
        state_ = State::Failed;
        return;
    }
    fonts->start(quiet_, fonts_.StoreDirectory);
    startedFonts_ = fonts;
    state_ = State::Ready;
}

void FontsOnDemand::StartNow() {
    std::lock_guard lock(mutex_);
    if (state_ == State::Idle || state_ == State::Asked) StartLocked();
    changed_.notify_all();
}

MeasuringFonts* FontsOnDemand::Get() {
    std::unique_lock lock(mutex_);
    if (state_ == State::Idle) {
        state_ = State::Asked;
        changed_.notify_all();
    }
    changed_.wait(lock, [&] { return state_ == State::Ready || state_ == State::Failed; });
    return state_ == State::Ready ? startedFonts_ : nullptr;
}

void FontsOnDemand::Serve(std::size_t workers) {
    std::unique_lock lock(mutex_);
    for (;;) {
        // With `workers` at 0 this returns at once unless a request is already waiting.
        changed_.wait(lock, [&] { return state_ == State::Asked || finished_ >= workers; });
        if (state_ == State::Asked) {
            StartLocked();
            changed_.notify_all();
            continue;
        }
        return;
    }
}

void FontsOnDemand::WorkerFinished() {
    std::lock_guard lock(mutex_);
    ++finished_;
    changed_.notify_all();
}

}  // namespace tarnivel
