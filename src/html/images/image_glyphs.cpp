/*
 * Builds the built-in 16 x 16 pictures from rows of character art, each once on first use, and
 * draws them on a canvas. FromArt turns each character through ArtColour into a pixel. The
 * accessors keep the results in function-local statics, whose initialisation C++ runs only once
 * even when several threads ask at the same time. The mask is derived from ErrorImage's alpha.
 */
#include "html/images/image_glyphs.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tarnivel {

namespace {

constexpr int Side = 16;
using PixelArt = std::array<std::string_view, Side>;

// Colours of the pixel art, all from the classic 16-colour set.
std::uint32_t ArtColour(char c) {
    // Any character not listed, including '.', gives 0: no alpha bits, so the pixel is
    // transparent.
    switch (c) {
        case 'k': return OpaqueAlpha | 0x000000;  // black
        case 'g': return OpaqueAlpha | 0x808080;  // grey
        case 'w': return OpaqueAlpha | 0xFFFFFF;  // white
        case 'y': return OpaqueAlpha | 0xFFFF00;  // yellow
        case 'a': return OpaqueAlpha | 0x00FFFF;  // aqua
        case 'G': return OpaqueAlpha | 0x008000;  // green
        case 'r': return OpaqueAlpha | 0xFF0000;  // red
        default: return 0;                        // '.': transparent
    }
}

// Row y of the art is line y of the image and character x is its column; every row must hold Side
// characters, since they are indexed without a check.
PixelImage FromArt(const PixelArt& art) {
    PixelImage image(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) image.setPixel(x, y, ArtColour(art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    return image;
}

// A landscape in a frame: sky, sun and two hills.
constexpr PixelArt DefaultArt = {
    "gggggggggggggggg",
    "gwwwwwwwwwwwwwwg",
    "gwaaaaaaaaaaaawg",
    "gwaaaaaaaarraawg",
    "gwaaaaaaarrrrawg",
    "gwaaaaaaarrrrawg",
    "gwaaaaaaaarraawg",
    "gwaaaaaaaaaaaawg",
    "gwaaaGaaaaaaaawg",
    "gwaaGGGaaaaaaawg",
    "gwaGGGGGaaaGaawg",
    "gwGGGGGGGaGGGawg",
    "gwGGGGGGGGGGGGwg",
    "gwGGGGGGGGGGGGwg",
    "gwwwwwwwwwwwwwwg",
    "gggggggggggggggg",
};

// A badge with an exclamation mark; '.' marks the transparent corners.
constexpr PixelArt ErrorArt = {
    "...gggggggggg...",
    "..gyyyyyyyyyyg..",
    ".gyyyyyyyyyyyyg.",
    "gyyyyyykkyyyyyyg",
    "gyyyyyykkyyyyyyg",
    "gyyyyyykkyyyyyyg",
    "gyyyyyykkyyyyyyg",
    "gyyyyyykkyyyyyyg",
    "gyyyyyykkyyyyyyg",
    "gyyyyyykkyyyyyyg",
    "gyyyyyyyyyyyyyyg",
    "gyyyyyykkyyyyyyg",
    "gyyyyyykkyyyyyyg",
    ".gyyyyyyyyyyyyg.",
    "..gyyyyyyyyyyg..",
    "...gggggggggg...",
};

}  // namespace

const PixelImage& DefaultImage() {
    static const PixelImage image = FromArt(DefaultArt);
    return image;
}

const PixelImage& ErrorImage() {
    static const PixelImage image = FromArt(ErrorArt);
    return image;
}

const PixelImage& ErrorImageMask() {
    // Pixel i of the mask matches pixel i of ErrorImage, both Side x Side. Only the alpha bits
    // decide, so a transparent corner pixel becomes opaque white and every other pixel opaque
    // black.
    static const PixelImage mask = [] {
        const PixelImage& picture = ErrorImage();
        PixelImage m(Side, Side);
        for (std::size_t i = 0; i < m.pixels.size(); ++i)
            m.pixels[i] = (picture.pixels[i] & OpaqueAlpha) == 0 ? (OpaqueAlpha | 0xFFFFFF) : OpaqueAlpha;
        return m;
    }();
    return mask;
}

void DrawDefaultImage(Canvas& canvas, int x, int y) {
    canvas.drawImage({x, y, x + Side, y + Side}, DefaultImage());
}

void DrawErrorImage(Canvas& canvas, int x, int y) {
    canvas.drawImage({x, y, x + Side, y + Side}, ErrorImage());
}

}  // namespace tarnivel
