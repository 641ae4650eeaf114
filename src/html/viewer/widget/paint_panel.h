#pragma once

#include <QImage>
#include <QWidget>

namespace tarnivel {

class THTMLViewer;

// The surface inside the viewer's border and bars. It paints through an off-screen image of the
// part to be painted, so nothing flickers, and hands its mouse to the viewer.
class TPaintPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPaintPanel(THTMLViewer& viewer);

    // After a change of width the whole panel is painted afresh at the next paint.
    void PaintBackgroundNextTime() { paintWholePanel_ = true; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    THTMLViewer& viewer_;
    // Reused from paint to paint; grows to the largest part painted.
    QImage buffer_;
    bool paintWholePanel_ = false;
};

}  // namespace tarnivel
