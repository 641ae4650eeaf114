#pragma once

#include "platform/canvas.h"

namespace tarnivel {

// The 16 x 16 pictures drawn in place of an image: DefaultImage while images are not shown,
// ErrorImage for an image whose picture could not be had. The corners of ErrorImage are
// transparent.
void DrawDefaultImage(Canvas& canvas, int x, int y);
void DrawErrorImage(Canvas& canvas, int x, int y);

}  // namespace tarnivel
