/*
 * Hands out cache pictures whose lifetime holds a use of their cache entry. FetchImage fetches
 * through the shared cache and puts the result together with a CacheUse in one heap object. It
 * returns an aliasing shared_ptr to the picture inside, so the entry is released when the last
 * copy of that pointer goes.
 */
#include "html/images/cached_image_source.h"

#include "html/images/gif/gif_image.h"

namespace tarnivel {
namespace {

// One counted use of a cache entry, given back when the last holder of the picture lets go.
class CacheUse {
   public:
    CacheUse(std::shared_ptr<TStringBitmapList> cache, std::shared_ptr<TBitmapItem> entry)
        : cache_(std::move(cache)), entry_(std::move(entry)) {}
    CacheUse(const CacheUse&) = delete;
    CacheUse& operator=(const CacheUse&) = delete;
    // Holding the cache pointer keeps the cache alive until this release. Copying is deleted so
    // that each use is released once.
    ~CacheUse() { cache_->ReleaseEntry(*entry_); }

   private:
    std::shared_ptr<TStringBitmapList> cache_;
    std::shared_ptr<TBitmapItem> entry_;
};

struct UsedBitmap {
    UsedBitmap(std::shared_ptr<TStringBitmapList> cache, std::shared_ptr<TBitmapItem> entry,
               std::shared_ptr<const PixelImage> pixels)
        : use(std::move(cache), std::move(entry)), picture(std::move(pixels)) {}
    // This member is declared before the picture, so the picture is destroyed first and the entry
    // is released after it.
    CacheUse use;
    BitmapPicture picture;
};

struct UsedGif {
    UsedGif(std::shared_ptr<TStringBitmapList> cache, std::shared_ptr<TBitmapItem> entry,
            std::shared_ptr<const TGIFImage> gif)
        : use(std::move(cache), std::move(entry)), picture(std::move(gif)) {}
    CacheUse use;
    std::shared_ptr<const TGIFImage> picture;
};

}  // namespace

CachedImageSource::CachedImageSource(std::shared_ptr<TStringBitmapList> cache) : cache_(std::move(cache)) {}

std::shared_ptr<const ImagePicture> CachedImageSource::FetchImage(std::string& sourceName, int& transparency) {
    const ImageRequests requests = Requests ? Requests() : ImageRequests{};
    if (!requests.BitmapRequest && !requests.ImageRequest && ResolveFileName) sourceName = ResolveFileName(sourceName);
    const ImageFetchContext context{*cache_, requests, Decoder};
    // The call is qualified to reach the free function, which the member of the same name would
    // otherwise hide.
    std::optional<FetchedPicture> fetched = tarnivel::FetchImage(context, sourceName, transparency);
    if (!fetched) return nullptr;
    if (fetched->Gif) {
        auto used = std::make_shared<UsedGif>(cache_, std::move(fetched->Entry), std::move(fetched->Gif));
        return std::shared_ptr<const ImagePicture>(used, used->picture.get());
    }
    auto used = std::make_shared<UsedBitmap>(cache_, std::move(fetched->Entry), std::move(fetched->Bitmap));
    return std::shared_ptr<const ImagePicture>(used, &used->picture);
}

}  // namespace tarnivel
