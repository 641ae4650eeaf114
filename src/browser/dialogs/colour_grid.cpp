/*
 * Draws and drives a fixed 72 by 72 pixel grid of the sixteen StandardColours, four per row, each
 * cell with a grey frame. A cell index maps to its rectangle by index modulo 4 for the column and
 * index divided by 4 for the row; cellAt finds a point's cell by testing each rectangle. Mouse
 * clicks and the arrow and space keys go through pick, which marks the cell, repaints and emits
 * colourPicked. setMarkedCell only marks and emits nothing.
 */
#include "browser/dialogs/colour_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "browser/dialogs/colour_names.h"

namespace tarnivel {
namespace {

// Passes the colour through resolveColour first, then builds the QColor from its red, green and
// blue parts.
QColor ToQColor(TColor colour) {
    const TColor plain = resolveColour(colour);
    return QColor(redOf(plain), greenOf(plain), blueOf(plain));
}

}  // namespace

TColorGrid::TColorGrid(QWidget* parent) : QWidget(parent) {
    setFixedSize(72, 72);
    setFocusPolicy(Qt::StrongFocus);
}

void TColorGrid::setMarkedCell(int cell) {
    // Out-of-range values become -1, no mark: 16 or -5 both clear the mark.
    marked_ = cell >= 0 && cell < Columns * Rows ? cell : -1;
    update();
}

// at() throws std::out_of_range for cells outside 0 to 15; pick and paintEvent only pass cells
// within that range.
TColor TColorGrid::cellColour(int cell) { return StandardColours.at(static_cast<std::size_t>(cell)).colour; }

QRect TColorGrid::cellRect(int cell) const {
    // Integer division. At the fixed 72-pixel size each cell is 18 by 18, so cell 6 sits at (6 % 4
    // * 18, 6 / 4 * 18) = (36, 18).
    const int w = width() / Columns;
    const int h = height() / Rows;
    return {(cell % Columns) * w, (cell / Columns) * h, w, h};
}

int TColorGrid::cellAt(QPoint point) const {
    for (int cell = 0; cell < Columns * Rows; ++cell)
        if (cellRect(cell).contains(point)) return cell;
    return -1;
}

void TColorGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int cell = 0; cell < Columns * Rows; ++cell) {
        // The one-pixel inset leaves a gap between neighbouring cells.
        const QRect r = cellRect(cell).adjusted(1, 1, -1, -1);
        painter.fillRect(r, ToQColor(cellColour(cell)));
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (marked_ >= 0) {
        // A ring that stands out on light and dark cells alike.
        const QRect r = cellRect(marked_).adjusted(1, 1, -2, -2);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(r);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(r.adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(r.adjusted(2, 2, -2, -2));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TColorGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int cell = cellAt(event->position().toPoint());
    if (cell >= 0) pick(cell);
}

void TColorGrid::keyPressEvent(QKeyEvent* event) {
    // With no mark, keys start from cell 0: Right then picks 1, and Space picks 0.
    const int current = marked_ < 0 ? 0 : marked_;
    int next = -1;
    switch (event->key()) {
        // At an edge the cell stays put and is picked again, emitting colourPicked anew. For
        // example, Left from cell 4 (column 0) stays at 4, while Left from 5 goes to 4.
        case Qt::Key_Left: next = current % Columns > 0 ? current - 1 : current; break;
        case Qt::Key_Right: next = current % Columns < Columns - 1 ? current + 1 : current; break;
        case Qt::Key_Up: next = current >= Columns ? current - Columns : current; break;
        // Only cells 0 to 11 move down by 4; cells 12 to 15 are in the last row and stay.
        case Qt::Key_Down: next = current < Columns * (Rows - 1) ? current + Columns : current; break;
        case Qt::Key_Space: next = current; break;
        // Other keys are passed to the base class and pick nothing.
        default: QWidget::keyPressEvent(event); return;
    }
    pick(next);
}

void TColorGrid::pick(int cell) {
    marked_ = cell;
    update();
    emit colourPicked(cellColour(cell));
}

}  // namespace tarnivel
