#pragma once

#include <vector>

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace tarnivel {

// The tool bar's animated banner: a row of pictures shown one after the other while running.
class BannerAnimator : public QWidget {
    Q_OBJECT
public:
    BannerAnimator(std::vector<QPixmap> frames, int intervalMs, QWidget* parent);

    void Start();
    void Stop();
    bool Animating() const { return timer_.isActive(); }
    int Frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QPixmap> frames_;
    QTimer timer_;
    int frame_ = 0;
};

}  // namespace tarnivel
