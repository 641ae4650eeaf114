#pragma once

#include "platform/canvas.h"
#include "platform/display_colours.h"
#include "platform/pixel_image.h"

namespace tarnivel {

// A picture read out at its own colours, to be drawn or turned into what the screen shows.
// On a palette screen the conversion is where colours are reduced to the shared palette.
class TDib {
   public:
    // Takes its own copy of the pixels; throws std::bad_alloc when there is no room for them.
    explicit TDib(const PixelImage& bitmap);

    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }
    const PixelImage& Pixels() const { return pixels_; }

    // Stretches the whole picture onto the rectangle.
    void Draw(Canvas& canvas, int x, int y, int width, int height) const;
    // The picture as the screen holds it: every colour reduced to the palette's nearest entry
    // when there is a palette, alpha kept; a plain copy otherwise.
    PixelImage ToDeviceBitmap(const SharedPalette* palette) const;

   private:
    PixelImage pixels_;
};

// Every colour of `picture` replaced by its nearest palette entry, alpha kept.
void ReduceToPalette(PixelImage& picture, const SharedPalette& palette);

// A decoded picture made ready for the screen: reduced to the shared palette on a palette
// screen, unchanged otherwise.
PixelImage ToDisplayBitmap(PixelImage picture, const SharedPalette* palette = ActiveSharedPalette());

}  // namespace tarnivel
