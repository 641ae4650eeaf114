#pragma once

#include <vector>

#include "platform/geometry.h"

namespace tarnivel {

// The shape of one area of a client-side image map, in pixels of the image. A pixel belongs to
// the region when its centre lies inside the shape.
class MapRegion {
   public:
    // Pixels from (left, top) up to but not including (right, bottom); corners in any order.
    static MapRegion RectangleRegion(int left, int top, int right, int bottom);
    // The ellipse inscribed in that box.
    static MapRegion EllipseRegion(int left, int top, int right, int bottom);
    // A polygon filled by the winding rule: a point encircled in any direction is inside, so a
    // self-intersecting outline keeps the parts it crosses twice.
    static MapRegion WindingPolygonRegion(std::vector<Point> points);

    bool Contains(Point p) const;

   private:
    enum class Shape { Rectangle, Ellipse, Polygon };
    Shape shape_ = Shape::Rectangle;
    // The box, or a polygon's bounding box, as 64-bit values so that a box around any 32-bit
    // coordinates fits.
    long long left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    std::vector<Point> points_;
};

}  // namespace tarnivel
