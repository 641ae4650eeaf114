/*
 * Sets the process's colour class and builds the 256-entry shared palette, then maps colours to
 * their nearest entries. The class is fixed once under std::call_once, from the screen depth or
 * TARNIVEL_COLOUR_BITS. A query made before any initialisation fixes it as for a 32-bit screen, so
 * the first caller decides. PaletteReducer puts a direct-mapped cache in front of the palette's
 * linear nearest-entry search.
 */
#include "platform/display_colours.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace tarnivel {

namespace {

// Packs as 0x00RRGGBB, the palette's layout, not the 0x00BBGGRR of TColor's rgb().
constexpr std::uint32_t rgbOf(int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// Fixed stand-ins for the colours a palette screen reserves at both ends of its palette.
constexpr std::array<std::uint32_t, 10> LowerSystemColours = {
    rgbOf(0, 0, 0),       rgbOf(128, 0, 0),     rgbOf(0, 128, 0),   rgbOf(128, 128, 0), rgbOf(0, 0, 128),
    rgbOf(128, 0, 128),   rgbOf(0, 128, 128),   rgbOf(192, 192, 192), rgbOf(192, 220, 192), rgbOf(166, 202, 240)};
constexpr std::array<std::uint32_t, 7> UpperSystemColours = {
    rgbOf(255, 0, 0),   rgbOf(0, 255, 0), rgbOf(255, 255, 0), rgbOf(0, 0, 255),
    rgbOf(255, 0, 255), rgbOf(0, 255, 255), rgbOf(255, 255, 255)};
constexpr std::array<int, 6> CubeLevels = {55, 115, 165, 205, 235, 255};

std::once_flag displayOnce;
DisplayColours displayState;

// Only the first call's depth counts; later calls with another depth change nothing.
void initialiseOnce(int screenBitsPerPixel) {
    std::call_once(displayOnce, [screenBitsPerPixel] {
        displayState = DisplayColours::For(screenBitsPerPixel, std::getenv("TARNIVEL_COLOUR_BITS"));
    });
}

}  // namespace

// Examples: 16 bits gives 24, 8 gives 8, 1 gives 4.
int ColourBitsForDepth(int bitsPerPixel) {
    if (bitsPerPixel <= 4) return 4;
    if (bitsPerPixel <= 15) return 8;
    return 24;
}

// Only exactly "4" or "8" is taken; "24", an empty string or null leave the screen's class.
std::optional<int> ColourBitsFromSetting(const char* setting) {
    if (!setting) return std::nullopt;
    if (std::strcmp(setting, "4") == 0) return 4;
    if (std::strcmp(setting, "8") == 0) return 8;
    return std::nullopt;
}

DisplayColours DisplayColours::For(int screenBitsPerPixel, const char* setting) {
    DisplayColours display;
    display.ColourBits = ColourBitsForDepth(screenBitsPerPixel);
    if (auto wanted = ColourBitsFromSetting(setting)) display.ColourBits = *wanted;
    // The palette exists only at 8 bits, including when the setting forces 8 on a deeper screen.
    if (display.ColourBits == 8) display.Palette = std::make_shared<const SharedPalette>();
    return display;
}

// Fills all 256 slots in order: 10 lower system colours, 215 cube colours, 24 greys from 135 to
// 250, then 7 upper system colours. This matches CubeStart 10, GreyStart 225 and UpperSystemStart
// 249.
SharedPalette::SharedPalette() {
    std::size_t i = 0;
    for (std::uint32_t c : LowerSystemColours) entries_[i++] = c;
    for (int r : CubeLevels)
        for (int g : CubeLevels)
            for (int b : CubeLevels)
                if (!(r == 255 && g == 255 && b == 255)) entries_[i++] = rgbOf(r, g, b);
    // The cube leaves out its white, which the upper system colours end with.
    for (int grey = 135; grey <= 250; grey += 5) entries_[i++] = rgbOf(grey, grey, grey);
    for (std::uint32_t c : UpperSystemColours) entries_[i++] = c;
}

// Linear search in which ties keep the lower index; an exact match stops it early.
int SharedPalette::NearestIndex(int red, int green, int blue) const {
    int best = 0;
    // Larger than any possible distance, which is at most 3 x 255 squared = 195075.
    int bestDistance = 1 << 30;
    for (int i = 0; i < Size; ++i) {
        const std::uint32_t e = entries_[static_cast<std::size_t>(i)];
        const int dr = static_cast<int>((e >> 16) & 0xFF) - red;
        const int dg = static_cast<int>((e >> 8) & 0xFF) - green;
        const int db = static_cast<int>(e & 0xFF) - blue;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
            if (distance == 0) break;
        }
    }
    return best;
}

std::uint32_t SharedPalette::NearestArgb(std::uint32_t argb) const {
    const int index = NearestIndex(static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                                   static_cast<int>(argb & 0xFF));
    return (argb & 0xFF000000u) | Rgb(index);
}

TColor SharedPalette::NearestColour(TColor plain) const {
    const std::uint32_t e = Rgb(NearestIndex(redOf(plain), greenOf(plain), blueOf(plain)));
    // Converts the entry from 0x00RRGGBB back to TColor's 0x00BBGGRR.
    return rgb(static_cast<int>((e >> 16) & 0xFF), static_cast<int>((e >> 8) & 0xFF), static_cast<int>(e & 0xFF));
}

// Keys hold the colour plus one, so that the zeroed cache holds no answer.
PaletteReducer::PaletteReducer(const SharedPalette& palette) : palette_(palette) {}

std::uint32_t PaletteReducer::Reduce(std::uint32_t argb) {
    const std::uint32_t colour = argb & 0x00FFFFFFu;
    // A multiplicative hash on wrapping 32-bit arithmetic; bits 20 to 31 give exactly the 12 bits
    // that index 4096 slots.
    const std::size_t slot = ((colour * 2654435761u) >> 20) & (CacheSize - 1);
    // Colours that share a slot overwrite each other's answer.
    if (keys_[slot] != colour + 1) {
        keys_[slot] = colour + 1;
        values_[slot] = palette_.NearestArgb(colour);
    }
    // The pixel's own alpha is kept; only the colour is reduced.
    return (argb & 0xFF000000u) | (values_[slot] & 0x00FFFFFFu);
}

void InitialiseDisplayColours(int screenBitsPerPixel) { initialiseOnce(screenBitsPerPixel); }

// Without an earlier initialisation this fixes the class as 24, unless the setting asks for 4 or
// 8.
int DisplayColourBits() {
    initialiseOnce(32);
    return displayState.ColourBits;
}

// Null unless the colour class is 8.
const SharedPalette* ActiveSharedPalette() {
    initialiseOnce(32);
    return displayState.Palette.get();
}

}  // namespace tarnivel
