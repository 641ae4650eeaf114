#pragma once

#include <QScrollBar>

namespace tarnivel {

// The viewer's vertical bar. It keeps position, page, maximum and minimum itself, as a window
// scroll bar has them (the page counts the visible pixels plus one), and hands them to the Qt
// bar in one step, skipped when nothing changed. Qt's range ends where the page still fits.
class T32ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit T32ScrollBar(QWidget* parent = nullptr);

    // Sets everything at once; emits no valueChanged.
    void SetParams(int min, int max, int page, int position);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Page() const { return page_; }
    int Position() const { return position_; }
    // Moves the thumb only; emits no valueChanged.
    void SetPosition(int position) { SetParams(min_, max_, page_, position); }

private:
    int min_ = 0;
    int max_ = 0;
    int page_ = 0;
    int position_ = 0;
};

}  // namespace tarnivel
