/*
 * Holds a picture's own pixels and makes screen copies of them, reducing each pixel in place to a
 * shared palette when one is given.
 */
#include "html/images/dither/dib.h"

namespace tarnivel {

TDib::TDib(const PixelImage& bitmap) : pixels_(bitmap) {}

void TDib::Draw(Canvas& canvas, int x, int y, int width, int height) const {
    canvas.drawImage({x, y, x + width, y + height}, pixels_);
}

PixelImage TDib::ToDeviceBitmap(const SharedPalette* palette) const {
    PixelImage device = pixels_;
    if (palette) ReduceToPalette(device, *palette);
    return device;
}

void ReduceToPalette(PixelImage& picture, const SharedPalette& palette) {
    PaletteReducer reducer(palette);
    for (std::uint32_t& pixel : picture.pixels) pixel = reducer.Reduce(pixel);
}

// The picture is taken by value, so a caller can move one in and get it back without a copy.
PixelImage ToDisplayBitmap(PixelImage picture, const SharedPalette* palette) {
    if (palette) ReduceToPalette(picture, *palette);
    return picture;
}

}  // namespace tarnivel
