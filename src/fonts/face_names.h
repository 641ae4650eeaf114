#pragma once

#include <string>
#include <string_view>

namespace tarnivel::fonts {

// The installed family a page's face name stands for: the faces pages name most map to the
// metric-compatible families Debian installs ("Times New Roman" to Liberation Serif, "宋体" to
// AR PL UMing CN, ...); any other name goes to fontconfig as it is, in UTF-8 (names in a GBK
// page's bytes are converted).
std::string familyForFace(std::string_view face);

// Pixels of em height for a size in points at a resolution, bounded so that no advance can
// overflow.
int pixelSizeFor(int sizePoints, int pixelsPerInch);

}  // namespace tarnivel::fonts
