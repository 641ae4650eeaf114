#pragma once

#include <vector>

#include "platform/canvas.h"

namespace tarnivel {

// Fills `area` with `colour` except where the holes lie: the spacing between a table's cells,
// painted in the table's border colour. The holes are reordered.
void FillAroundHoles(Canvas& canvas, const Rect& area, std::vector<Rect>& holes, TColor colour);

}  // namespace tarnivel
