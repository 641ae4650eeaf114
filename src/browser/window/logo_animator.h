/*
 * Declares a fixed-size logo widget whose own timer drives step. step wraps the frame index, so
 * currentFrame stays below frameCount whenever there are frames.
 */
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QVector>
#include <QWidget>

namespace tarnivel {

// The browser's animated logo, 120 x 33: steps through its frames while running. Decorative.
class TLogoAnimator : public QWidget {
    Q_OBJECT
public:
    explicit TLogoAnimator(QWidget* parent = nullptr);

    void start();
    void stop();
    bool isAnimating() const { return timer_.isActive(); }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }

    QSize sizeHint() const override { return {Width, Height}; }

    static constexpr int Width = 120;
    static constexpr int Height = 33;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void step();

    QVector<QPixmap> frames_;
    // Index into frames_; it starts at the first frame and returns to 0 after the last.
    int current_ = 0;
    QTimer timer_;
};

}  // namespace tarnivel
