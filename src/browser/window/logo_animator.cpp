/*
 * Cuts one strip picture into fixed-size frames when the widget is built. While its timer runs,
 * each tick moves to the next frame and repaints it.
 */
#include "browser/window/logo_animator.h"

#include <QPainter>

namespace tarnivel {
namespace {

constexpr int FrameInterval = 120;  // milliseconds

}  // namespace

TLogoAnimator::TLogoAnimator(QWidget* parent) : QWidget(parent) {
    setFixedSize(Width, Height);
    // The frames lie side by side in one picture.
    const QPixmap strip(QStringLiteral(":/browser/logo_frames.png"));
    // Only whole frames are cut: a strip 250 wide gives two frames, and its last 10 pixels are
    // dropped.
    for (int x = 0; x + Width <= strip.width(); x += Width) frames_.push_back(strip.copy(x, 0, Width, Height));
    timer_.setInterval(FrameInterval);
    connect(&timer_, &QTimer::timeout, this, &TLogoAnimator::step);
}

void TLogoAnimator::start() {
    // With one frame or none the timer never starts, so step never takes a remainder by zero.
    if (frames_.size() > 1 && !timer_.isActive()) timer_.start();
}

void TLogoAnimator::stop() { timer_.stop(); }

void TLogoAnimator::step() {
    current_ = (current_ + 1) % static_cast<int>(frames_.size());
    update();
}

void TLogoAnimator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (frames_.isEmpty()) {
        painter.fillRect(rect(), QColor(28, 52, 112));
        return;
    }
    painter.drawPixmap(0, 0, frames_[current_]);
}

}  // namespace tarnivel
