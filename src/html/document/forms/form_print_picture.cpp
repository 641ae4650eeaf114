/*
 * Draws the pictures controls print of themselves, using plain canvas fills, lines and clipped
 * text. It provides a white box with a 2-pixel edge, a radio button rim built from short chords,
 * and text clipped to a rectangle.
 */
#include "html/document/forms/form_print_picture.h"

#include <cmath>

namespace tarnivel {

void DrawControlBox(Canvas& canvas, int x, int y, int width, int height, bool sunken) {
    constexpr int Edge = 2;
    constexpr TColor Silver = 0xC0C0C0;
    // The box's right and bottom lie one pixel inside, as a window rectangle's do.
    const Rect box{x, y, x + width - 1, y + height - 1};
    // A width or height that leaves the rectangle empty draws nothing.
    if (box.isEmpty()) return;
    canvas.fillRect(box, clWhite);
    const TColor upperLeft = sunken ? clBtnShadow : Silver;
    const TColor lowerRight = sunken ? Silver : clBtnShadow;
    // The top and left strips are drawn first, so the bottom and right strips, drawn after, cover
    // the corners where they overlap.
    canvas.fillRect({box.left, box.top, box.right, box.top + Edge}, upperLeft);
    canvas.fillRect({box.left, box.top, box.left + Edge, box.bottom}, upperLeft);
    canvas.fillRect({box.left, box.bottom - Edge, box.right, box.bottom}, lowerRight);
    canvas.fillRect({box.right - Edge, box.top, box.right, box.bottom}, lowerRight);
}

void DrawRadioRim(Canvas& canvas, int x, int y) {
    // Half circles as short chords: the canvas draws whole ellipses only.
    constexpr double Pi = 3.14159265358979323846;
    constexpr int Segments = 8;
    constexpr TColor Silver = 0xC0C0C0;
    // The centre is (x+7, y+7), the middle of the 14 × 14 square.
    const double cx = x + 7.0;
    const double cy = y + 7.0;
    const double radius = 6.0;  // the middle of a 2-pixel rim inside the square
    auto pointAt = [&](double degrees) {
        const double a = degrees * Pi / 180.0;
        // Sine is subtracted because canvas y grows downward, so 90° points up.
        return Point{static_cast<int>(std::lround(cx + radius * std::cos(a))),
                     static_cast<int>(std::lround(cy - radius * std::sin(a)))};
    };
    // The first pass runs from 45° to 225°, the upper-left arc in shadow. The second runs from
    // 225° to 405°, the lower-right arc in silver. Each pass is 8 chords of 22.5°.
    for (int half = 0; half < 2; ++half) {
        const double start = half == 0 ? 45.0 : 225.0;
        const TColor colour = half == 0 ? clBtnShadow : Silver;
        for (int i = 0; i < Segments; ++i)
            canvas.drawLine(pointAt(start + 180.0 * i / Segments), pointAt(start + 180.0 * (i + 1) / Segments), colour,
                            2);
    }
}

void DrawTextClipped(Canvas& canvas, const Rect& clip, int x, int top, int ascent, std::string_view text) {
    // Empty text returns before any clip is pushed, so no push is left unmatched.
    if (text.empty()) return;
    canvas.pushClip(clip);
    // The baseline is top + ascent, so `top` marks the top of the letters.
    canvas.drawText(x, top + ascent, text);
    canvas.restoreClip();
}

}  // namespace tarnivel
