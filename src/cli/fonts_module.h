#pragma once

#include <string>

#include "platform/measuring_fonts.h"

namespace tarnivel {

// The platform's fonts from their library, which the program loads only when a page needs them:
// loading it and the libraries it needs costs more than converting a small page. The library
// is looked for beside the program as installed, then as built; null with `error` set when it
// cannot be loaded.
MeasuringFonts* LoadFontsModule(std::string& error);

}  // namespace tarnivel
