/*
 * Answers layout and click queries about a section's images and copies them for another section.
 * The lookups by text index binary-search the list, so they rely on it being sorted by TextIndex.
 * The hit test instead walks the list in order.
 */
#include "html/images/image_list.h"

#include <algorithm>

namespace tarnivel {

namespace {

// Binary search for the first image whose TextIndex is not below textIndex; end() when all lie
// before it.
TImageList::const_iterator firstAtOrAfter(const TImageList& images, int textIndex) {
    return std::lower_bound(images.begin(), images.end(), textIndex,
                            [](const std::unique_ptr<InlineImage>& image, int i) { return image->TextIndex < i; });
}

const InlineImage* imageAt(const TImageList& images, int textIndex) {
    const auto it = firstAtOrAfter(images, textIndex);
    return it != images.end() && (*it)->TextIndex == textIndex ? it->get() : nullptr;
}

}  // namespace

ImageHeight ImageHeightAt(const TImageList& images, int textIndex) {
    const InlineImage* image = imageAt(images, textIndex);
    return image ? ImageHeight{image->BoxHeight, image->ImageAlign} : ImageHeight{};
}

int ImageWidthAt(const TImageList& images, int textIndex) {
    const InlineImage* image = imageAt(images, textIndex);
    return image ? image->BoxWidth : -1;
}

// With an image at 40, index 25 gives 15 and index 40 gives 0.
int DistanceToNextImage(const TImageList& images, int textIndex) {
    const auto it = firstAtOrAfter(images, textIndex);
    return it != images.end() ? (*it)->TextIndex - textIndex : NoImageAhead;
}

std::optional<ImageHit> FindImageAt(const TImageList& images, int x, int docY,
                                    const std::vector<std::shared_ptr<TMapItem>>& maps) {
    // The first image whose HitTest takes the point wins, so overlapping pictures resolve to the
    // earlier one in text order.
    for (const auto& image : images) {
        ImageHit hit;
        if (!image->HitTest(x, docY, hit.OffsetX, hit.OffsetY)) continue;
        hit.ServerMap = image->ServerMap();
        hit.TextIndex = image->TextIndex;
        hit.Control = image->ImageControl();
        if (const std::string* name = image->UsedMapName()) hit.ClientMap = FindMap(maps, *name);
        return hit;
    }
    return std::nullopt;
}

TImageList CopyImageList(const TImageList& images, TSectionList& target) {
    TImageList copy;
    copy.reserve(images.size());
    for (const auto& image : images) {
        // A clone that comes back null is left out, so the copy can be shorter than the source.
        auto imageCopy = image->CloneFor(target);
        if (!imageCopy) continue;
        imageCopy->TextIndex = image->TextIndex;
        copy.push_back(std::move(imageCopy));
    }
    return copy;
}

}  // namespace tarnivel
