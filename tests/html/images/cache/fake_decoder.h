#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <algorithm>

#include "platform/image_decoder.h"

namespace tarnivel::testing {

// Stands in for the picture decoder: any bytes of at least MinimumBytes "decode" to a 4 x 3
// picture whose pixels are Pixel(the byte at offset 16 + x + 4y); shorter bytes fail,
// as a damaged file does. It counts its decodes and keeps the format it was last asked for.
class FakeDecoder final : public ImageDecoder {
   public:
    static constexpr std::size_t MinimumBytes = 28;
    // The grey of value v.
    static constexpr std::uint32_t Pixel(std::uint8_t v) { return OpaqueAlpha | v * 0x010101u; }

    std::optional<PixelImage> Decode(std::span<const std::uint8_t> bytes, PictureFormat format,
                                     const SharedPalette*) const override {
        ++decodes;
        lastFormat = format;
        if (bytes.size() < MinimumBytes) return std::nullopt;
        PixelImage picture(4, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) picture.setPixel(x, y, Pixel(bytes[16 + x + 4 * y]));
        return picture;
    }
    std::optional<PixelImage> DecodeFile(const std::string&, PictureFormat format, const SharedPalette*) const override {
        ++decodes;
        lastFormat = format;
        return std::nullopt;
    }

    mutable std::atomic<int> decodes{0};
    mutable std::optional<PictureFormat> lastFormat;
};

// Bytes the fake decoder reads as a picture: `magic` first, then the 12 pixel values.
inline std::vector<std::uint8_t> FakePictureBytes(std::string_view magic, std::vector<std::uint8_t> pixels) {
    std::vector<std::uint8_t> bytes(16, 0);
    std::copy(magic.begin(), magic.end(), bytes.begin());
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    bytes.resize(FakeDecoder::MinimumBytes, 0);
    return bytes;
}

}  // namespace tarnivel::testing
