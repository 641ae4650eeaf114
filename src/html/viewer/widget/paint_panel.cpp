#include "html/viewer/widget/paint_panel.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "html/viewer/widget/html_viewer.h"

namespace tarnivel {

TPaintPanel::TPaintPanel(THTMLViewer& viewer) : QWidget(&viewer), viewer_(viewer) {
    // Every pixel is painted from the off-screen image: Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void TPaintPanel::paintEvent(QPaintEvent* event) {
    if (viewer_.core().LayingOut()) return;
    QRect clip = event->rect();
    if (paintWholePanel_) {
        paintWholePanel_ = false;
        if (clip != rect()) {
            // The width changed: what was on screen no longer matches; paint it all.
            update();
            return;
        }
    }
    if (clip.isEmpty()) return;
    if (buffer_.width() < clip.width() || buffer_.height() < clip.height()) {
        buffer_ = QImage(std::max(buffer_.width(), clip.width()), std::max(buffer_.height(), clip.height()),
                         QImage::Format_RGB32);
        // Out of memory: this paint is abandoned, the next one tries again.
        if (buffer_.isNull()) return;
    }
    {
        QPainter offscreen(&buffer_);
        offscreen.setClipRect(0, 0, clip.width(), clip.height());
        offscreen.translate(-clip.x(), -clip.y());
        viewer_.DrawPanel(offscreen, clip);
    }
    QPainter screen(this);
    screen.drawImage(clip.topLeft(), buffer_, QRect(0, 0, clip.width(), clip.height()));
}

void TPaintPanel::mousePressEvent(QMouseEvent* event) { viewer_.PanelMousePress(*event); }
void TPaintPanel::mouseMoveEvent(QMouseEvent* event) { viewer_.PanelMouseMove(*event); }
void TPaintPanel::mouseReleaseEvent(QMouseEvent* event) { viewer_.PanelMouseRelease(*event); }
void TPaintPanel::mouseDoubleClickEvent(QMouseEvent* event) { viewer_.PanelDoubleClick(*event); }
void TPaintPanel::wheelEvent(QWheelEvent* event) { viewer_.PanelWheel(*event); }

}  // namespace tarnivel
