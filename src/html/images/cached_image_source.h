#pragma once

#include <functional>
#include <memory>
#include <string>

#include "html/images/fetch_image.h"
#include "html/images/image_source.h"
#include "html/images/string_bitmap_list.h"

namespace tarnivel {

// Pictures for the images of a viewer's documents, through the process-wide cache. Each
// picture handed out counts as one user of its cache entry until the last holder lets it go.
// An animated GIF is the cache's own, decoded once; an image animates a copy of it.
class CachedImageSource final : public ImageSource {
   public:
    explicit CachedImageSource(std::shared_ptr<TStringBitmapList> cache = ProcessImageCache());

    // Decodes the files and bytes; none leaves only requested bitmaps and animated GIFs.
    const ImageDecoder* Decoder = nullptr;
    // The requests in force at the moment of a fetch (a viewer's events may be set or unset at
    // any time); none: pictures come from files.
    std::function<ImageRequests()> Requests;
    // The file a source name stands for, used while neither request is set; none keeps the
    // name as it is.
    std::function<std::string(const std::string& sourceName)> ResolveFileName;

    std::shared_ptr<const ImagePicture> FetchImage(std::string& sourceName, int& transparency) override;

    TStringBitmapList& Cache() { return *cache_; }

   private:
    std::shared_ptr<TStringBitmapList> cache_;
};

// A bitmap picture as the cache holds it: drawn stretched, its transparent pixels leaving what
// is under them.
class BitmapPicture : public ImagePicture {
   public:
    explicit BitmapPicture(std::shared_ptr<const PixelImage> pixels) : pixels_(std::move(pixels)) {}
    int Width() const override { return pixels_->width; }
    int Height() const override { return pixels_->height; }
    void Draw(Canvas& canvas, const Rect& target) const override { canvas.drawImage(target, *pixels_); }
    const PixelImage& Pixels() const { return *pixels_; }

   private:
    std::shared_ptr<const PixelImage> pixels_;
};

}  // namespace tarnivel
