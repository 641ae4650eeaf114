#pragma once

#include <string_view>

#include "platform/colour.h"

namespace tarnivel {

// A colour name (BLACK, NAVY, ...) or a hexadecimal 0xRRGGBB with an optional '#', as
// 0x00BBGGRR. False for an empty or unreadable text; the caller then keeps its colour.
// The palette-relative flag is the caller's to add.
bool ParseColor(std::string_view text, TColor& colour);

}  // namespace tarnivel
