/*
 * Furnishes the finished street plan: PlaceProps runs a set of helpers over its roads, blocks and
 * buildings, and they append to `plan.props`. Each helper works out flat points and yaws and hands
 * them to one shared Placer, which looks up the ground's height. Streets, Plaza, Park and Housing
 * mostly derive their points from the plan, while Beach, Docks and much of Riverside use fixed
 * world coordinates that must be moved by hand if the layout changes. Random choices come from a
 * single seeded sequence, so the order of the helpers is part of the result.
 */
#include <array>

#include "content/city/plan_steps.h"
#include "engine/math/random.h"

namespace kestrun::city {
namespace {

constexpr uint64_t propSeed = 0x70726f70;
constexpr float lampSpacing = 32;       // m between street lights on one side of a road
constexpr float treeSpacing = 16;       // m between street trees
constexpr float kerbSide = 0.6f;        // m from the kerb to a street light or hydrant
constexpr float clearOfJunction = 13;   // m from a junction's middle that the pavement keeps free
constexpr float parkTreeSpacing = 13;   // m
// Has to match the Helicopter's stand in AddStands, also at {310, 190}, or the clearing in the
// trees no longer surrounds it.
constexpr Vec2 helipad{310, 190};       // m; the park's lawn where the helicopter stands
constexpr float helipadClearance = 14;  // m
constexpr float pathHalfWidth = 4;      // m; the park's paths cross at its middle
constexpr float plazaRowInset = 5.5f;   // m from the square's side to its rows of trees, clear of the awnings
constexpr float plazaTreeSpacing = 10;  // m

// Carried by reference through the helpers so that they share one random sequence: a draw added or
// dropped in one changes the trees of those that run after it.
struct Placer {
    StreetPlan& plan;
    RandomSequence random{propSeed};

