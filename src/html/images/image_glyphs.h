#pragma once

#include "platform/canvas.h"
#include "platform/pixel_image.h"

namespace tarnivel {

// The 16 x 16 pictures built into the program, made once for the process and shared by all
// viewers (also by documents on other threads):
// - DefaultImage: a small framed landscape, drawn for every image while images are not shown;
// - ErrorImage: a yellow badge with a black exclamation mark and a grey outline, drawn for an
//   image whose picture could not be had. Its three-pixel rounded corners are transparent
//   (alpha 0);
// - ErrorImageMask: white where ErrorImage is transparent, black elsewhere.
const PixelImage& DefaultImage();
const PixelImage& ErrorImage();
const PixelImage& ErrorImageMask();

// Draw the glyphs at their natural size with their top left at (x, y).
void DrawDefaultImage(Canvas& canvas, int x, int y);
void DrawErrorImage(Canvas& canvas, int x, int y);

}  // namespace tarnivel
