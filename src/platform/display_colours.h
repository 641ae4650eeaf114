#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/colour.h"

namespace tarnivel {

// The colour class of the screen pictures are prepared for: 4 (16 colours), 8 (256 colours
// through the shared palette) or 24 (true colour).
int ColourBitsForDepth(int bitsPerPixel);
// The class a TARNIVEL_COLOUR_BITS setting asks for: only 4 and 8 simulate a poorer screen;
// anything else leaves the screen's own class.
std::optional<int> ColourBitsFromSetting(const char* setting);

// The one palette every picture and drawing is reduced to on a 256-colour screen: twenty fixed
// system colours at both ends, a 6 x 6 x 6 colour cube without a zero level and a grey ramp.
class SharedPalette {
   public:
    static constexpr int Size = 256;
    static constexpr int CubeStart = 10;
    static constexpr int GreyStart = 225;
    static constexpr int UpperSystemStart = 249;

    SharedPalette();

    // Entry i as 0x00RRGGBB.
    std::uint32_t Rgb(int index) const { return entries_[static_cast<std::size_t>(index)]; }
    // The first entry nearest to the colour (squared distance in RGB).
    int NearestIndex(int red, int green, int blue) const;
    // The nearest entry of a 0xAARRGGBB pixel, its alpha kept.
    std::uint32_t NearestArgb(std::uint32_t argb) const;
    // The nearest entry of a plain 0x00BBGGRR colour.
    TColor NearestColour(TColor plain) const;

   private:
    std::array<std::uint32_t, Size> entries_{};
};

// Reduces many pixels to the palette, remembering recent answers: pictures repeat colours.
class PaletteReducer {
   public:
    explicit PaletteReducer(const SharedPalette& palette);
    std::uint32_t Reduce(std::uint32_t argb);

   private:
    static constexpr std::size_t CacheSize = 4096;
    const SharedPalette& palette_;
    std::array<std::uint32_t, CacheSize> keys_{};
    std::array<std::uint32_t, CacheSize> values_{};
};

// A screen's colour class and, at 8 bits, the shared palette.
struct DisplayColours {
    int ColourBits = 24;
    std::shared_ptr<const SharedPalette> Palette;

    // What a screen of that depth gets, with TARNIVEL_COLOUR_BITS given as `setting`.
    static DisplayColours For(int screenBitsPerPixel, const char* setting);
};

// The process's screen colour class, fixed the first time it is asked for or initialised:
// the screen's depth (24 when no screen has reported one) unless TARNIVEL_COLOUR_BITS asks for
// 4 or 8.
void InitialiseDisplayColours(int screenBitsPerPixel);
int DisplayColourBits();
// The shared palette when the colour class is 8; none otherwise.
const SharedPalette* ActiveSharedPalette();

}  // namespace tarnivel
