/*
 * Advances, on each timer tick, every animated image that has been painted at least once, and does
 * nothing for a printing copy.
 */
#include "html/document/model/document_animation.h"

#include "html/document/model/section_list.h"
#include "html/images/gif/gif_image.h"

namespace tarnivel {

void StepAnimations(TSectionList& document, const std::function<void(const Rect&)>& invalidate) {
    if (document.View().IsPrintCopy) return;
    for (TGIFImage* image : document.AnimatedImages)
        if (image->PaintedOnce()) image->AnimationStep(invalidate);
}

}  // namespace tarnivel
