#pragma once

#include <cstdint>
#include <vector>

namespace tarnivel {

// A picture as the engine holds it, whoever decoded it: rows of 32-bit pixels, top row first,
// each 0xAARRGGBB. Alpha is 0 where the picture is transparent and 0xFF elsewhere; pictures
// with a mask carry it in the alpha bytes.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height

    PixelImage() = default;
    PixelImage(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    bool isNull() const { return width <= 0 || height <= 0; }
    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
    void setPixel(int x, int y, std::uint32_t argb) { row(y)[x] = argb; }
};

constexpr std::uint32_t OpaqueAlpha = 0xFF000000u;

}  // namespace tarnivel
