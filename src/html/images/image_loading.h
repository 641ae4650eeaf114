#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/display_colours.h"
#include "platform/image_decoder.h"
#include "platform/pixel_image.h"

namespace tarnivel {

// What a picture's first bytes say it is.
enum class TImageType { Unknown, Bmp, Gif87, Gif89, Png, Jpeg };

TImageType DetectImageType(std::span<const std::uint8_t> firstBytes);
// The type of a file from its first bytes; Unknown when it cannot be read.
TImageType DetectImageFileType(const std::string& path);
inline bool IsGifType(TImageType type) { return type == TImageType::Gif87 || type == TImageType::Gif89; }

// The colour a GIF89 declares transparent in a graphic control block right after its global
// colour table; none for any other layout.
std::optional<TColor> ReadGifTransparentColour(std::span<const std::uint8_t> bytes);
std::optional<TColor> ReadGifFileTransparentColour(const std::string& path);

// A monochrome picture the size of another: set where that picture is transparent.
struct TransparencyMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> transparent;  // one byte a pixel, 1 where transparent, rows top first

    bool IsTransparent(int x, int y) const {
        return transparent[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x] != 0;
    }
};

// The mask of the pixels of `key` colour, or without a key of the colour of the lower-left
// pixel. Pixels the picture already leaves transparent stay transparent. None for an empty
// picture.
std::optional<TransparencyMask> MakeTransparencyMask(const PixelImage& picture, std::optional<TColor> key);
// The picture with the mask's transparent pixels made transparent (alpha 0).
PixelImage ApplyMask(PixelImage picture, const TransparencyMask& mask);

// A picture read whole through `decoder` as its content says it is; none for an unknown type,
// a damaged file or a missing one. With `convert` the picture is made ready for the screen
// (reduced to the shared palette on a palette screen); without it the colours stay as read.
std::optional<PixelImage> LoadImageFile(const ImageDecoder& decoder, const std::string& path, bool convert);
std::optional<PixelImage> LoadImageStream(const ImageDecoder& decoder, std::span<const std::uint8_t> bytes,
                                          bool convert);

}  // namespace tarnivel
