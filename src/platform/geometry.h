/*
 * Plain integer point and rectangle; because a rectangle's right and bottom edges lie outside it,
 * width and height are plain differences.
 */
#pragma once

namespace tarnivel {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Right and bottom are exclusive, as with window rectangles.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    // With left 0 and right 10, x from 0 to 9 is inside and x 10 is not.
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool operator==(const Rect&) const = default;
};

}  // namespace tarnivel
