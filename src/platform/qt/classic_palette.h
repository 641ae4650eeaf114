#pragma once

#include <QColor>
#include <QPalette>

#include "platform/colour.h"

namespace tarnivel {

// The Qt colour of a platform colour (system colours resolved to their classic values).
QColor qtColourOf(TColor colour);

// The application's palette with the classic system colours the pages are drawn against: grey
// button faces, white edit fields, navy selection. Form controls wear it so that they match the
// page around them whatever the desktop's theme.
QPalette classicControlPalette();

}  // namespace tarnivel
