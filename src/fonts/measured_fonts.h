#pragma once

#include <memory>

#include "fonts/measured_font.h"
#include "platform/font.h"

namespace tarnivel::fonts {

// The font a description stands for at a resolution, made once for the process and shared by
// every thread and canvas: colour, character set, underline and strike-out leave the glyphs as
// they are and share a font.
std::shared_ptr<MeasuredFont> measuredFontFor(const FontDescription& font, int pixelsPerInch);

}  // namespace tarnivel::fonts
