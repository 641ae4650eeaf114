#pragma once

#include <functional>

#include "platform/geometry.h"

namespace tarnivel {

class TSectionList;

// One tick of a document's animation timer: steps every animated image the document has
// painted (none in a printing copy); `invalidate` is asked to repaint a picture that changed,
// in the coordinates it was drawn at.
void StepAnimations(TSectionList& document, const std::function<void(const Rect&)>& invalidate);

}  // namespace tarnivel
