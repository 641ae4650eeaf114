/*
 * Recognises picture formats by their leading bytes, reads a GIF89's transparent colour from its
 * first bytes, builds and applies per-pixel transparency masks, and loads pictures from files or
 * memory through an ImageDecoder. Loading detects the type first, maps it to a decoder format and
 * decodes, and converts for display only when asked. A failed detection, a null picture or an
 * exception from the decoder all yield no picture.
 */
#include "html/images/image_loading.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <new>

#include "html/images/dither/dib.h"

namespace tarnivel {
namespace {

// A GIF89 header, a full 256-entry colour table and a graphic control block fit in this.
constexpr std::size_t GifTransparencyWindow = 790;
constexpr std::size_t DetectionBytes = 11;

// Returns how many bytes were actually read: 0 when the file cannot be opened, fewer than count
// for a short file.
std::size_t readFileStart(const std::string& path, std::uint8_t* buffer, std::size_t count) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return 0;
    file.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(file.gcount());
}

std::optional<PictureFormat> formatOf(TImageType type) {
    switch (type) {
        case TImageType::Bmp:
            return PictureFormat::Bmp;
        case TImageType::Gif87:
        case TImageType::Gif89:
            return PictureFormat::Gif;
        case TImageType::Png:
            return PictureFormat::Png;
        case TImageType::Jpeg:
            return PictureFormat::Jpeg;
        case TImageType::Unknown:
            break;
    }
    return std::nullopt;
}

std::optional<PixelImage> finish(std::optional<PixelImage> picture, bool convert) {
    if (!picture || picture->isNull()) return std::nullopt;
    if (convert) return ToDisplayBitmap(std::move(*picture));
    return picture;
}

}  // namespace

// Four bytes 'GIF8' followed by a fifth byte other than '9', or by no fifth byte, count as Gif87.
TImageType DetectImageType(std::span<const std::uint8_t> b) {
    if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') return TImageType::Bmp;
    if (b.size() >= 4 && std::memcmp(b.data(), "GIF8", 4) == 0)
        return b.size() >= 5 && b[4] == '9' ? TImageType::Gif89 : TImageType::Gif87;
    if (b.size() >= 4 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') return TImageType::Png;
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xD8) return TImageType::Jpeg;
    return TImageType::Unknown;
}

TImageType DetectImageFileType(const std::string& path) {
    std::array<std::uint8_t, DetectionBytes> start{};
    const std::size_t got = readFileStart(path, start.data(), start.size());
    return DetectImageType({start.data(), got});
}

std::optional<TColor> ReadGifTransparentColour(std::span<const std::uint8_t> bytes) {
    // Past the end reads as zeros, which no valid layout has where it matters.
    std::array<std::uint8_t, GifTransparencyWindow> b{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), b.size()), b.begin());
    if (std::memcmp(b.data(), "GIF89", 5) != 0) return std::nullopt;
    // Following the GIF layout: 13 bytes of header and screen descriptor come first, then a colour
    // table of 2 << (low three bits of byte 10) entries. After that comes the graphic control
    // extension (0x21 0xF9), whose packed byte holds the transparency flag and whose byte six past
    // its start holds the transparent index. With all three bits set there are 256 entries, block
    // = 13 + 768 = 781, and the index at 787 still falls inside the window.
    const std::size_t entries = std::size_t{2} << (b[10] & 7);
    const std::size_t block = 13 + entries * 3;
    if (b[block] != 0x21 || b[block + 1] != 0xF9 || (b[block + 3] & 1) == 0) return std::nullopt;
    const std::size_t entry = 13 + std::size_t{b[block + 6]} * 3;
    // An index beyond the table gives no colour; entry is only read after this check.
    if (b[block + 6] >= entries) return std::nullopt;
    return rgb(b[entry], b[entry + 1], b[entry + 2]);
}

std::optional<TColor> ReadGifFileTransparentColour(const std::string& path) {
    std::array<std::uint8_t, GifTransparencyWindow> start{};
    const std::size_t got = readFileStart(path, start.data(), start.size());
    return ReadGifTransparentColour({start.data(), got});
}

std::optional<TransparencyMask> MakeTransparencyMask(const PixelImage& picture, std::optional<TColor> key) {
    if (picture.isNull()) return std::nullopt;
    // Compared as pixels: 0xAARRGGBB with the alpha of a shown pixel.
    std::uint32_t keyPixel = 0;
    if (key) {
        const TColor c = resolveColour(*key);
        keyPixel = OpaqueAlpha | (static_cast<std::uint32_t>(redOf(c)) << 16) |
                   (static_cast<std::uint32_t>(greenOf(c)) << 8) | static_cast<std::uint32_t>(blueOf(c));
    } else {
        // With no key the bottom-left pixel is the key. When that pixel is itself transparent,
        // keyShown is false and only transparent pixels are masked.
        keyPixel = picture.pixel(0, picture.height - 1);
    }
    const bool keyShown = (keyPixel >> 24) != 0;
    TransparencyMask mask;
    mask.width = picture.width;
    mask.height = picture.height;
    try {
        mask.transparent.resize(picture.pixels.size());
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t pixel = picture.pixels[i];
        const bool shown = (pixel >> 24) != 0;
        // A pixel is masked when it has no alpha at all, or when it equals the opaque key exactly;
        // a shown pixel with the key's RGB but other alpha bits stays.
        mask.transparent[i] = !shown || (keyShown && pixel == keyPixel) ? 1 : 0;
    }
    return mask;
}

PixelImage ApplyMask(PixelImage picture, const TransparencyMask& mask) {
    // A mask of another size leaves the picture untouched; masked pixels become 0, fully
    // transparent.
    if (mask.width != picture.width || mask.height != picture.height) return picture;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        if (mask.transparent[i]) picture.pixels[i] = 0;
    return picture;
}

std::optional<PixelImage> LoadImageFile(const ImageDecoder& decoder, const std::string& path, bool convert) {
    const std::optional<PictureFormat> format = formatOf(DetectImageFileType(path));
    if (!format) return std::nullopt;
    try {
        return finish(decoder.DecodeFile(path, *format, nullptr), convert);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<PixelImage> LoadImageStream(const ImageDecoder& decoder, std::span<const std::uint8_t> bytes,
                                          bool convert) {
    if (bytes.empty()) return std::nullopt;
    const std::optional<PictureFormat> format = formatOf(DetectImageType(bytes.first(std::min<std::size_t>(bytes.size(), DetectionBytes))));
    if (!format) return std::nullopt;
    try {
        return finish(decoder.Decode(bytes, *format, nullptr), convert);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tarnivel
