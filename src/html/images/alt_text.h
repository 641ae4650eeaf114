#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace tarnivel {

// Draws `text` word-wrapped in the selected font inside left..right and top..bottom: words go
// on a line while they fit, lines advance by the height of "A", and a line that would pass the
// bottom is not drawn. Each line is clipped to the rectangle.
void DrawAltText(Canvas& canvas, int left, int top, std::string_view text, int bottom, int right);

}  // namespace tarnivel
