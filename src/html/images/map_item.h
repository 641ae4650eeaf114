#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "html/images/image_attributes.h"
#include "html/images/map_region.h"

namespace tarnivel {

// The link of a map area: where a click on it leads, and the window it names.
struct MapLink {
    std::string Url;
    std::string Target;
    bool operator==(const MapLink&) const = default;
};

// A client-side image map (MAP): its areas in the order written.
class TMapItem {
   public:
    static constexpr size_t MaxCoords = 201;
    static constexpr size_t MaxCoordToken = 15;
    static constexpr size_t MaxCoordsTail = 255;

    struct Area {
        std::string Href;  // empty for an area without a link
        MapRegion Region;
        std::string Target;
    };

    // Upper-cased NAME of the MAP; images find their map by it.
    std::string MapName;
    std::vector<Area> AreaRegions;

    // Adds the area an AREA tag describes; an area with too few coordinates for its shape adds
    // nothing.
    void AddArea(const AreaAttributes& attributes);
    // The first area holding the point decides: its link, or none when it has no link (an area
    // without a link hides the areas after it).
    std::optional<MapLink> MapHitTest(int x, int y) const;

    // The numbers of a COORDS list.
    static std::vector<int> ParseCoords(std::string_view coords);
};

// The first map of the list whose name is exactly `name`, or none.
const TMapItem* FindMap(const std::vector<std::shared_ptr<TMapItem>>& maps, std::string_view name);

}  // namespace tarnivel
