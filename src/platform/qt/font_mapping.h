#pragma once

#include <string_view>

#include <QFont>
#include <QString>

#include "platform/font.h"

namespace tarnivel {

// The installed family that stands for a face name as pages and settings give it: the common
// Windows faces map to the metric-compatible Liberation fonts and 宋体 (in GB2312 or UTF-8
// bytes) to AR PL UMing CN; any other name goes to fontconfig unchanged.
QString familyForFace(std::string_view face);

// The font's em height in device pixels: points at 72 per inch on a device of the given
// resolution, at least one pixel.
int pixelSizeFor(int sizePoints, int pixelsPerInch);

// The Qt font for a description, hinted fully and without kerning so that a string is as wide
// as the sum of its characters' integer advances.
QFont qtFontFor(const FontDescription& font, int pixelsPerInch);

}  // namespace tarnivel
