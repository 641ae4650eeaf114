#pragma once

#include <memory>
#include <string>

#include "platform/canvas.h"

namespace tarnivel {

// The platform's fonts as a program without windows measures with them: started once on the
// main thread, then a measuring canvas for any thread. The command line loads them only when a
// page needs a font or character that no earlier run measured (KnownFonts).
class MeasuringFonts {
public:
    virtual ~MeasuringFonts() = default;

    // On the main thread, before any canvas is made, and again before each later batch: makes
    // what the fonts need, keeps the platform's own messages off standard error while `quiet`,
    // and keeps measured advances in `storeDirectory` for later runs (none when empty).
    virtual void start(bool quiet, const std::string& storeDirectory) = 0;
    // A canvas that measures and draws nothing, for the calling thread.
    virtual std::unique_ptr<Canvas> measuringCanvas() = 0;
    // Writes the advances measured for later runs, when no thread measures any more. False
    // when a file was due and could not be written.
    virtual bool save() = 0;
};

// A library of the platform's fonts exports this function (extern "C") under this name.
using MeasuringFontsEntry = MeasuringFonts* (*)();
constexpr const char* MeasuringFontsEntryName = "tarnivel_measuring_fonts";

}  // namespace tarnivel
