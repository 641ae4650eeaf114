#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace tarnivel {

// Pieces of the pictures controls draw of themselves where no windows exist (printing).

// A white box of width x height at (x, y) with a 2-pixel edge: sunken (shadow above and left,
// silver below and right) or raised (the reverse).
void DrawControlBox(Canvas& canvas, int x, int y, int width, int height, bool sunken);

// The rim of a round radio button inside the 14 x 14 square at (x, y): the upper-left half in
// the shadow colour, the lower-right half in silver.
void DrawRadioRim(Canvas& canvas, int x, int y);

// Text whose top is at `top`, clipped to `clip`, drawn transparent.
void DrawTextClipped(Canvas& canvas, const Rect& clip, int x, int top, int ascent, std::string_view text);

}  // namespace tarnivel
