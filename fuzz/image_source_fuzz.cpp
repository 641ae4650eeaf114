// Feeds arbitrary bytes through the image loading paths: type sniffing, the GIF transparent
// colour, the animated-GIF path and the masks of both transparency kinds, by way of the cache
// as a viewer's image request reaches it. The picture decoder is a stand-in that makes a small
// picture of the bytes, so that every mask path sees pixels of the input's own colours.
// Nothing may crash, leak, read outside the input or grow without bound, and a mask must
// always match its picture.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "html/images/cached_image_source.h"
#include "html/images/image_loading.h"

using namespace tarnivel;

namespace {

// Width from byte 6, height from byte 7 (at most 16 each), pixels from the bytes after them;
// pixels of value 0 are transparent. Fewer than 8 bytes fail.
class BytePictureDecoder final : public ImageDecoder {
   public:
    std::optional<PixelImage> Decode(std::span<const std::uint8_t> bytes, PictureFormat,
                                     const SharedPalette*) const override {
        if (bytes.size() < 8) return std::nullopt;
        const int width = 1 + bytes[6] % 16, height = 1 + bytes[7] % 16;
        PixelImage picture(width, height);
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
            const std::uint8_t v = bytes[(8 + i) % bytes.size()];
            picture.pixels[i] = v ? OpaqueAlpha | (v * 0x010307u & 0xFFFFFF) : 0;
        }
        return picture;
    }
    std::optional<PixelImage> DecodeFile(const std::string&, PictureFormat, const SharedPalette*) const override {
        return std::nullopt;
    }
};

void CheckMask(const PixelImage& picture, std::optional<TColor> key) {
    const std::optional<TransparencyMask> mask = MakeTransparencyMask(picture, key);
    if (!mask) {
        if (!picture.isNull()) __builtin_trap();
        return;
    }
    if (mask->width != picture.width || mask->height != picture.height ||
        mask->transparent.size() != picture.pixels.size())
        __builtin_trap();
    // Without a key, the lower-left pixel is always masked.
    if (!key && !mask->IsTransparent(0, picture.height - 1)) __builtin_trap();
    const PixelImage masked = ApplyMask(picture, *mask);
    for (std::size_t i = 0; i < masked.pixels.size(); ++i)
        if (mask->transparent[i] && masked.pixels[i] != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    (void)DetectImageType(bytes);
    const std::optional<TColor> key = ReadGifTransparentColour(bytes);

    static const BytePictureDecoder decoder;
    if (const auto picture = decoder.Decode(bytes, PictureFormat::Bmp, nullptr)) {
        CheckMask(*picture, std::nullopt);
        CheckMask(*picture, key ? key : std::optional<TColor>(size > 0 ? rgb(data[0], data[size / 2], data[size - 1]) : 0));
    }

    // The same bytes as a program's image stream, asked for without and with TRANSP, and once
    // more from the cache.
    auto cache = std::make_shared<TStringBitmapList>();
    CachedImageSource source(cache);
    source.Decoder = &decoder;
    const MemoryStream stream(bytes.begin(), bytes.end());
    source.Requests = [&] {
        ImageRequests requests;
        requests.ImageRequest = [&](const std::string&, const MemoryStream*& s) { s = &stream; };
        return requests;
    };
    for (const char* name : {"a", "b", "B"}) {
        std::string sourceName = name;
        int kind = name[0] == 'a' ? NoTransparency : CornerTransparency;
        const std::shared_ptr<const ImagePicture> picture = source.FetchImage(sourceName, kind);
        if (picture && (picture->Width() <= 0 || picture->Height() <= 0)) __builtin_trap();
        if (kind < NoTransparency || kind > OwnTransparency) __builtin_trap();
    }
    cache->AgeCache();
    cache->PurgeUnusedImages();
    if (cache->Count() != 0) __builtin_trap();
    return 0;
}
