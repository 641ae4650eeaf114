#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "html/images/inline_image.h"
#include "html/images/map_item.h"

namespace tarnivel {

// The images of one text section in text order, owned by it.
using TImageList = std::vector<std::unique_ptr<InlineImage>>;

// BoxHeight and alignment of the image at `textIndex`; a height of -1 when none stands there.
struct ImageHeight {
    int Height = -1;
    TImageAlign Align = AlignBottom;
};
ImageHeight ImageHeightAt(const TImageList& images, int textIndex);
// BoxWidth of the image at `textIndex`; -1 when none stands there.
int ImageWidthAt(const TImageList& images, int textIndex);
// Bytes from `textIndex` to the next image at or after it; NoImageAhead when there is none.
constexpr int NoImageAhead = 9999;
int DistanceToNextImage(const TImageList& images, int textIndex);

// The image whose painted picture holds a document point, with what a click on it needs.
struct ImageHit {
    int OffsetX = 0;  // from the picture's top left
    int OffsetY = 0;
    bool ServerMap = false;
    int TextIndex = 0;
    InlineControl* Control = nullptr;
    const TMapItem* ClientMap = nullptr;  // the image's map, when it names one the document has
};
// The first image (text order) holding the point.
std::optional<ImageHit> FindImageAt(const TImageList& images, int x, int docY,
                                    const std::vector<std::shared_ptr<TMapItem>>& maps);

// A copy of every image bound to `target`, each at its own text index.
TImageList CopyImageList(const TImageList& images, TSectionList& target);

}  // namespace tarnivel
