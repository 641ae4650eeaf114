/*
 * Finds or loads the picture for a source name and shares it out of the process image cache. On a
 * hit, FetchImage may add a corner mask to the entry. On a miss, Obtain loads a fresh entry from
 * the bitmap request, the image request or the file, in that precedence, and the entry is added to
 * the cache. Either way, Share reads the picture inside the cache's Update. `transparency` goes in
 * as the kind asked for and comes out as the kind found.
 */
#include "html/images/fetch_image.h"

#include <fstream>
#include <new>
#include <span>

#include "html/images/dither/dib.h"
#include "html/images/gif/gif_image.h"

namespace tarnivel {
namespace {

using Bytes = std::span<const std::uint8_t>;

// A stream shorter than this cannot hold a picture worth masking.
constexpr std::size_t MinimumMaskedStream = 20;

enum class GifOutcome { NotAnimated, Decoded, Failed };

// Animated GIFs go to our own decoder; a single image is left to the picture decoder.
GifOutcome TryAnimatedGif(Bytes bytes, TBitmapItem& entry) {
    auto gif = std::make_shared<TGIFImage>();
    // The header-only load counts frames cheaply. A single-frame GIF returns NotAnimated and is
    // decoded as a plain picture instead.
    if (!gif->LoadFromBuffer(bytes, GifLoadMode::HeaderOnly) || gif->FrameCount() <= 1) return GifOutcome::NotAnimated;
    gif->SetAnimating(false);
    gif->SetVisible(false);
    // A logical screen without pixels has nothing to show.
    if (!gif->LoadFromBuffer(bytes, GifLoadMode::Full) || gif->Width() <= 0 || gif->Height() <= 0)
        return GifOutcome::Failed;
    // The flags are set again after the full load, so the stored GIF is left neither animating nor
    // visible whatever that load did.
    gif->SetAnimating(false);
    gif->SetVisible(false);
    entry.Gif = std::move(gif);
    return GifOutcome::Decoded;
}

// Decodes the bytes once; a mask, when asked for, is made from the colours as read, and the
// picture is then made ready for the screen.
bool DecodeBitmap(const ImageDecoder* decoder, Bytes bytes, int& kind, TBitmapItem& entry) {
    if (!decoder) return false;
    if (kind != NoTransparency && bytes.size() < MinimumMaskedStream) return false;
    std::optional<TColor> key;
    if (IsGifType(DetectImageType(bytes))) key = ReadGifTransparentColour(bytes);
    // A GIF's own transparent colour wins over what was asked, so even a NoTransparency request
    // then gets a mask keyed on that colour.
    if (key) kind = OwnTransparency;
    std::optional<PixelImage> raw = LoadImageStream(*decoder, bytes, false);
    if (!raw) return false;
    std::optional<TransparencyMask> mask;
    if (kind != NoTransparency) {
        mask = MakeTransparencyMask(*raw, kind == OwnTransparency ? key : std::nullopt);
        // A failed mask fails the whole decode, even though `kind` may already have changed.
        // FetchImage uses `kind` only on success.
        if (!mask) return false;
    }
    entry.Bitmap = std::make_shared<const PixelImage>(ToDisplayBitmap(std::move(*raw)));
    if (mask) entry.SetMask(std::move(*mask));
    return true;
}

bool FromBitmapRequest(const ImageFetchContext& context, const std::string& name, int& kind, TBitmapItem& entry) {
    std::optional<PixelImage> bitmap;
    TColor colour = NoKeyColour;
    context.Requests.BitmapRequest(name, bitmap, colour);
    if (!bitmap || bitmap->isNull()) return false;
    std::optional<TransparencyMask> mask;
    // A key colour from the request gives a keyed mask and OwnTransparency, whatever was asked.
    // Without a key colour, only a corner request gets a mask. A mask that cannot be made here
    // leaves the bitmap unmasked rather than failing.
    if (colour != NoKeyColour) {
        mask = MakeTransparencyMask(*bitmap, colour);
        kind = OwnTransparency;
    } else if (kind == CornerTransparency) {
        mask = MakeTransparencyMask(*bitmap, std::nullopt);
    }
    entry.Bitmap = std::make_shared<const PixelImage>(std::move(*bitmap));
    if (mask) entry.SetMask(std::move(*mask));
    return true;
}

// GIF content goes to the animated path first, everything else to the picture decoder.
bool FromBytes(const ImageFetchContext& context, Bytes bytes, int& kind, TBitmapItem& entry) {
    if (IsGifType(DetectImageType(bytes))) {
        switch (TryAnimatedGif(bytes, entry)) {
            case GifOutcome::Decoded:
                return true;
            case GifOutcome::Failed:
                // When the full GIF load fails, unused cache entries are purged and the fetch
                // fails without trying the picture decoder.
                context.Cache.PurgeUnusedImages();
                return false;
            case GifOutcome::NotAnimated:
                break;
        }
    }
    return DecodeBitmap(context.Decoder, bytes, kind, entry);
}

bool FromImageRequest(const ImageFetchContext& context, const std::string& name, int& kind, TBitmapItem& entry) {
    const MemoryStream* stream = nullptr;
    context.Requests.ImageRequest(name, stream);
    if (!stream || stream->empty()) return false;
    return FromBytes(context, Bytes(stream->data(), stream->size()), kind, entry);
}

std::optional<MemoryStream> ReadWholeFile(const std::string& path) {
    // The file is opened at its end so that tellg gives the size. Empty files and files over
    // MaxFileBytes are refused before any allocation.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    if (size <= 0 || static_cast<unsigned long long>(size) > PictureLimits::MaxFileBytes) return std::nullopt;
    MemoryStream bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    // A short read fails the whole file.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

bool FromFile(const ImageFetchContext& context, const std::string& name, int& kind, TBitmapItem& entry) {
    const std::optional<MemoryStream> bytes = ReadWholeFile(name);
    if (!bytes) return false;
    return FromBytes(context, Bytes(bytes->data(), bytes->size()), kind, entry);
}

bool Obtain(const ImageFetchContext& context, const std::string& name, int& kind, TBitmapItem& entry) {
    try {
        // A set bitmap request wins over an image request, and either one means the file is never
        // read.
        if (context.Requests.BitmapRequest) return FromBitmapRequest(context, name, kind, entry);
        if (context.Requests.ImageRequest) return FromImageRequest(context, name, kind, entry);
        return FromFile(context, name, kind, entry);
    } catch (const std::bad_alloc&) {
        // A picture too large for memory is a picture that cannot be had.
        return false;
    }
}

// What an image of the entry is given, read under the cache's lock.
FetchedPicture Share(const TBitmapItem& entry, int kind, bool fromCache) {
    FetchedPicture picture;
    // The masked bitmap is shared only when the caller asked for transparency and the entry has
    // one; otherwise the plain bitmap is shared.
    picture.Bitmap = kind != NoTransparency && entry.MaskedBitmap ? entry.MaskedBitmap : entry.Bitmap;
    picture.Gif = entry.Gif;
    picture.Mask = entry.MaskBitmap;
    picture.FromCache = fromCache;
    return picture;
}

}  // namespace

std::optional<FetchedPicture> FetchImage(const ImageFetchContext& context, const std::string& sourceName,
                                         int& transparency) {
    const std::string key = TStringBitmapList::KeyOf(sourceName);
    if (key.empty()) return std::nullopt;

    if (std::shared_ptr<TBitmapItem> entry = context.Cache.TakeImage(key)) {
        FetchedPicture picture;
        context.Cache.Update(*entry, [&](TBitmapItem& item) {
            // Entries holding only an animated GIF have no Bitmap and are shared as they are.
            if (item.Bitmap) {
                // An entry keyed on its own colour overrides what was asked. For example, a caller
                // asking for CornerTransparency gets OwnTransparency back, along with the keyed
                // mask.
                if (item.TransparencyKind == OwnTransparency) {
                    transparency = OwnTransparency;
                } else if (transparency == CornerTransparency && !item.MaskBitmap) {
                    // Corner masks are made the first time an image asks for one.
                    if (std::optional<TransparencyMask> mask = MakeTransparencyMask(*item.Bitmap, std::nullopt)) {
                        item.SetMask(std::move(*mask));
                        // If the mask cannot be made, the entry stays unmasked and the plain
                        // bitmap is shared.
                        item.TransparencyKind = CornerTransparency;
                    }
                }
            }
            picture = Share(item, transparency, true);
        });
        picture.Entry = std::move(entry);
        return picture;
    }

    auto fresh = std::make_shared<TBitmapItem>();
    // Working on a copy leaves the caller's transparency untouched when the fetch fails.
    int kind = transparency;
    if (!Obtain(context, sourceName, kind, *fresh)) return std::nullopt;
    // An entry records a transparency kind only if it actually got a mask.
    fresh->TransparencyKind = fresh->MaskBitmap ? kind : NoTransparency;
    transparency = kind;
    std::shared_ptr<TBitmapItem> entry = context.Cache.AddCacheEntry(key, std::move(fresh));
    FetchedPicture picture;
    context.Cache.Update(*entry, [&](TBitmapItem& item) { picture = Share(item, transparency, false); });
    picture.Entry = std::move(entry);
    return picture;
}

}  // namespace tarnivel
