#include "html/images/image_glyphs.h"

#include "platform/colour.h"

namespace tarnivel {

namespace {

constexpr TColor Yellow = rgb(255, 255, 0);
constexpr TColor SkyBlue = rgb(128, 192, 255);
constexpr TColor HillGreen = rgb(0, 128, 0);
constexpr TColor SunRed = rgb(255, 64, 0);

Rect at(int x, int y, int left, int top, int right, int bottom) { return {x + left, y + top, x + right, y + bottom}; }

}  // namespace

void DrawDefaultImage(Canvas& canvas, int x, int y) {
    // A framed landscape: sky, sun and a hill.
    canvas.fillRect(at(x, y, 0, 0, 16, 16), clGray);
    canvas.fillRect(at(x, y, 1, 1, 15, 15), clWhite);
    canvas.fillRect(at(x, y, 2, 2, 14, 14), SkyBlue);
    canvas.drawEllipse(at(x, y, 9, 3, 13, 7), SunRed, SunRed, true);
    canvas.fillRect(at(x, y, 2, 10, 14, 14), HillGreen);
    canvas.fillRect(at(x, y, 5, 8, 10, 10), HillGreen);
}

void DrawErrorImage(Canvas& canvas, int x, int y) {
    // A yellow badge whose three-pixel corners are cut round, outlined in grey.
    canvas.fillRect(at(x, y, 3, 0, 13, 16), Yellow);
    canvas.fillRect(at(x, y, 0, 3, 16, 13), Yellow);
    canvas.fillRect(at(x, y, 1, 1, 15, 15), Yellow);
    canvas.drawLine({x + 3, y}, {x + 13, y}, clGray);
    canvas.drawLine({x + 3, y + 15}, {x + 13, y + 15}, clGray);
    canvas.drawLine({x, y + 3}, {x, y + 13}, clGray);
    canvas.drawLine({x + 15, y + 3}, {x + 15, y + 13}, clGray);
    canvas.drawLine({x + 1, y + 2}, {x + 3, y}, clGray);
    canvas.drawLine({x + 13, y}, {x + 15, y + 2}, clGray);
    canvas.drawLine({x + 1, y + 13}, {x + 3, y + 15}, clGray);
    canvas.drawLine({x + 13, y + 15}, {x + 15, y + 13}, clGray);
    // The exclamation mark.
    canvas.fillRect(at(x, y, 7, 3, 9, 10), clBlack);
    canvas.fillRect(at(x, y, 7, 11, 9, 13), clBlack);
}

}  // namespace tarnivel
