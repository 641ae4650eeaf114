#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "html/images/image_source.h"
#include "platform/pixel_image.h"

namespace tarnivel::testing {

// A decoded picture made in a test: its pixels, alpha 0 where transparent.
class PixelPicture : public ImagePicture {
   public:
    explicit PixelPicture(PixelImage image) : image_(std::move(image)) {}
    int Width() const override { return image_.width; }
    int Height() const override { return image_.height; }
    void Draw(Canvas& canvas, const Rect& target) const override { canvas.drawImage(target, image_); }

   private:
    PixelImage image_;
};

// A picture of `width` x `height` in one colour (0xRRGGBB), with the block [holeLeft, holeRight)
// x [holeTop, holeBottom) transparent.
inline std::shared_ptr<PixelPicture> SolidPicture(int width, int height, std::uint32_t rgb, int holeLeft = 0,
                                                  int holeTop = 0, int holeRight = 0, int holeBottom = 0) {
    PixelImage image(width, height, OpaqueAlpha | rgb);
    for (int y = holeTop; y < holeBottom; ++y)
        for (int x = holeLeft; x < holeRight; ++x) image.setPixel(x, y, 0);
    return std::make_shared<PixelPicture>(std::move(image));
}

// Pictures by source name; other names have none. Records the names asked for.
class NamedPictures : public ImageSource {
   public:
    std::shared_ptr<const ImagePicture> FetchImage(std::string& name, int&) override {
        requested.push_back(name);
        const auto found = pictures.find(name);
        return found == pictures.end() ? nullptr : found->second;
    }
    std::map<std::string, std::shared_ptr<const ImagePicture>> pictures;
    std::vector<std::string> requested;
};

}  // namespace tarnivel::testing
