/*
 * Checks TMapItem, which parses COORDS lists, turns AREA attributes into hit regions and answers
 * which link, if any, lies under a point, together with FindMap, which picks a map by name from a
 * list. ParseCoords is tested alone; AddArea and MapHitTest are tested first through a map with
 * one area per case, then through a map whose overlapping areas are searched in order.
 */
#include "html/images/map_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnivel::testing {
namespace {

struct CoordsCase {
    const char* name;
    std::string coords;
    std::vector<int> numbers;
};

class CoordsTest : public ::testing::TestWithParam<CoordsCase> {};

// A token that is not a whole number in range counts as zero, and a 16 character token is cut to
// its first 15, so 0000000000000009 reads as 0; an empty token ends the list, so 10,,30,40 gives
// only 10.
TEST_P(CoordsTest, SplitsAtCommas) { EXPECT_EQ(TMapItem::ParseCoords(GetParam().coords), GetParam().numbers); }

// Builds n ones separated by commas, 2n-1 characters long.
std::string ones(int n) {
    std::string s = "1";
    for (int i = 1; i < n; ++i) s += ",1";
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoordsTest,
    ::testing::Values(CoordsCase{"Plain", "10,20,30,40", {10, 20, 30, 40}},
                      CoordsCase{"BlanksAroundNumbers", " 10 , 20,\t30 ,40", {10, 20, 30, 40}},
                      CoordsCase{"SignedNumbers", "-5,+7", {-5, 7}},
                      CoordsCase{"NotANumberCountsZero", "10,x,3.5,40", {10, 0, 0, 40}},
                      CoordsCase{"OutOfRangeCountsZero", "99999999999,1", {0, 1}},
                      CoordsCase{"TokenCutTo15Characters", "0000000000000009,1", {0, 1}},
                      CoordsCase{"StopsAtAnEmptyToken", "10,,30,40", {10}},
                      CoordsCase{"TrailingCommaEndsTheList", "1,2,", {1, 2}}, CoordsCase{"Empty", "", {}},
                      // After the first comma only 255 characters are read: 128 more numbers of one digit.
                      CoordsCase{"LongListLosesItsTail", ones(300), std::vector<int>(129, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

struct Probe {
    int x, y;
    bool inside;
};

struct AreaCase {
    const char* name;
    const char* shape;  // nullptr: no SHAPE
    std::string coords;
    std::vector<Probe> probes;  // empty: the area is not added
};

class AreaTest : public ::testing::TestWithParam<AreaCase> {};

// Each area links to go.html in frame main; when the shape cannot be built from its numbers no
// area is added, and each probe checks both the hit and the link returned.
TEST_P(AreaTest, HoldsThePointsOfItsShape) {
    const AreaCase& c = GetParam();
    TMapItem map;
    AreaAttributes a;
    a.Href = "go.html";
    a.Target = "main";
    if (c.shape) a.Shape = c.shape;
    a.Coords = c.coords;
    map.AddArea(a);
    ASSERT_EQ(map.AreaRegions.size(), c.probes.empty() ? 0u : 1u);
    for (const Probe& p : c.probes) {
        const auto link = map.MapHitTest(p.x, p.y);
        EXPECT_EQ(link.has_value(), p.inside) << p.x << "," << p.y;
        if (link) {
            EXPECT_EQ(*link, (MapLink{"go.html", "main"}));
        }
    }
}

// A five-pointed star drawn in one stroke: its centre is encircled twice.
const char* const Star = "50,0,79,90,2,35,98,35,21,90";
// Two triangles meeting at (50,50).
const char* const BowTie = "0,0,100,100,100,0,0,100";

// Rectangle corners are inclusive. The circle of radius 10 at (50,50) holds (57,57), squared
// distance 98, but not (58,58) at 128. The star's centre counts as inside though its outline winds
// round it twice, which an even-odd rule would leave out. A polygon drops an odd last number, and
// 1,2,,3,4 stops at the empty token, leaving too few numbers for a rectangle.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaTest,
    ::testing::Values(
        AreaCase{"RectangleIncludesItsCorners",
                 "rect",
                 "10,20,30,40",
                 {{10, 20, true}, {30, 40, true}, {31, 40, false}, {30, 41, false}, {9, 25, false}}},
        AreaCase{"NoShapeIsARectangle", nullptr, "0,0,5,5", {{5, 5, true}, {6, 5, false}}},
        AreaCase{"UnknownShapeIsARectangle", "default", "0,0,5,5", {{0, 0, true}}},
        AreaCase{"CircleAnyCase",
                 "CIRCLE",
                 "50,50,10",
                 {{50, 50, true}, {60, 50, true}, {50, 40, true}, {61, 50, false}, {57, 57, true}, {58, 58, false}}},
        AreaCase{"ShortCircName", "circ", "5,5,2", {{5, 7, true}, {5, 8, false}}},
        AreaCase{"Triangle", "poly", "0,0,100,0,0,100", {{10, 10, true}, {60, 60, false}, {0, 0, true}}},
        AreaCase{"SelfIntersectingStarKeepsItsCentre",
                 "polygon",
                 Star,
                 {{50, 45, true}, {50, 10, true}, {90, 37, true}, {5, 5, false}, {50, 85, false}}},
        AreaCase{"BowTie", "poly", BowTie, {{10, 50, true}, {90, 50, true}, {50, 10, false}, {50, 90, false}}},
        AreaCase{"OddCountDropsTheLastNumber", "poly", "0,0,10,0,0,10,99", {{2, 2, true}, {9, 9, false}}},
        AreaCase{"RectangleNeedsFourNumbers", "rect", "1,2,3", {}},
        AreaCase{"CircleNeedsThreeNumbers", "circle", "1,2", {}},
        AreaCase{"PolygonNeedsSixNumbers", "poly", "0,0,10,0,10", {}},
        AreaCase{"BrokenListTooShort", "rect", "1,2,,3,4", {}},
        AreaCase{"ExtremeCoordinatesStayInRange",
                 "rect",
                 "-2147483648,-2147483648,2147483647,2147483647",
                 {{0, 0, true}, {2147483646, 2147483646, true}}},
        AreaCase{"ExtremeCircle", "circle", "2147483647,0,2147483647", {{0, 0, true}}},
        AreaCase{"ExtremePolygon",
                 "poly",
                 "-2147483648,-2147483648,2147483647,-2147483648,0,2147483647",
                 {{0, 0, true}, {-2147483648, 2147483647, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A nullopt href leaves HREF out; noHref sets NOHREF.
AreaAttributes area(const char* coords, std::optional<std::string> href, bool noHref = false) {
    AreaAttributes a;
    a.Coords = coords;
    a.Href = std::move(href);
    a.NoHref = noHref;
    return a;
}

// Areas are searched in the order added and the first holding the point decides even without a
// link: (5,5) meets the NOHREF area first, (65,5) the one lacking HREF, while (75,5) lies past 69
// and reaches right.html.
TEST(MapHitTest, FirstAreaHoldingThePointDecides) {
    TMapItem map;
    map.AddArea(area("0,0,9,9", "hidden.html", true));  // NOHREF
    map.AddArea(area("0,0,49,49", "big.html"));
    map.AddArea(area("20,20,29,29", "later.html"));
    map.AddArea(area("60,0,69,9", {}));  // no HREF at all
    map.AddArea(area("60,0,79,9", "right.html"));

    struct Case {
        int x, y;
        std::optional<std::string> url;
    } cases[] = {
        {5, 5, std::nullopt},                             // the area without a link hides the link under it
        {25, 25, "big.html"},                             // an earlier area wins over a later one
        {65, 5, std::nullopt},                            // an area without HREF is no link either
        {75, 5, "right.html"}, {100, 100, std::nullopt},  // no area at all
    };
    for (const Case& c : cases) {
        const auto link = map.MapHitTest(c.x, c.y);
        EXPECT_EQ(link ? std::optional<std::string>(link->Url) : std::nullopt, c.url) << c.x << "," << c.y;
    }
}

// Names compare exactly, so menu misses MENU, and of two maps named MENU the first in the list is
// returned.
TEST(MapHitTest, MapsAreFoundByExactName) {
    std::vector<std::shared_ptr<TMapItem>> maps{std::make_shared<TMapItem>(), std::make_shared<TMapItem>(),
                                                std::make_shared<TMapItem>()};
    maps[0]->MapName = "NAV";
    maps[1]->MapName = "MENU";
    maps[2]->MapName = "MENU";
    EXPECT_EQ(FindMap(maps, "MENU"), maps[1].get());
    EXPECT_EQ(FindMap(maps, "menu"), nullptr);
    EXPECT_EQ(FindMap(maps, "NAVX"), nullptr);
}

}  // namespace
}  // namespace tarnivel::testing
