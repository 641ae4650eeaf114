/*
 * Draws its own text instead of QLabel's. ShownText elides only the body, to the width left after
 * the lead, the tail and the margins, and paintEvent draws that result. SetParts keeps the whole
 * line in text() and puts the body in the tool tip. The size hints depend only on the lead and
 * tail.
 */
#include "app/window/elided_label.h"

#include <algorithm>

#include <QPainter>

namespace tarnivel {

namespace {
// Room for the lead and a few characters of the body, whatever the text.
constexpr int HintCharacters = 12;
}  // namespace

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget* parent) : QLabel(parent), mode_(mode) {
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::SetParts(const QString& lead, const QString& body, const QString& tail) {
    lead_ = lead;
    body_ = body;
    tail_ = tail;
    setText(lead + body + tail);
    setToolTip(body);
    update();
}

QString ElidedLabel::ShownText() const {
    const QFontMetrics metrics = fontMetrics();
    // Example: contents 300 px wide, margin 0, lead and tail 90 px, so the body gets 210 px. A
    // negative room is clamped to zero.
    const int room = contentsRect().width() - 2 * margin() - metrics.horizontalAdvance(lead_ + tail_);
    return lead_ + metrics.elidedText(body_, mode_, std::max(0, room)) + tail_;
}

// The preferred size equals the minimum, so a long body never asks the layout for more width.
QSize ElidedLabel::sizeHint() const { return minimumSizeHint(); }

QSize ElidedLabel::minimumSizeHint() const {
    const QMargins frame = contentsMargins();
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(lead_ + tail_) + HintCharacters * metrics.averageCharWidth() + frame.left() +
                frame.right() + 2 * margin(),
            metrics.height() + frame.top() + frame.bottom()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    // contentsRect already excludes the frame, so only the label's own margin is taken off here.
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, static_cast<int>(alignment()), ShownText());
}

}  // namespace tarnivel
