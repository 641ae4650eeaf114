// Pictures made ready for the screen: reduced to the shared palette on a palette screen only.
#include <gtest/gtest.h>

#include "html/images/dither/dib.h"
#include "support/fixed_metrics_canvas.h"

namespace tarnivel::testing {
namespace {

// Three pixels: an opaque colour close to grey, the same RGB with zero alpha, and an opaque colour
// that is only ever compared with what the palette itself returns for it.
PixelImage Sample() {
    PixelImage picture(3, 1);
    picture.setPixel(0, 0, 0xFFC9C7C8u);  // nearly grey 200
    picture.setPixel(1, 0, 0x00C9C7C8u);  // the same, transparent
    picture.setPixel(2, 0, 0xFF123456u);
    return picture;
}

TEST(DisplayBitmap, OnAPaletteScreenEveryColourIsThePalettesNearestAndAlphaStays) {
    const SharedPalette palette;
    const PixelImage shown = ToDisplayBitmap(Sample(), &palette);
    EXPECT_EQ(shown.pixel(0, 0), 0xFFC8C8C8u);
    EXPECT_EQ(shown.pixel(1, 0), 0x00C8C8C8u);
    EXPECT_EQ(shown.pixel(2, 0), palette.NearestArgb(0xFF123456u));
    // Every shown pixel must already be a palette entry: its nearest index maps back to exactly
    // the same RGB, with alpha masked off before the compare.
    for (std::uint32_t pixel : shown.pixels) {
        const int index = palette.NearestIndex((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        EXPECT_EQ(palette.Rgb(index), pixel & 0xFFFFFFu);
    }
}

TEST(DisplayBitmap, OnATrueColourScreenThePictureIsKept) {
    // Without a palette, both the free function and TDib hand back the pixels unchanged.
    EXPECT_EQ(ToDisplayBitmap(Sample(), nullptr).pixels, Sample().pixels);
    EXPECT_EQ(TDib(Sample()).ToDeviceBitmap(nullptr).pixels, Sample().pixels);
}

TEST(Dib, KeepsItsOwnPixelsAndStretchesOntoTheRectangle) {
    PixelImage source = Sample();
    const TDib dib(source);
    // Changing the source after construction must not reach the TDib, so the TDib holds its own
    // pixels.
    source.setPixel(0, 0, 0);
    EXPECT_EQ(dib.Pixels().pixel(0, 0), 0xFFC9C7C8u);
    EXPECT_EQ(dib.Width(), 3);
    const SharedPalette palette;
    EXPECT_EQ(dib.ToDeviceBitmap(&palette).pixel(0, 0), 0xFFC8C8C8u);
    FixedMetricsCanvas canvas;
    // Draw takes left, top, width, height here: 10, 20 with 30 by 40 gives the rectangle 10,20 to
    // 40,60.
    dib.Draw(canvas, 10, 20, 30, 40);
    ASSERT_EQ(canvas.images.size(), 1u);
    EXPECT_EQ(canvas.images[0], (Rect{10, 20, 40, 60}));
}

}  // namespace
}  // namespace tarnivel::testing
