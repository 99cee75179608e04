#include <array>

#include "content/city/plan_steps.h"

namespace kestrun::city {
namespace {

/// m along x of the avenues, which run along z, and along z of the streets, which run along x.
constexpr std::array<float, 8> avenues{-385, -275, -165, -55, 55, 165, 275, 385};
constexpr std::array<float, 7> streets{-330, -220, -110, 0, 110, 220, 330};
/// The cells between avenues 4 and 5 hold the river, which only these streets cross.
constexpr int riverCell = 4;
constexpr std::array<float, 3> bridgedStreets{-220, 0, 220};
/// The avenue that stops short so that the park can take two cells.
constexpr int parkAvenue = 6;
constexpr int parkRow = 4;

District CellDistrict(int x, int z) {
    if (x == 3 && z == 3) return District::Plaza;
    if (x >= 1 && x <= 3 && z >= 1 && z <= 4) return District::Downtown;
    if ((x == 5 || x == 6) && z == parkRow) return District::Park;
    if (x == 6 && z <= 1) return District::Docks;
    return District::Housing;
}

/// The land outside the grid, between its edge streets and the shore.
struct OuterBlock {
    Area area;
    District district;
};
constexpr std::array<OuterBlock, 6> outerBlocks{{
    {{{-447, -300}, {-389, 326}}, District::Housing},
    {{{-389, 334}, {51, 392}}, District::Housing},
    {{{169, 334}, {389, 392}}, District::Housing},
    {{{389, -300}, {447, 64}}, District::Quay},
    {{{389, 64}, {447, 326}}, District::Housing},
    {{{169, -392}, {389, -334}}, District::Docks},
}};

/// Piers reach out from the docks over the sea: m along z of each, and where they end.
constexpr std::array<float, 3> piers{-240, -140, -40};
constexpr float pierStart = 447, pierEnd = 520, pierHalfWidth = 6;  // m

bool Bridged(float z) { return std::find(bridgedStreets.begin(), bridgedStreets.end(), z) != bridgedStreets.end(); }

int JunctionIndex(int x, int z) { return z * static_cast<int>(avenues.size()) + x; }

void AddRoads(StreetPlan& plan) {
    for (float z : streets) {
        for (float x : avenues) plan.junctions.push_back({x, 0, z});
    }
    const int across = static_cast<int>(avenues.size()), along = static_cast<int>(streets.size());
    for (int z = 0; z < along; ++z) {
        for (int x = 0; x + 1 < across; ++x) {
            const bool crossesRiver = x == riverCell;
            if (crossesRiver && !Bridged(streets[z])) continue;
            plan.roads.push_back({JunctionIndex(x, z), JunctionIndex(x + 1, z), crossesRiver});
        }
    }
    for (int x = 0; x < across; ++x) {
        for (int z = 0; z + 1 < along; ++z) {
            if (x == parkAvenue && z == parkRow) continue;
            plan.roads.push_back({JunctionIndex(x, z), JunctionIndex(x, z + 1), false});
        }
    }
}

void AddBlocks(StreetPlan& plan) {
    const float edge = StreetPlan::laneWidth;
    for (size_t z = 0; z + 1 < streets.size(); ++z) {
        for (size_t x = 0; x + 1 < avenues.size(); ++x) {
            if (x == riverCell || (x == parkAvenue && z == parkRow)) continue;
            const District district = CellDistrict(static_cast<int>(x), static_cast<int>(z));
            float east = avenues[x + 1];
            if (district == District::Park && x + 1 == parkAvenue) east = avenues[x + 2];
            plan.blocks.push_back(
                {{{avenues[x] + edge, streets[z] + edge}, {east - edge, streets[z + 1] - edge}}, district});
        }
    }
    for (const OuterBlock& outer : outerBlocks) plan.blocks.push_back({outer.area, outer.district});
    for (float z : piers) {
        plan.blocks.push_back(
            {{{pierStart, z - pierHalfWidth}, {pierEnd, z + pierHalfWidth}}, District::Walkway, true});
    }
}

bool AnyBlockHolds(const StreetPlan& plan, Vec2 point) {
    return std::any_of(plan.blocks.begin(), plan.blocks.end(),
                       [&](const Block& block) { return block.area.Contains(point); });
}

/// Whether a junction has a road leaving it in that level direction.
bool HasArm(const StreetPlan& plan, int junction, Vec2 direction) {
    return std::any_of(plan.roads.begin(), plan.roads.end(), [&](const Road& road) {
        if (road.from != junction && road.to != junction) return false;
        const int other = road.from == junction ? road.to : road.from;
        return Dot(Along(plan.junctions[junction], plan.junctions[other]), direction) > 0.9f;
    });
}

/// Where no block borders a road, a strip of pavement runs beside it; over the river it rides on the bridge.
void AddPavementStrips(StreetPlan& plan) {
    const float inner = StreetPlan::laneWidth, outer = StreetPlan::CorridorHalfWidth();
    const size_t roadCount = plan.roads.size();
    for (size_t i = 0; i < roadCount; ++i) {
        const Road road = plan.roads[i];
        const Vec2 a = Ground(plan.junctions[road.from]), b = Ground(plan.junctions[road.to]);
        const Vec2 along = Normalized(b - a);
        for (float side : {-1.f, 1.f}) {
            const Vec2 across = RightOf(along) * side;
            const auto bordered = [&](float share) {
                return AnyBlockHolds(plan, Lerp(a, b, share) + across * (outer - 1));
            };
            if (bordered(0) && bordered(0.5f) && bordered(1)) continue;
            // Across a junction with no road on this side the strip runs on round the corner.
            const float startReach = HasArm(plan, road.from, across) ? inner : -outer;
            const float endReach = HasArm(plan, road.to, across) ? inner : -outer;
            const Vec2 start = a + along * startReach + across * inner;
            const Vec2 end = b - along * endReach + across * outer;
            plan.blocks.push_back({{glm::min(start, end), glm::max(start, end)}, District::Walkway, road.bridge});
        }
    }
}

}  // namespace

void LayStreets(StreetPlan& plan) {
    AddRoads(plan);
    AddBlocks(plan);
    AddPavementStrips(plan);
}

}  // namespace kestrun::city
