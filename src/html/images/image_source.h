#pragma once

#include <memory>
#include <string>

#include "platform/canvas.h"

namespace tarnivel {

// A decoded picture as an inline image shows it.
class ImagePicture {
   public:
    virtual ~ImagePicture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Draws the picture stretched to `target`, its transparent pixels left as they are.
    virtual void Draw(Canvas& canvas, const Rect& target) const = 0;
};

// Transparency kinds of a picture.
enum TransparencyKind : int { NoTransparency = 0, CornerTransparency = 1, OwnTransparency = 2 };

// Where inline images get their pictures: the process-wide cache and the decoders behind it.
// The image holds what it is given for as long as it lives; the cache counts those holders.
class ImageSource {
   public:
    virtual ~ImageSource() = default;
    // The picture for `sourceName`, or none when it cannot be had. The source may replace the
    // name by the file it resolved it to; `transparency` enters as the kind asked for and
    // leaves as the kind obtained.
    virtual std::shared_ptr<const ImagePicture> FetchImage(std::string& sourceName, int& transparency) = 0;
};

// Pictures are not decoded yet: every request has no picture, so images show the error glyph.
class NoPictureSource final : public ImageSource {
   public:
    std::shared_ptr<const ImagePicture> FetchImage(std::string&, int&) override { return nullptr; }
};

}  // namespace tarnivel
