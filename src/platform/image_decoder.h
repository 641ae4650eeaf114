#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/display_colours.h"
#include "platform/pixel_image.h"

namespace tarnivel {

// The picture formats the decoder reads.
enum class PictureFormat { Bmp, Gif, Png, Jpeg };

// What one decoded picture may cost, so that a small hostile file that claims a huge picture
// fails instead of exhausting the machine.
struct PictureLimits {
    // 32 million pixels, 128 MiB at four bytes a pixel: far past what any page shows.
    static constexpr std::int64_t MaxPixels = std::int64_t{1} << 25;
    // Larger files are not read at all.
    static constexpr std::size_t MaxFileBytes = std::size_t{64} << 20;
};

// Decodes whole pictures from files or bytes into 32-bit pixels. Pixels the picture leaves
// transparent have alpha 0, all others alpha 0xFF. A picture whose header claims more than
// PictureLimits::MaxPixels is refused before its pixels are decoded.
class ImageDecoder {
   public:
    virtual ~ImageDecoder() = default;
    // `palette`, when given, is the palette the colours are reduced to; none keeps them as
    // read. None comes back when the bytes are not a picture of `format`, are damaged or too
    // large.
    virtual std::optional<PixelImage> Decode(std::span<const std::uint8_t> bytes, PictureFormat format,
                                             const SharedPalette* palette) const = 0;
    virtual std::optional<PixelImage> DecodeFile(const std::string& path, PictureFormat format,
                                                 const SharedPalette* palette) const = 0;
};

}  // namespace tarnivel
