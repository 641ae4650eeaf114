/*
 * Shows its frames one after another, each stretched over the widget. Each timer tick moves to the
 * next frame, wrapping round at the end, and repaints. Start does nothing with fewer than two
 * frames, so a single picture stays still.
 */
#include "app/window/banner_animator.h"

#include <QPainter>

namespace tarnivel {

BannerAnimator::BannerAnimator(std::vector<QPixmap> frames, int intervalMs, QWidget* parent)
    : QWidget(parent), frames_(std::move(frames)) {
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (frames_.empty()) return;
        // For example, with three frames the index runs 0, 1, 2, 0.
        frame_ = (frame_ + 1) % static_cast<int>(frames_.size());
        update();
    });
}

void BannerAnimator::Start() {
    if (frames_.size() > 1) timer_.start();
}

void BannerAnimator::Stop() { timer_.stop(); }

void BannerAnimator::paintEvent(QPaintEvent*) {
    if (frames_.empty()) return;
    QPainter painter(this);
    painter.drawPixmap(rect(), frames_[static_cast<std::size_t>(frame_)]);
}

}  // namespace tarnivel
