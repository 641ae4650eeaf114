#pragma once

#include <string>

#include "cli/fonts_on_demand.h"
#include "platform/qt/qt_measuring_fonts.h"

namespace tarnivel {

// The platform's fonts as linked into a test program, instead of loaded from their library;
// no advances are kept between runs.
inline ConvertFonts LinkedFonts() {
    return {"", [](std::string&) -> MeasuringFonts* { return &QtMeasuringFonts::instance(); }};
}

}  // namespace tarnivel
