#include "html/viewer/widget/panel_painting.h"

#include <algorithm>

#include <QImage>
#include <QPainter>

#include "html/document/model/section_list.h"
#include "platform/display_colours.h"
#include "platform/qt/qt_canvas.h"

namespace tarnivel {
namespace {

// The first tile edge at or before `from`, on the grid of tiles that starts at the document's
// origin, `offset` pixels scrolled away.
int FirstTileEdge(int from, int offset, int tile) {
    const int origin = -(offset % tile);
    const int steps = (from - origin) >= 0 ? (from - origin) / tile : -((origin - from + tile - 1) / tile);
    return origin + steps * tile;
}

}  // namespace

QColor QtColour(TColor colour) {
    TColor plain = resolveColour(colour);
    // On a palette screen the panel's own colours are the shared palette's too.
    if (const SharedPalette* palette = ActiveSharedPalette()) plain = palette->NearestColour(plain);
    return QColor(redOf(plain), greenOf(plain), blueOf(plain));
}

void PaintPanelBackground(QPainter& painter, const QRect& clip, const PixelImage* picture, TColor colour,
                          int horizontalOffset, int verticalOffset) {
    painter.fillRect(clip, QtColour(colour));
    if (!picture || picture->isNull()) return;
    // The pixels are borrowed for the paint only.
    const QImage tile(reinterpret_cast<const uchar*>(picture->pixels.data()), picture->width, picture->height,
                      picture->width * 4, QImage::Format_ARGB32);
    const int left = FirstTileEdge(clip.left(), horizontalOffset, picture->width);
    const int top = FirstTileEdge(clip.top(), verticalOffset, picture->height);
    for (int y = top; y <= clip.bottom(); y += picture->height)
        for (int x = left; x <= clip.right(); x += picture->width) painter.drawImage(x, y, tile);
}

void PaintDocument(QPainter& painter, TSectionList& document, const QRect& clip, QSize panel, int horizontalOffset) {
    QtCanvas canvas(painter);
    // The document skips what lies outside the rows being painted; the text's left edge is fixed.
    const Rect target{PanelTextLeft, std::max(1, clip.top()), panel.width(), std::min(panel.height(), clip.bottom() + 1)};
    document.Draw(canvas, target, PanelPaintWidth, PanelTextLeft - horizontalOffset, 0);
}

}  // namespace tarnivel
