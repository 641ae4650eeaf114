#pragma once

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "html/document/model/inline_control.h"
#include "html/document/model/inline_image.h"

namespace tarnivel {

// Walks the images and controls of a text section in text order alongside a byte index, so that
// a pass over the text finds each object without searching from the start.
class ObjectCursor {
public:
    ObjectCursor(const std::vector<std::unique_ptr<InlineImage>>& images, const std::vector<InlineControl*>& controls,
                 int from)
        : images_(images), controls_(controls) {
        // Nearly every section holds no object: no search then.
        if (!images.empty())
            image_ = static_cast<size_t>(std::lower_bound(images.begin(), images.end(), from,
                                                          [](const std::unique_ptr<InlineImage>& im, int i) {
                                                              return im->TextIndex < i;
                                                          }) -
                                         images.begin());
        if (!controls.empty())
            control_ = static_cast<size_t>(
                std::lower_bound(controls.begin(), controls.end(), from,
                                 [](const InlineControl* c, int i) { return c->TextIndex < i; }) -
                controls.begin());
    }

    // Moves past the objects before `index`.
    void SkipTo(int index) {
        while (image_ < images_.size() && images_[image_]->TextIndex < index) ++image_;
        while (control_ < controls_.size() && controls_[control_]->TextIndex < index) ++control_;
    }
    // Text index of the next object at or after the last SkipTo; INT_MAX when none.
    int NextIndex() const {
        int next = INT_MAX;
        if (image_ < images_.size()) next = images_[image_]->TextIndex;
        if (control_ < controls_.size()) next = std::min(next, controls_[control_]->TextIndex);
        return next;
    }
    InlineImage* ImageAt(int index) const {
        return image_ < images_.size() && images_[image_]->TextIndex == index ? images_[image_].get() : nullptr;
    }
    size_t ImageNumber() const { return image_; }
    InlineControl* ControlAt(int index) const {
        return control_ < controls_.size() && controls_[control_]->TextIndex == index ? controls_[control_] : nullptr;
    }

private:
    const std::vector<std::unique_ptr<InlineImage>>& images_;
    const std::vector<InlineControl*>& controls_;
    size_t image_ = 0;
    size_t control_ = 0;
};

}  // namespace tarnivel
