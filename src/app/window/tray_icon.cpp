/*
 * Drives a notification-area icon that steps through its frames every 400 ms on a timer, wrapping
 * back to the first. Show does nothing when there are no frames or no tray, and starts the timer
 * only when there are two or more frames.
 */
#include "app/window/tray_icon.h"

namespace tarnivel {

AnimatedTrayIcon::AnimatedTrayIcon(std::vector<QIcon> frames, const QString& hint, QObject* parent)
    : QObject(parent), frames_(std::move(frames)) {
    if (!frames_.empty()) icon_.setIcon(frames_.front());
    icon_.setToolTip(hint);
    timer_.setInterval(400);
    connect(&timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % frames_.size();
        icon_.setIcon(frames_[frame_]);
    });
}

void AnimatedTrayIcon::Show() {
    if (frames_.empty() || !QSystemTrayIcon::isSystemTrayAvailable()) return;
    icon_.show();
    if (frames_.size() > 1) timer_.start();
}

}  // namespace tarnivel
