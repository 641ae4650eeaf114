/*
 * Paints every part of an area that no hole rectangle covers, sweeping from top to bottom. The
 * holes are clipped to the area and sorted by their tops. The distinct tops and bottoms, together
 * with the area's own edges, cut the area into bands; within each band the same holes cross it
 * from top to bottom. Each band is then filled between the holes' horizontal spans.
 */
#include "html/document/tables/table_border_fill.h"

#include <algorithm>

namespace tarnivel {

void FillAroundHoles(Canvas& canvas, const Rect& area, std::vector<Rect>& holes, TColor colour) {
    if (area.isEmpty()) return;
    // Only what lies inside the area matters.
    std::vector<Rect> inside;
    inside.reserve(holes.size());
    for (const Rect& h : holes) {
        const Rect r{std::max(h.left, area.left), std::max(h.top, area.top), std::min(h.right, area.right),
                     std::min(h.bottom, area.bottom)};
        if (!r.isEmpty()) inside.push_back(r);
    }
    holes.swap(inside);
    // Sorting by top lets the sweep admit holes in order through `next`, never looking back.
    std::sort(holes.begin(), holes.end(), [](const Rect& a, const Rect& b) { return a.top < b.top; });

    std::vector<int> edges{area.top, area.bottom};
    for (const Rect& h : holes) {
        edges.push_back(h.top);
        edges.push_back(h.bottom);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // Bands between consecutive edges are crossed by the same holes from top to bottom.
    std::vector<Rect> active;
    std::vector<std::pair<int, int>> spans;
    size_t next = 0;
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e];
        const int bottom = edges[e + 1];
        // Bottoms are exclusive: a hole ending at the band's top no longer crosses it.
        std::erase_if(active, [&](const Rect& h) { return h.bottom <= top; });
        for (; next < holes.size() && holes[next].top <= top; ++next) active.push_back(holes[next]);
        spans.clear();
        for (const Rect& h : active) spans.emplace_back(h.left, h.right);
        std::sort(spans.begin(), spans.end());
        int x = area.left;
        // Spans come sorted by left edge, and x is the right edge covered so far, so overlapping
        // holes merge. Area 0..100 with holes 10..30 and 20..50 fills 0..10, moves x to 30 and
        // then 50, and fills 50..100.
        for (const auto& [left, right] : spans) {
            if (left > x) canvas.fillRect({x, top, left, bottom}, colour);
            x = std::max(x, right);
        }
        if (x < area.right) canvas.fillRect({x, top, area.right, bottom}, colour);
    }
}

}  // namespace tarnivel
