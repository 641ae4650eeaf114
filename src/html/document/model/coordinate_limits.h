#pragma once

#include <algorithm>

namespace tarnivel {

// Pages are laid out in pixels far below this bound. Widths, heights and points from outside
// (the viewer, pictures, controls) are held within it, and running sums are cut to it, so that
// adding a few of them never overflows whatever a page or a caller asks for.
constexpr int MaxCoordinate = 1 << 28;

constexpr int clampCoordinate(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -MaxCoordinate, MaxCoordinate));
}

}  // namespace tarnivel
