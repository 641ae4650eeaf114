#pragma once

#include "platform/image_decoder.h"

namespace tarnivel {

// Pictures decoded by Qt's image readers. Safe to use from several threads at once.
class QtImageDecoder final : public ImageDecoder {
   public:
    QtImageDecoder();
    std::optional<PixelImage> Decode(std::span<const std::uint8_t> bytes, PictureFormat format,
                                     const SharedPalette* palette) const override;
    std::optional<PixelImage> DecodeFile(const std::string& path, PictureFormat format,
                                         const SharedPalette* palette) const override;

    // The one decoder of the process.
    static const QtImageDecoder& Instance();
};

}  // namespace tarnivel
