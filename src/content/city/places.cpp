#include <limits>

#include "content/city/plan_steps.h"

namespace kestrun::city {
namespace {

constexpr float checkpointLift = 2;  // m above the ground or roof, the middle of the ring
constexpr size_t roofCheckpoints = 8;
/// Far apart to begin with; the streets between them are then filled in.
constexpr size_t policeSpawnCount = 36;
/// m at least between the police spawn points along the streets, so that wherever the player is some lie a short run
/// away.
constexpr float policeSpawnSpacing = 20;
constexpr float policeSpawnStep = 5;  // m between the places along a lane that are weighed for a spawn point
/// m that the police spawn points filled in keep from the middles of the streets, where vehicles stand and fares
/// wait.
constexpr float streetMiddleClearance = 16;
constexpr float policeStandClearance = 60;  // m between the police's first spawn points and the player's vehicles
constexpr size_t policeStands = 6;          ///< of the spawn points, the first, that the player's vehicles keep from
constexpr size_t streetVehicles = 9;        // a taxi, cars and bikes standing in the streets
constexpr float lowestRoof = 20;            // m; roofs below this hold no checkpoint

/// From `candidates`, `count` indices that lie as far from each other as can be, starting with `first`.
std::vector<int> Spread(const std::vector<Vec3>& candidates, size_t count, int first) {
    std::vector<int> chosen{first};
    std::vector<float> nearest(candidates.size(), std::numeric_limits<float>::max());
    while (chosen.size() < count) {
        for (size_t i = 0; i < candidates.size(); ++i) {
            nearest[i] = std::min(nearest[i], FlatDistance(candidates[i], candidates[chosen.back()]));
        }
        chosen.push_back(static_cast<int>(std::max_element(nearest.begin(), nearest.end()) - nearest.begin()));
    }
    return chosen;
}

int NearestTo(const std::vector<Vec3>& candidates, Vec3 point) {
    const auto closer = [&](Vec3 a, Vec3 b) { return FlatDistance(a, point) < FlatDistance(b, point); };
    return static_cast<int>(std::min_element(candidates.begin(), candidates.end(), closer) - candidates.begin());
}

struct Stand {
    Vec3 position;
    float yaw;
};

bool OnBoulevard(const StreetPlan& plan, Vec3 point) {
    return std::abs(point.x - plan.PlaceNamed("Boulevard").spot.position.x) < StreetPlan::laneWidth * 2;
}

/// The middle of each street's lanes, with its heading: where vehicles can stand without blocking a junction.
std::vector<Stand> LaneMiddles(const StreetPlan& plan, bool leaveBoulevard) {
    std::vector<Stand> stands;
    for (const CarLane& lane : plan.carLanes) {
        if (lane.inJunction) continue;
        const Vec3 middle = (lane.points.front() + lane.points.back()) / 2.f;
        if (leaveBoulevard && OnBoulevard(plan, middle)) continue;
        stands.push_back({middle, YawAlong(Along(lane.points.front(), lane.points.back()))});
    }
    return stands;
}

/// Places every `policeSpawnStep` along the streets' lanes, heading along them, off the boulevard and the water and
/// clear of the `middles`.
std::vector<Stand> AlongLanes(const StreetPlan& plan, const std::vector<Stand>& middles) {
    std::vector<Stand> stands;
    for (const CarLane& lane : plan.carLanes) {
        if (lane.inJunction) continue;
        for (size_t i = 0; i + 1 < lane.points.size(); ++i) {
            const Vec3 from = lane.points[i], to = lane.points[i + 1];
            const float length = FlatDistance(from, to);
            for (float at = 0; at < length; at += policeSpawnStep) {
                const Vec3 point = from + (to - from) * (at / length);
                const bool clear = std::none_of(middles.begin(), middles.end(), [&](const Stand& middle) {
                    return FlatDistance(middle.position, point) < streetMiddleClearance;
                });
                if (clear && !OnBoulevard(plan, point) && !plan.IsWater(Ground(point))) {
                    stands.push_back({point, YawAlong(Along(from, to))});
                }
            }
        }
    }
    return stands;
}

/// Police spawn points in the gaps between those there are, `policeSpawnSpacing` apart at least.
void FillPoliceSpawns(StreetPlan& plan) {
    for (const Stand& stand : AlongLanes(plan, LaneMiddles(plan, false))) {
        const bool room = std::none_of(plan.policeSpawns.begin(), plan.policeSpawns.end(), [&](const Spot& spot) {
            return FlatDistance(spot.position, stand.position) < policeSpawnSpacing;
        });
        if (room) plan.policeSpawns.push_back({stand.position, stand.yaw});
    }
}

std::vector<Vec3> Positions(const std::vector<Stand>& stands) {
    std::vector<Vec3> positions;
    for (const Stand& stand : stands) positions.push_back(stand.position);
    return positions;
}

const Building& Named(const StreetPlan& plan, std::string_view name) {
    return *std::find_if(plan.buildings.begin(), plan.buildings.end(),
                         [&](const Building& building) { return building.name == name; });
}

void AddPlaces(StreetPlan& plan) {
    const auto at = [&](Vec2 point) { return Lift(point, plan.SurfaceHeight(point)); };
    const auto before = [&](std::string_view name, float distance) {
        const Building& building = Named(plan, name);
        const Vec2 point = building.Door() + building.front * distance;
        return Place{std::string(name), {at(point), YawAlong(-building.front)}};
    };
    const Block& park = *std::find_if(plan.blocks.begin(), plan.blocks.end(),
                                      [](const Block& block) { return block.district == District::Park; });
    plan.places = {
        {"Plaza", {at({0, 35}), 0}},
        before("Hospital", 10),
        before("PoliceStation", 10),
        before("Bank", StreetPlan::pavementWidth / 2),
        {"Docks", {at({470, -140}), 90}},
        {"Beach", {at({-150, -385}), 180}},
        {"Park", {at(park.area.Center()), 0}},
        {"Sea", {{-150, StreetPlan::waterLevel, -520}, 180}},
        // The northbound lane of the western avenue, which runs straight and clear for 660 m.
        {"Boulevard", {{-275 + StreetPlan::laneWidth / 2, 0, -316}, 0}},
    };
    plan.playerSpawns = {plan.PlaceNamed("Plaza").spot, {at({-150, -336}), 180}, {at({275, 120}), 0}};
}

void AddStands(StreetPlan& plan) {
    std::vector<Stand> lanes = LaneMiddles(plan, true);
    const Place& police = plan.PlaceNamed("PoliceStation");
    for (int i : Spread(Positions(lanes), policeSpawnCount, NearestTo(Positions(lanes), police.spot.position))) {
        plan.policeSpawns.push_back({lanes[i].position, lanes[i].yaw});
    }
    FillPoliceSpawns(plan);
    // The player's vehicles keep away from the police's.
    std::erase_if(lanes, [&](const Stand& stand) {
        return std::any_of(plan.policeSpawns.begin(), plan.policeSpawns.begin() + policeStands, [&](const Spot& spot) {
            return Distance(spot.position, stand.position) < policeStandClearance;
        });
    });
    const std::vector<int> spread = Spread(Positions(lanes), streetVehicles, NearestTo(Positions(lanes), {0, 0, 0}));
    for (size_t i = 0; i < spread.size(); ++i) {
        const Stand& stand = lanes[spread[i]];
        const char* kind = i == 0 ? "Taxi" : i % 4 == 0 ? "Bike" : "Car";
        plan.vehicles.push_back({kind, {stand.position, stand.yaw}});
    }
    const Building& hospital = Named(plan, "Hospital");
    const Building& station = Named(plan, "PoliceStation");
    const auto yard = [&](const Building& building, float out, float aside) {
        const Vec2 point = building.Door() + building.front * out + RightOf(building.front) * aside;
        return Lift(point, StreetPlan::kerbHeight);
    };
    plan.vehicles.push_back({"Ambulance", {yard(hospital, 16, 12), YawAlong(RightOf(hospital.front))}});
    plan.vehicles.push_back({"PoliceCar", {yard(station, 12, -10), YawAlong(RightOf(station.front))}});
    plan.vehicles.push_back({"Tank", {{330, StreetPlan::kerbHeight, -275}, 0}});
    plan.vehicles.push_back({"Helicopter", {{310, StreetPlan::kerbHeight, 190}, 270}});
    plan.vehicles.push_back({"Jetpack", {Lift({-100, -380}, plan.SurfaceHeight({-100, -380})), 180}});
}

void AddCheckpoints(StreetPlan& plan) {
    constexpr Vec2 grounds[]{{0, 70},    {240, 195},  {-250, -392}, {510, -140}, {110, 0},   {110, -220},
                             {110, 220}, {-273, 300}, {-205, 240},  {-385, 0},   {385, 200}, {-150, 365}};
    for (Vec2 point : grounds) plan.checkpoints.push_back(Lift(point, plan.SurfaceHeight(point) + checkpointLift));
    std::vector<const Building*> tall;
    std::vector<Vec3> roofs;
    for (const Building& building : plan.buildings) {
        if (building.Height() < lowestRoof || building.roof > 0) continue;
        tall.push_back(&building);
        roofs.push_back(Lift(building.footprint.Center(), building.Height() + checkpointLift));
    }
    const auto highest = std::max_element(roofs.begin(), roofs.end(), [](Vec3 a, Vec3 b) { return a.y < b.y; });
    for (int i : Spread(roofs, roofCheckpoints, static_cast<int>(highest - roofs.begin()))) {
        plan.checkpoints.push_back(roofs[i]);
    }
}

}  // namespace

void MarkPlaces(StreetPlan& plan) {
    AddPlaces(plan);
    AddStands(plan);
    AddCheckpoints(plan);
}

}  // namespace kestrun::city
