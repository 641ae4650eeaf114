/*
 * Builds a client-side image map from AREA tags and finds the link under a point. AddArea parses
 * COORDS into integers, picks the shape from the first four letters of SHAPE, builds a MapRegion
 * and appends it, dropping areas with too few numbers. MapHitTest walks the areas in the order
 * they were added. FindMap looks a map up by its exact name.
 */
#include "html/images/map_item.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace tarnivel {

namespace {

// A token as a whole integer, blanks around it allowed; anything else counts as 0.
int coordValue(std::string_view token) {
    while (!token.empty() && (token.front() == ' ' || token.front() == '\t')) token.remove_prefix(1);
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.remove_suffix(1);
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size()) return 0;
    return value;
}

// Region corners beyond the 32-bit range stop at its ends.
int clampedCorner(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string lowerFirstFour(std::string_view text) {
    std::string out(text.substr(0, 4));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::vector<int> TMapItem::ParseCoords(std::string_view coords) {
    std::vector<int> numbers;
    std::string_view rest = coords;
    // At most 201 numbers are read. An empty token ends the list, so "1,,2" gives [1] and "1,2,"
    // gives [1, 2].
    while (numbers.size() < MaxCoords) {
        const size_t comma = rest.find(',');
        const std::string_view token = rest.substr(0, comma);
        if (token.empty()) break;
        // A token longer than 15 characters is read from its first 15 only.
        numbers.push_back(coordValue(token.substr(0, MaxCoordToken)));
        if (comma == std::string_view::npos) break;
        // What follows a comma is read only as far as its next 255 characters.
        rest = rest.substr(comma + 1, MaxCoordsTail);
    }
    return numbers;
}

void TMapItem::AddArea(const AreaAttributes& attributes) {
    // NOHREF wins over any HREF; an empty href marks an area without a link.
    std::string href = attributes.NoHref ? std::string() : attributes.Href.value_or(std::string());
    // "CIRCLE" and "circ" both give "circ", and "polygon" gives "poly". A missing SHAPE, "rect"
    // and anything else give a rectangle.
    const std::string shape = lowerFirstFour(attributes.Shape.value_or(std::string()));
    const std::vector<int> n = ParseCoords(attributes.Coords.value_or(std::string()));

    std::optional<MapRegion> region;
    if (shape == "circ") {
        if (n.size() >= 3) {
            // The box runs from centre minus radius up to centre plus radius plus one, right and
            // bottom exclusive. For example 10,10,5 gives 5,5 to 16,16. The sums are taken in long
            // long and clamped so they cannot overflow int.
            const long long x = n[0], y = n[1], r = n[2];
            region = MapRegion::EllipseRegion(clampedCorner(x - r), clampedCorner(y - r), clampedCorner(x + r + 1),
                                              clampedCorner(y + r + 1));
        }
    } else if (shape == "poly") {
        // At least three points are needed; an odd last number is dropped.
        if (n.size() >= 6) {
            std::vector<Point> points;
            points.reserve(n.size() / 2);
            for (size_t i = 0; i + 1 < n.size(); i += 2) points.push_back({n[i], n[i + 1]});
            region = MapRegion::WindingPolygonRegion(std::move(points));
        }
    } else if (n.size() >= 4) {
        // Right and bottom become exclusive, so "0,0,9,9" covers 10 × 10 pixels.
        region = MapRegion::RectangleRegion(n[0], n[1], clampedCorner(n[2] + 1LL), clampedCorner(n[3] + 1LL));
    }
    if (!region) return;
    AreaRegions.push_back({std::move(href), std::move(*region), attributes.Target.value_or(std::string())});
}

std::optional<MapLink> TMapItem::MapHitTest(int x, int y) const {
    for (const Area& area : AreaRegions) {
        if (!area.Region.Contains({x, y})) continue;
        // An area without a link ends the search even when a later area also holds the point.
        if (area.Href.empty()) return std::nullopt;
        return MapLink{area.Href, area.Target};
    }
    return std::nullopt;
}

const TMapItem* FindMap(const std::vector<std::shared_ptr<TMapItem>>& maps, std::string_view name) {
    // Null entries are skipped, and names are compared exactly, case included.
    for (const auto& map : maps)
        if (map && map->MapName == name) return map.get();
    return nullptr;
}

}  // namespace tarnivel
