/*
 * Tests whether a pixel lies in a map area shaped as a rectangle, ellipse or polygon. Each region
 * keeps a bounding box in long long: half-open for rectangles and ellipses, and the vertices'
 * extremes for polygons. Contains checks that box first and then the shape. Coordinates are
 * doubled so that the pixel centre is tested in whole numbers.
 */
#include "html/images/map_region.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tarnivel {

namespace {

struct Box {
    long long left, top, right, bottom;
};

// Corners given the wrong way round are swapped, so 10,10,0,0 covers the same box as 0,0,10,10.
Box normalised(long long left, long long top, long long right, long long bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    return {left, top, right, bottom};
}

}  // namespace

MapRegion MapRegion::RectangleRegion(int left, int top, int right, int bottom) {
    MapRegion r;
    r.shape_ = Shape::Rectangle;
    const Box b = normalised(left, top, right, bottom);
    r.left_ = b.left, r.top_ = b.top, r.right_ = b.right, r.bottom_ = b.bottom;
    return r;
}

MapRegion MapRegion::EllipseRegion(int left, int top, int right, int bottom) {
    MapRegion r = RectangleRegion(left, top, right, bottom);
    r.shape_ = Shape::Ellipse;
    return r;
}

MapRegion MapRegion::WindingPolygonRegion(std::vector<Point> points) {
    MapRegion r;
    r.shape_ = Shape::Polygon;
    // The bounding box turns away most points without walking the edges.
    if (!points.empty()) {
        r.left_ = r.right_ = points.front().x;
        r.top_ = r.bottom_ = points.front().y;
        for (const Point& p : points) {
            r.left_ = std::min<long long>(r.left_, p.x);
            r.right_ = std::max<long long>(r.right_, p.x);
            r.top_ = std::min<long long>(r.top_, p.y);
            r.bottom_ = std::max<long long>(r.bottom_, p.y);
        }
    }
    r.points_ = std::move(points);
    return r;
}

bool MapRegion::Contains(Point p) const {
    switch (shape_) {
        case Shape::Rectangle:
            // Right and bottom are exclusive.
            return p.x >= left_ && p.x < right_ && p.y >= top_ && p.y < bottom_;
        case Shape::Ellipse: {
            if (p.x < left_ || p.x >= right_ || p.y < top_ || p.y >= bottom_) return false;
            // Doubled coordinates keep the pixel centre and the box centre whole numbers.
            const long double w = static_cast<long double>(right_ - left_);
            const long double h = static_cast<long double>(bottom_ - top_);
            const long double dx = 2.0L * p.x + 1 - static_cast<long double>(left_ + right_);
            const long double dy = 2.0L * p.y + 1 - static_cast<long double>(top_ + bottom_);
            return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
        }
        case Shape::Polygon: {
            // Pixels at the largest vertex x or y are turned away; their centres lie half a pixel
            // beyond every vertex, so the winding count would reject them too.
            if (p.x < left_ || p.x >= right_ || p.y < top_ || p.y >= bottom_) return false;
            // Winding number of the pixel centre. Doubled coordinates make the centre odd and
            // every vertex even, so the centre never lies level with a vertex.
            const __int128 px = 2 * static_cast<__int128>(p.x) + 1;
            const __int128 py = 2 * static_cast<__int128>(p.y) + 1;
            int winding = 0;
            const size_t n = points_.size();
            for (size_t i = 0; i < n; ++i) {
                const Point& a = points_[i];
                const Point& b = points_[(i + 1) % n];
                const __int128 ax = 2 * static_cast<__int128>(a.x), ay = 2 * static_cast<__int128>(a.y);
                const __int128 bx = 2 * static_cast<__int128>(b.x), by = 2 * static_cast<__int128>(b.y);
                // side is positive when the centre lies left of the edge from a to b.
                const __int128 side = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
                // The strict comparisons leave horizontal edges out of the count.
                if (ay < py && by > py && side > 0)
                    ++winding;  // upward edge, point on its left
                else if (ay > py && by < py && side < 0)
                    --winding;  // downward edge, point on its right
            }
            // The nonzero rule makes the places where a self-crossing outline overlaps itself
            // count as inside.
            return winding != 0;
        }
    }
    return false;
}

}  // namespace tarnivel
