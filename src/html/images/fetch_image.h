#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "html/images/string_bitmap_list.h"
#include "platform/colour.h"
#include "platform/image_decoder.h"
#include "platform/pixel_image.h"

namespace tarnivel {

// The bytes of a picture a program hands over in place of a file.
using MemoryStream = std::vector<std::uint8_t>;

// The colour an OnBitmapRequest handler leaves alone when its bitmap has no key colour.
constexpr TColor NoKeyColour = 0xFFFFFFFFu;

// Where pictures come from besides files: a program's own bitmaps or bytes, by source name.
struct ImageRequests {
    // A bitmap for the name, and the colour that is transparent in it (NoKeyColour for none).
    // The bitmap is the cache's from then on.
    std::function<void(const std::string& src, std::optional<PixelImage>& bitmap, TColor& colour)> BitmapRequest;
    // The bytes of a picture for the name; they stay the handler's and must live until it
    // is called next.
    std::function<void(const std::string& src, const MemoryStream*& stream)> ImageRequest;
};

// A picture obtained for one image, counted as one user of its cache entry.
struct FetchedPicture {
    std::shared_ptr<TBitmapItem> Entry;
    // What the image shows: a bitmap (with the mask applied when its transparency asks for
    // it), or an animated GIF.
    std::shared_ptr<const PixelImage> Bitmap;
    std::shared_ptr<const TGIFImage> Gif;
    std::shared_ptr<const TransparencyMask> Mask;
    bool FromCache = false;
};

// What FetchImage draws on.
struct ImageFetchContext {
    TStringBitmapList& Cache;
    const ImageRequests& Requests;
    // None: only requested bitmaps and animated GIFs can be had.
    const ImageDecoder* Decoder = nullptr;
};

// The picture for a source name: from the cache, else from the bitmap request, the image
// request or the file of that name, in that order of preference by which requests are set.
// `transparency` enters as the kind asked for and leaves as the kind obtained. None when no
// picture can be had.
std::optional<FetchedPicture> FetchImage(const ImageFetchContext& context, const std::string& sourceName,
                                         int& transparency);

}  // namespace tarnivel
