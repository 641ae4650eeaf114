// The screen colour class and the shared palette of 256-colour screens.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/display_colours.h"
#include "platform/qt/qt_canvas.h"
#include "qt_test.h"

namespace tarnivel::testing {
namespace {

// Packs the channels as 0xRRGGBB with blue in the low byte, the form Rgb returns in these checks;
// for example rgbOf(55, 55, 115) is 0x373773.
constexpr std::uint32_t rgbOf(int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

TEST(ColourBits, FollowTheScreenDepth) {
    struct Case {
        int depth;
        int bits;
    };
    // The pairs pin where the thresholds fall: depths up to 4 give 4 bits, 5 through 15 give 8,
    // and 16 and above give 24.
    for (const Case& c : {Case{1, 4}, Case{4, 4}, Case{5, 8}, Case{8, 8}, Case{15, 8}, Case{16, 24}, Case{24, 24},
                          Case{32, 24}})
        EXPECT_EQ(ColourBitsForDepth(c.depth), c.bits) << c.depth;
}

TEST(ColourBits, OnlyFourAndEightSimulateAPoorerScreen) {
    EXPECT_EQ(ColourBitsFromSetting("4"), 4);
    EXPECT_EQ(ColourBitsFromSetting("8"), 8);
    // Only the exact strings "4" and "8" yield a value; a trailing space, other numbers, empty
    // text and a null pointer all give an empty result.
    for (const char* other : {"", "24", "16", "8 ", "x"}) EXPECT_FALSE(ColourBitsFromSetting(other)) << other;
    EXPECT_FALSE(ColourBitsFromSetting(nullptr));
}

TEST(SharedPaletteCreation, NoneOnA16BitScreenOneOnA15BitScreen) {
    // A 16-bit screen maps to 24 colour bits and gets no palette, while a 15-bit screen maps to 8
    // bits and gets one.
    const DisplayColours sixteen = DisplayColours::For(16, nullptr);
    EXPECT_EQ(sixteen.ColourBits, 24);
    EXPECT_EQ(sixteen.Palette, nullptr);
    const DisplayColours fifteen = DisplayColours::For(15, nullptr);
    EXPECT_EQ(fifteen.ColourBits, 8);
    EXPECT_NE(fifteen.Palette, nullptr);
    // The setting overrides the screen depth: "8" forces a palette even on a 32-bit screen, while
    // "4" lowers the bits to 4 but creates no palette.
    EXPECT_NE(DisplayColours::For(32, "8").Palette, nullptr);
    EXPECT_EQ(DisplayColours::For(32, "4").Palette, nullptr);
    EXPECT_EQ(DisplayColours::For(32, "4").ColourBits, 4);
}

TEST(SharedPaletteEntries, SystemColoursCubeAndGreyRampInTheirPlaces) {
    const SharedPalette palette;
    EXPECT_EQ(palette.Rgb(0), rgbOf(0, 0, 0));
    EXPECT_EQ(palette.Rgb(7), rgbOf(192, 192, 192));
    // Cube: red outermost, blue innermost, no zero level, no white.
    EXPECT_EQ(palette.Rgb(10), rgbOf(55, 55, 55));
    EXPECT_EQ(palette.Rgb(11), rgbOf(55, 55, 115));
    EXPECT_EQ(palette.Rgb(16), rgbOf(55, 115, 55));
    EXPECT_EQ(palette.Rgb(10 + 36), rgbOf(115, 55, 55));
    EXPECT_EQ(palette.Rgb(224), rgbOf(255, 255, 235));
    // The grey ramp fills 225 to 248 in steps of 5 from 135; for example i = 13 is index 238 with
    // grey 200.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(palette.Rgb(225 + i), rgbOf(135 + 5 * i, 135 + 5 * i, 135 + 5 * i)) << i;
    EXPECT_EQ(palette.Rgb(249), rgbOf(255, 0, 0));
    EXPECT_EQ(palette.Rgb(255), rgbOf(255, 255, 255));
    int whites = 0;
    // Counts exact white over all Size entries, so only index 255 may hold it.
    for (int i = 0; i < SharedPalette::Size; ++i) whites += palette.Rgb(i) == rgbOf(255, 255, 255);
    EXPECT_EQ(whites, 1);
}

TEST(SharedPaletteNearest, GreyTwoHundredIsItsRampEntry) {
    const SharedPalette palette;
    EXPECT_EQ(palette.NearestIndex(200, 200, 200), 238);
    // A slightly uneven grey, off by one on red and green, still lands on ramp entry 238.
    EXPECT_EQ(palette.NearestIndex(201, 199, 200), 238);
    EXPECT_EQ(palette.NearestColour(rgb(200, 200, 200)), rgb(200, 200, 200));
    // The alpha byte 0x80 passes through unchanged; only the RGB part is replaced, here by
    // 0xC8C8C8, which is grey 200.
    EXPECT_EQ(palette.NearestArgb(0x80C8C8C8u), 0x80C8C8C8u);
    // A near-pure red picks index 249 rather than a cube entry.
    EXPECT_EQ(palette.NearestIndex(250, 10, 5), 249);
    PaletteReducer reducer(palette);
    EXPECT_EQ(reducer.Reduce(0xFFC9C7C8u), 0xFFC8C8C8u);
    // Reducing the same colour a second time must give the same answer as the first time.
    EXPECT_EQ(reducer.Reduce(0xFFC9C7C8u), 0xFFC8C8C8u);
    // Fully transparent black stays exactly zero.
    EXPECT_EQ(reducer.Reduce(0x00000000u), 0x00000000u);
}

class PaletteCanvasTest : public QtTest {};

// On a palette screen what the canvas draws, colours and pictures, is the palette's.
TEST_F(PaletteCanvasTest, DrawsGreyTwoHundredWithItsRampEntry) {
    const SharedPalette palette;
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        // The palette is set before any drawing, so both the fill and the picture are reduced
        // through it.
        canvas.setPalette(&palette);
        canvas.fillRect({0, 0, 10, 10}, rgb(201, 199, 200));
        PixelImage picture(2, 2, 0xFFCAC6C8u);  // 202, 198, 200
        canvas.drawImage({10, 0, 20, 10}, picture);
    }
    // Both halves come out as grey 200: the fill (201, 199, 200) and the picture (202, 198, 200)
    // both map to ramp entry 238.
    EXPECT_EQ(image.pixel(5, 5), 0xFFC8C8C8u);
    EXPECT_EQ(image.pixel(15, 5), 0xFFC8C8C8u);

    // Without a palette the colours are kept.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        // With a null palette, the canvas passes colours straight through.
        canvas.setPalette(nullptr);
        canvas.fillRect({0, 0, 10, 10}, rgb(201, 199, 200));
    }
    EXPECT_EQ(image.pixel(5, 5), 0xFFC9C7C8u);
}

}  // namespace
}  // namespace tarnivel::testing
