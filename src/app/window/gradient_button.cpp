/*
 * Replaces QPushButton's painting entirely. paintEvent picks two colours from the button's state,
 * fills a rounded face with a top-to-bottom gradient, outlines it, marks focus and centres the
 * caption. The state checks run in order: disabled first, then pressed, then hovered.
 */
#include "app/window/gradient_button.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tarnivel {

GradientButton::GradientButton(const QString& objectName, const QString& caption, const QString& hint,
                               QWidget* parent)
    : QPushButton(caption, parent) {
    setObjectName(objectName);
    setToolTip(hint);
    // WA_Hover makes the button repaint when the mouse enters and leaves, so the hover colours
    // appear.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void GradientButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel outline on pixel centres so antialiasing does not blur
    // it.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor top(0x5b, 0x8f, 0xd9);
    QColor bottom(0x1d, 0x4e, 0x9c);
    if (!isEnabled()) {
        top = QColor(0xc8, 0xc8, 0xc8);
        bottom = QColor(0x9a, 0x9a, 0x9a);
    } else if (isDown()) {
        // Swapping puts the darker colour on top, which reads as pressed.
        std::swap(top, bottom);
    } else if (underMouse()) {
        top = top.lighter(115);
        bottom = bottom.lighter(115);
    }
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    QPainterPath path;
    path.addRoundedRect(face, 4, 4);
    painter.fillPath(path, gradient);
    painter.setPen(QPen(QColor(0x12, 0x33, 0x66), 1));
    painter.drawPath(path);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(255, 255, 255, 150), 1, Qt::DotLine));
        painter.drawRoundedRect(face.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    }
    painter.setPen(Qt::white);
    painter.setFont(font());
    // The caption shifts one pixel down and right while the button is pressed.
    painter.drawText(rect().translated(isDown() ? 1 : 0, isDown() ? 1 : 0), Qt::AlignCenter, text());
}

}  // namespace tarnivel
