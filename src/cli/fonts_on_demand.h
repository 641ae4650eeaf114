#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

#include "platform/measuring_fonts.h"

namespace tarnivel {

// How a conversion reaches fonts: advances kept from earlier runs, and the platform's fonts.
struct ConvertFonts {
    // Where measured advances are kept between runs; empty keeps none, and every page is
    // measured with the platform's fonts.
    std::string StoreDirectory;
    // Loads the platform's fonts; null with `error` set when they cannot be loaded.
    std::function<MeasuringFonts*(std::string& error)> Load;
};

// The platform's fonts, loaded and started on the main thread when a worker first needs them:
// they want the main thread, and a batch whose fonts are all known never loads them.
class FontsOnDemand {
public:
    FontsOnDemand(const ConvertFonts& fonts, bool quiet) : fonts_(fonts), quiet_(quiet) {}

    // On the main thread: loads and starts the fonts now.
    void StartNow();
    // On a worker: the started fonts, waiting for the main thread to start them if need be;
    // null when they cannot be loaded (Error() says why).
    MeasuringFonts* Get();
    // On the main thread: starts the fonts whenever a worker asks, until `workers` workers have
    // called WorkerFinished().
    void Serve(std::size_t workers);
    void WorkerFinished();

    // The fonts, when they were started.
    MeasuringFonts* Started() const { return state_ == State::Ready ? startedFonts_ : nullptr; }
    const std::string& Error() const { return error_; }

private:
    enum class State { Idle, Asked, Ready, Failed };
    void StartLocked();

    const ConvertFonts& fonts_;
    bool quiet_;
    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Idle;
    MeasuringFonts* startedFonts_ = nullptr;
    std::string error_;
    std::size_t finished_ = 0;
};

}  // namespace tarnivel