    // The point's y is the world's z. Nothing here tests for water or for props already standing
    // there, so callers keep their own clearances.
    void Add(std::string_view kind, Vec2 point, float yaw) {
        plan.props.push_back({std::string(kind), {Lift(point, plan.SurfaceHeight(point)), yaw}});
    }
    // The first block that contains the point, or null where there is none. The pointer goes into
    // `plan.blocks`, so it holds just as long as that vector isn't changed.
    const Block* BlockAt(Vec2 point) const {
        for (const Block& block : plan.blocks) {
            if (block.area.Contains(point)) return &block;
        }
        return nullptr;
    }
};

/// Street lights, trees, hydrants and traffic lights along each road.
void Streets(Placer& placer) {
    const StreetPlan& plan = placer.plan;
    const float kerb = StreetPlan::laneWidth;
    for (const Road& road : plan.roads) {
        const Vec2 a = Ground(plan.junctions[road.from]), b = Ground(plan.junctions[road.to]);
        const Vec2 along = Normalized(b - a);
        const float length = Distance(a, b);
        for (int side = 0; side < 2; ++side) {
            const Vec2 across = RightOf(along) * (side ? 1.f : -1.f);
            // One probe beside the road's middle, 1 m inside the corridor's edge, decides the
            // district for this whole side. Null counts as neither downtown nor leafy, so such a
            // side gets no trees.
            const Block* block = placer.BlockAt((a + b) / 2.f + across * (StreetPlan::CorridorHalfWidth() - 1));
            // Half a spacing of shift staggers the two sides: on a 100 m road the left has lights
            // at 13, 45 and 77 m, the right at 29 and 61 m.
            const float lampStart = clearOfJunction + (side ? lampSpacing / 2 : 0);
            const bool downtown =
                block && (block->district == District::Downtown || block->district == District::Plaza);
            for (float at = lampStart; at < length - clearOfJunction; at += lampSpacing) {
                placer.Add("StreetLight", a + along * at + across * (kerb + kerbSide), YawAlong(-across));
                // Downtown the trees stand in the kerb's line halfway between the lights, clear of the awnings.
                const float tree = at + lampSpacing / 2;
                // The tree lies 16 m past its light, so it needs its own check against the road's
                // end: with 100 m of road, the light at 77 m would put a tree at 93 m, past the
                // limit of 87 m.
                if (downtown && !road.bridge && tree < length - clearOfJunction) {
                    placer.Add("TreeRound", a + along * tree + across * (kerb + kerbSide + 0.3f),
                               placer.random.Float(0, 360));
                }
            }
            // Bridges get street lights and nothing else.
            if (road.bridge) continue;
            placer.Add("Hydrant", a + along * (length * 0.37f) + across * (kerb + kerbSide), YawAlong(across));
            const bool leafy = block && (block->district == District::Housing || block->district == District::Park ||
                                         block->district == District::Walkway);
            if (!leafy) continue;
            // These trees stand near the pavement's outer edge, away from the lights in the kerb's
            // line. A block has one district, so a side never gets both this row and the downtown
            // one.
            for (float at = clearOfJunction + 4; at < length - clearOfJunction; at += treeSpacing) {
                const Vec2 point = a + along * at + across * (StreetPlan::CorridorHalfWidth() - 1.1f);
                placer.Add(placer.random.Chance(0.25f) ? "TreeConifer" : "TreeRound", point,
                           placer.random.Float(0, 360));
            }
        }
    }
    // A light for each way into a junction of three or more roads, on the right before the crossing.
    for (size_t junction = 0; junction < plan.junctions.size(); ++junction) {
        // Directions that point out of the junction, one for each road that ends here, whichever
        // end of the road it is.
        std::vector<Vec2> arms;
        for (const Road& road : plan.roads) {
            if (road.from == static_cast<int>(junction))
                arms.push_back(Along(plan.junctions[road.from], plan.junctions[road.to]));
            if (road.to == static_cast<int>(junction))
                arms.push_back(Along(plan.junctions[road.to], plan.junctions[road.from]));
        }
        if (arms.size() < 3) continue;
        const Vec2 middle = Ground(plan.junctions[junction]);
        for (Vec2 arm : arms) {
            // Traffic arrives against `arm`, so its right is RightOf(-arm). At 0.8 m past the
            // corridor the light stands 0.7 m beyond the lane's end, which StopDistance puts at
            // 1.5 m; the yaw turns it towards the arriving cars.
            const Vec2 point =
                middle + arm * (StreetPlan::CorridorHalfWidth() + 0.8f) + RightOf(-arm) * (kerb + kerbSide);
            placer.Add("TrafficLight", point, YawAlong(arm));
        }
    }
}

/// The square: a fountain ringed by benches, avenues of trees and lights along its sides, and tables outside the
/// cafés at its north end.
void Plaza(Placer& placer, const Area& square) {
    const Vec2 middle = square.Center();
    for (int i = 0; i < 8; ++i) {
        // Eight directions 45 degrees apart, offset by half a step so that none lies on the
        // square's axes. Odd ones get a bench turned back to the middle, even ones a planter with
        // a bin in front.
        const float yaw = 22.5f + 45.f * static_cast<float>(i);
        const Vec2 out = Ground(Heading(yaw));
        if (i % 2) {
            placer.Add("Bench", middle + out * 11.f, yaw + 180);
        } else {
            placer.Add("GrassBox", middle + out * 13.f, yaw);
            placer.Add("Trashcan2", middle + out * 11.f, yaw);
        }
    }
    for (float side : {-1.f, 1.f}) {
        const float x = middle.x + side * (square.Size().x / 2 - plazaRowInset);
        // Lights and benches go halfway between two trees, the light 1.4 m outside the row and the
        // bench 1.6 m inside it; the yaws are opposite on the two sides.
        for (float z = square.min.y + 6; z < square.max.y - 4; z += plazaTreeSpacing) {
            placer.Add("TreeRound", {x, z}, placer.random.Float(0, 360));
            placer.Add("StreetLight", {x + side * 1.4f, z + plazaTreeSpacing / 2}, side < 0 ? 90.f : 270.f);
            placer.Add("Bench", {x - side * 1.6f, z + plazaTreeSpacing / 2}, side < 0 ? 90.f : 270.f);
        }
    }
    for (float x : {-14.f, 0.f, 14.f}) {
        const Vec2 cafe{middle.x + x, square.max.y - 5};
        placer.Add("Table1", cafe, 0);
        placer.Add("Umbrella", cafe + Vec2{1.4f, 0}, 0);
    }
    placer.Add("ATM", {square.min.x + 1.2f, square.min.y + 3}, 90);
    placer.Add("Payphone", {square.max.x - 1.2f, square.min.y + 3}, 270);
    for (int i = 0; i < 3; ++i)
        placer.Add("Hurdle", {middle.x - 10 + 10.f * static_cast<float>(i), square.min.y + 4}, 0);
}

void Park(Placer& placer, const Area& park) {
    const Vec2 middle = park.Center();
    const Area lawn = park.Inset(StreetPlan::pavementWidth + 3);
    for (float x = lawn.min.x; x < lawn.max.x; x += parkTreeSpacing) {
        for (float z = lawn.min.y; z < lawn.max.y; z += parkTreeSpacing) {
            // A shift of up to 4 m breaks up the 13 m grid and still leaves neighbouring trees at
            // least 5 m apart.
            const Vec2 point = Vec2{x, z} + placer.random.InUnitCircle() * 4.f;
            // The random thinning comes last, so it draws a number just for points that pass the
            // other tests. Changing a clearance therefore also alters the later draws.
            if (!lawn.Contains(point) || std::abs(point.x - middle.x) < pathHalfWidth + 2 ||
                std::abs(point.y - middle.y) < pathHalfWidth + 2 || Distance(point, helipad) < helipadClearance ||
                placer.random.Chance(0.3f)) {
                continue;
            }
            placer.Add(placer.random.Chance(0.35f) ? "TreeConifer" : "TreeRound", point, placer.random.Float(0, 360));
        }
    }
    // Benches face each other across the path, 5 m from its middle and so within the 6 m strip
    // that the trees leave free.
    for (float x : {-60.f, -30.f, 30.f, 60.f}) {
        placer.Add("Bench", middle + Vec2{x, pathHalfWidth + 1}, 180);
        placer.Add("Bench", middle + Vec2{x, -pathHalfWidth - 1}, 0);
    }
    placer.Add("TrashCan4", middle + Vec2{-45, pathHalfWidth + 1}, 0);
    placer.Add("Table1", middle + Vec2{-70, 30}, 10);
    placer.Add("Table3", middle + Vec2{-55, -30}, 80);
    placer.Add("BBQ", middle + Vec2{-62, -36}, 0);
    for (int i = 0; i < 4; ++i) placer.Add("Hurdle", middle + Vec2{20 + 9.f * static_cast<float>(i), -20}, 90);
    for (float z : {-30.f, 30.f}) placer.Add("Fence_4", middle + Vec2{-pathHalfWidth - 1.5f, z}, 0);
}

void Beach(Placer& placer) {
    for (int i = 0; i < 8; ++i) {
        // Eight groups from x = -300 to -90. The umbrella's 1.1 m is the middle between two
        // sunbeds 2.2 m apart.
        const float x = -300 + 30.f * static_cast<float>(i);
        placer.Add("TreePalm", {x + 8, -344}, placer.random.Float(0, 360));
        placer.Add("Sunbed", {x, -378}, 180);
        placer.Add("Sunbed", {x + 2.2f, -378}, 180);
        placer.Add("Umbrella", {x + 1.1f, -375}, 0);
        if (i % 2) placer.Add("Bench", {x + 15, -336.5f}, 180);
    }
    placer.Add("BBQ", {-200, -360}, 0);
    placer.Add("Table3", {-196, -357}, 30);
    placer.Add("Table1", {-60, -360}, 0);
    placer.Add("TrashCan4", {-140, -340}, 0);
    placer.Add("Billboard2", {-20, -350}, 0);
}

void Docks(Placer& placer) {
    constexpr std::array<const char*, 6> yardKinds{"Plastic_Barrel", "Crate",           "OilDrum",
                                                   "TrafficCone",    "RoadBlock_Type1", "Crate"};
    // A ring round the Tank's stand, which AddStands puts at {330, -275}; move both together.
    // Twelve things at 11 m leave about 5.7 m from one to the next, and with six kinds the same
    // one recurs straight opposite.
    for (int i = 0; i < 12; ++i) {
        const float angle = 30.f * static_cast<float>(i);
        placer.Add(yardKinds[i % yardKinds.size()], Vec2{330, -275} + Ground(Heading(angle)) * 11.f, angle);
    }
    constexpr std::array<const char*, 3> fences{"Wire_Fence_Type1", "Wire_Fence_Type2", "Wire_Fence_Type3"};
    for (int i = 0; i < 3; ++i) {
        // Rows at z = -240, -140 and -40. The offsets of 3 to 4.5 m keep the line itself free: the
        // Docks place {470, -140} and the checkpoint {510, -140} lie on the middle one.
        const float z = -240 + 100.f * static_cast<float>(i);
        placer.Add(fences[i], {455, z + 4.5f}, 90);
        placer.Add("Plastic_Barrel", {470, z - 4}, 0);
        placer.Add("Crate", {490, z - 4}, 15);
        placer.Add("TrafficCone", {505, z + 3}, 0);
    }
    placer.Add("Billboard6", {76, -150}, 270);
}

/// The river's banks: a row of trees, benches and a billboard by each bridge.
void Riverside(Placer& placer) {
    for (float x : {69.f, 151.f}) {
        for (float z = -320; z < 330; z += 20) {
            // Compares just the z of the road's first junction, which relies on bridges running
            // along x.
            const bool nearBridge = std::any_of(
                placer.plan.roads.begin(), placer.plan.roads.end(),
                [&](const Road& road) { return road.bridge && std::abs(placer.plan.junctions[road.from].z - z) < 14; });
            if (nearBridge) continue;
            // z goes in steps of 20 from -320, so multiples of 40 alternate: a bench at -320, a
            // tree at -300. As the choice rests on z and not on a count, places skipped at bridges
            // don't upset it.
            placer.Add(static_cast<int>(z) % 40 == 0 ? "Bench" : "TreeRound", {x, z}, x < 110 ? 90.f : 270.f);
        }
    }
    placer.Add("Billboard1", {72, 40}, 270);
}

void Housing(Placer& placer) {
    int count = 0;
    for (const Building& building : placer.plan.buildings) {
        if (building.style != Style::House && building.style != Style::Apartment) continue;
        // Houses and apartments share this count, so what a building gets depends on its place in
        // `plan.buildings`: number 3 gets Fence_1 and number 6 Fence_4 if they are houses, while
        // an apartment gets a bin at 4, 8 and so on.
        ++count;
        const Vec2 yard = building.Door() + building.front * 1.6f;
        if (building.style == Style::House && count % 3 == 0) {
            placer.Add(count % 2 ? "Fence_1" : "Fence_4", yard + RightOf(building.front) * 3.f,
                       YawAlong(RightOf(building.front)));
        }
        if (building.style == Style::Apartment && count % 4 == 0) {
            placer.Add("Trashbox2", yard + RightOf(building.front) * 4.f, YawAlong(building.front));
        }
    }
}

}  // namespace

// Add appends to `plan.props` alone, so the loops over roads, blocks and buildings stay valid
// meanwhile. The plan should hold one Plaza block, since each one furnishes the same
// `plazaSquare`.
void PlaceProps(StreetPlan& plan) {
    Placer placer{plan};
    Streets(placer);
    for (const Block& block : plan.blocks) {
        if (block.district == District::Plaza) Plaza(placer, plan.plazaSquare);
        if (block.district == District::Park) Park(placer, block.area);
    }
    Beach(placer);
    Docks(placer);
    Riverside(placer);
    Housing(placer);
}

}  // namespace kestrun::city
