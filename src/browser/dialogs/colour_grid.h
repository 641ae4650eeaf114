#pragma once

#include <QWidget>

#include "platform/colour.h"

namespace tarnivel {

// A 4 x 4 grid of the sixteen standard colours. A click (or an arrow key) picks a colour and
// marks its cell; until then no cell is marked.
class TColorGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int Columns = 4;
    static constexpr int Rows = 4;

    explicit TColorGrid(QWidget* parent = nullptr);

    // The marked cell, -1 when none.
    int markedCell() const { return marked_; }
    void clearMark() { setMarkedCell(-1); }
    void setMarkedCell(int cell);
    // The colour of a cell, 0 to 15, row by row.
    static TColor cellColour(int cell);
    // The cell under a point of the widget, -1 outside the cells.
    int cellAt(QPoint point) const;
    QRect cellRect(int cell) const;

    QSize sizeHint() const override { return {72, 72}; }

signals:
    void colourPicked(TColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pick(int cell);

    int marked_ = -1;
};

}  // namespace tarnivel
