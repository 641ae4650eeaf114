#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "html/images/image_loading.h"
#include "html/images/image_source.h"
#include "platform/pixel_image.h"

namespace tarnivel {

class TGIFImage;

// One decoded picture in the cache, with the transparency it was obtained with. Its fields
// change only under the lock of the list that holds it.
struct TBitmapItem {
    // Document loads since the entry was last handed out.
    int IdleLoads = 0;
    // Document images that hold the picture now.
    int Users = 0;
    int TransparencyKind = NoTransparency;
    // The picture: a bitmap ready for the screen, or an animated GIF.
    std::shared_ptr<const PixelImage> Bitmap;
    std::shared_ptr<const TGIFImage> Gif;
    std::shared_ptr<const TransparencyMask> MaskBitmap;
    // Bitmap with MaskBitmap applied, made with the mask.
    std::shared_ptr<const PixelImage> MaskedBitmap;

    // Sets the mask and the masked bitmap.
    void SetMask(TransparencyMask mask);
};

// The process-wide image cache: decoded pictures by name, so that a picture is decoded once
// however many images and documents show it. Keys ignore letter case and the blanks and
// control characters around a name. An entry lives while images hold it and then for at most
// CacheCapacity further document loads. Every operation takes the list's lock, so viewers on
// several threads share it safely.
class TStringBitmapList {
   public:
    static constexpr int InitialCapacity = 4;

    // The key of a source name: upper-cased, with the characters of code 32 or below removed
    // from both ends.
    static std::string KeyOf(std::string_view sourceName);

    // Inserts the entry under the key with one user and returns it; when the key is there
    // already (another thread was quicker) that entry is taken instead.
    std::shared_ptr<TBitmapItem> AddCacheEntry(const std::string& key, std::shared_ptr<TBitmapItem> entry);
    // The entry under the key, counted as one more user and no longer idle; none when absent.
    std::shared_ptr<TBitmapItem> TakeImage(const std::string& key);
    // One user fewer for the entry under the name, when there is one.
    void ReleaseImage(std::string_view name);
    // One user fewer for this entry, whether or not it is still listed.
    void ReleaseEntry(TBitmapItem& entry);
    // Frees the idle entries past the new capacity; the capacity then holds for all viewers.
    void SetCacheCapacity(int capacity);
    int CacheCapacity() const;
    // One more document load: unused entries idle for longer than the capacity are freed.
    void AgeCache();
    void PurgeUnusedImages();
    void ClearImageCache();

    // Runs `change` on the entry under the lock (lazily made masks).
    template <class Change>
    void Update(TBitmapItem& entry, Change&& change) {
        std::lock_guard lock(mutex_);
        change(entry);
    }

    std::size_t Count() const;
    // A copy of the entry's counters for inspection; none when the key is absent.
    struct Counters {
        int IdleLoads = 0;
        int Users = 0;
        int TransparencyKind = 0;
    };
    std::optional<Counters> Inspect(std::string_view name) const;

   private:
    template <class Predicate>
    void EraseIf(Predicate&& predicate);

    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<TBitmapItem>, std::less<>> entries_;
    int capacity_ = InitialCapacity;
};

// The one cache of the process.
const std::shared_ptr<TStringBitmapList>& ProcessImageCache();

}  // namespace tarnivel
