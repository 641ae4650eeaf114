#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

#include "platform/colour.h"
#include "platform/pixel_image.h"

class QPainter;

namespace tarnivel {

class TSectionList;

// Where the document's text starts in the panel, and how wide preformatted text may be drawn.
constexpr int PanelTextLeft = 10;
constexpr int PanelPaintWidth = 1300;

QColor QtColour(TColor colour);

// Fills `clip` with the background picture tiled in document coordinates, the tiles lined up
// with the scroll position, or with the colour when there is no picture. Drawn in panel
// coordinates.
void PaintPanelBackground(QPainter& painter, const QRect& clip, const PixelImage* picture, TColor colour,
                          int horizontalOffset, int verticalOffset);

// Draws the part of the document inside `clip` of a panel of that size, scrolled as given (the
// vertical offset is the document's own).
void PaintDocument(QPainter& painter, TSectionList& document, const QRect& clip, QSize panel, int horizontalOffset);

}  // namespace tarnivel
