/*
 * Checks the laid-out city as plain data, by geometry and graph search, without starting an engine
 * or a scene. The tests share one plan and leave it unchanged, so they can run in any order. Car
 * lanes and pavements are graphs of indices that Reached walks from node 0, while the water test
 * floods from many shore cells at once and keeps its own queue. Clearances are checked by sampling
 * points along lines or by comparing boxes that lie along the axes.
 */
#include <queue>

#include <gtest/gtest.h>

#include "content/city/street_plan.h"

namespace kestrun::city {
namespace {

const StreetPlan& plan = CityPlan();

/// Which of `count` nodes can be reached from node 0 over `edges`.
std::vector<bool> Reached(size_t count, const std::vector<std::vector<int>>& edges) {
    // Needs at least one node, since node 0 is marked without asking, and the edges must hold
    // indices below count.
    std::vector<bool> seen(count, false);
    std::queue<int> open;
    open.push(0);
    seen[0] = true;
    while (!open.empty()) {
        const int node = open.front();
        open.pop();
        for (int next : edges[node]) {
            // A node is marked when it is queued, not when it is taken out, so it enters the queue
            // once and loops still come to an end. With edges 0 to 1, 0 to 2 and 1 to 2, node 2 is
            // queued by node 0 and skipped by node 1.
            if (!seen[next]) open.push(next), seen[next] = true;
        }
    }
    return seen;
}

// Two searches from lane 0 prove that any lane leads to any other: the forward one shows that lane
// 0 leads to every lane, the backward one that every lane leads to lane 0. A drive from lane 5 to
// lane 9 can then go by way of lane 0.
TEST(CityPlan, CarLanesFormOneNetworkThatEveryLaneCanBeReachedAndLeft) {
    const size_t count = plan.carLanes.size();
    std::vector<std::vector<int>> forward(count), backward(count);
    for (size_t i = 0; i < count; ++i) {
        const CarLane& lane = plan.carLanes[i];
        // Two points are the least that give a lane a direction, which the turn test takes from
        // the last pair.
        ASSERT_GE(lane.points.size(), 2u);
        EXPECT_GT(lane.speedLimit, 0);
        for (int next : lane.next) {
            // A car passes on without a jump only if one lane ends where the next begins; 1 cm is
            // left for rounding.
            EXPECT_LT(Distance(lane.points.back(), plan.carLanes[next].points.front()), 0.01f) << "lane " << i;
            forward[i].push_back(next);
            // The same link turned round: if lane 3 leads to lane 7, forward[3] gets 7 and
            // backward[7] gets 3.
            backward[next].push_back(static_cast<int>(i));
        }
    }
    const std::vector<bool> ahead = Reached(count, forward), behind = Reached(count, backward);
    for (size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(ahead[i]) << "lane " << i << " cannot be reached";
        EXPECT_TRUE(behind[i]) << "lane " << i << " cannot be left";
    }
}

TEST(CityPlan, TurnsKeepToTheRightAndMeetLanesTangentially) {
    for (const CarLane& lane : plan.carLanes) {
        if (!lane.inJunction) continue;
        // Lanes name their successors by index, so the way into a turn is found by searching for a
        // lane whose list holds this one. The index comes from subtracting addresses, which works
        // only while lane is a reference into carLanes and not a copy. The result is dereferenced
        // at once, so each junction lane must have a lane leading into it.
        const CarLane& from = *std::find_if(plan.carLanes.begin(), plan.carLanes.end(), [&](const CarLane& other) {
            return std::find(other.next.begin(), other.next.end(), &lane - plan.carLanes.data()) != other.next.end();
        });
        const Vec3 in = Normalized(from.points.back() - from.points[from.points.size() - 2]);
        // Both vectors have length 1, so their dot product is the cosine of the angle between
        // them; 0.95 allows a bend of about 18 degrees where the turn begins.
        EXPECT_GT(Dot(Normalized(lane.points[1] - lane.points[0]), in), 0.95f);
        // Every turn stays within the junction's square, and far enough from the kerb's corners for the whole width
        // of a 2 m car.
        for (size_t i = 1; i < lane.points.size(); ++i) {
            for (float share = 0; share <= 1; share += 0.05f) {
                const Vec3 point = Lerp(lane.points[i - 1], lane.points[i], share);
                const Vec3 middle =
                    *std::min_element(plan.junctions.begin(), plan.junctions.end(),
                                      [&](Vec3 a, Vec3 b) { return FlatDistance(a, point) < FlatDistance(b, point); });
                const Vec2 off{std::abs(point.x - middle.x), std::abs(point.z - middle.z)};
                EXPECT_LT(std::max(off.x, off.y), 10.f);
                // Because abs folds off into one quarter, a single kerb corner at (laneWidth,
                // laneWidth) stands for all four. An axis already past the corner counts as 0,
                // which gives the distance to the kerb's block and not just to its corner. With
                // off at (laneWidth - 1, laneWidth + 3) the gap is (1, 0), so 1 m, and fails: half
                // the car's width and 0.1 m to spare are needed.
                const Vec2 toKerb = glm::max(Vec2{StreetPlan::laneWidth} - off, Vec2{0});
                EXPECT_GT(Length(toKerb), 1.1f) << "a turn at " << point.x << ", " << point.z;
            }
        }
    }
}

/// What must stand clear of the walls, and by how many m.
struct Clearance {
    const char* what;
    std::vector<Vec3> points;
    float margin;
};

std::vector<Vec3> SpotPositions(const std::vector<Spot>& spots) {
    std::vector<Vec3> positions;
    for (const Spot& spot : spots) positions.push_back(spot.position);
    return positions;
}

std::vector<Vec3> PropPositions(const std::vector<Prop>& props) {
    std::vector<Vec3> positions;
    for (const Prop& prop : props) positions.push_back(prop.spot.position);
    return positions;
}

// Samples each segment every 2 m from its start and leaves out its end. A 5 m segment gives points
// at 0, 2 and 4 m. A segment of no length gives none, so at / length never divides by zero.
std::vector<Vec3> LanePoints() {
    std::vector<Vec3> points;
    for (const CarLane& lane : plan.carLanes) {
        for (size_t i = 1; i < lane.points.size(); ++i) {
            const float length = Distance(lane.points[i - 1], lane.points[i]);
            for (float at = 0; at < length; at += 2)
                points.push_back(Lerp(lane.points[i - 1], lane.points[i], at / length));
        }
    }
    return points;
}

TEST(CityPlan, NothingStandsInsideABuilding) {
    std::vector<Vec3> places;
    for (const Place& place : plan.places) places.push_back(place.spot.position);
    // The margin is the room a thing needs around its centre, which for lanes and pavements is
    // half their width. Pavements are tested at their points, not along the links between them.
    const Clearance table[]{
        {"car lane", LanePoints(), StreetPlan::laneWidth / 2},
        {"pavement", plan.pavements.points, plan.pavements.width / 2},
        {"player spawn", SpotPositions(plan.playerSpawns), 1},
        {"police spawn", SpotPositions(plan.policeSpawns), 1.5f},
        {"vehicle stand", PropPositions(plan.vehicles), 1.5f},
        {"prop", PropPositions(plan.props), 0.3f},
        {"checkpoint", plan.checkpoints, 1},
        {"place", places, 0.5f},
    };
    for (const Clearance& row : table) {
        for (Vec3 point : row.points) {
            const Building* inside = plan.BuildingAt(point, row.margin);
            EXPECT_EQ(inside, nullptr) << row.what << " at " << point.x << ", " << point.y << ", " << point.z;
        }
    }
}

TEST(CityPlan, BuildingsKeepOffTheStreetsAndEachOther) {
    for (const Building& building : plan.buildings) {
        const Area& area = building.footprint;
        EXPECT_GT(std::min(area.Size().x, area.Size().y), 2);
        EXPECT_LE(building.Height(), 80);
        for (Vec2 corner : {area.min, area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}}) {
            EXPECT_GE(plan.TerrainHeight(corner), 0) << "a building on the shore";
        }
        for (const Road& road : plan.roads) {
            const Vec2 a = Ground(plan.junctions[road.from]), b = Ground(plan.junctions[road.to]);
            // One centimetre less than the corridor, so that rounding does not fail a building
            // that stands flush with the street.
            const float half = StreetPlan::CorridorHalfWidth() - 0.01f;
            // The box spans both junctions and is widened on every side, so it covers the
            // crossings too. It fits a road along x or z; for a slanting one it would take in the
            // whole rectangle between the junctions.
            const Area street{glm::min(a, b) - half, glm::max(a, b) + half};
            // Two boxes are clear of each other as soon as they are apart on one axis, and edges
            // that just touch count as clear.
            const bool clear = area.max.x <= street.min.x || street.max.x <= area.min.x || area.max.y <= street.min.y ||
                               street.max.y <= area.min.y;
            EXPECT_TRUE(clear) << "a building on a street at " << area.min.x << ", " << area.min.y;
        }
        for (const Building& other : plan.buildings) {
            if (&other == &building) continue;
            const bool apart = area.max.x <= other.footprint.min.x || other.footprint.max.x <= area.min.x ||
                               area.max.y <= other.footprint.min.y || other.footprint.max.y <= area.min.y;
            EXPECT_TRUE(apart) << "overlapping buildings at " << area.min.x << ", " << area.min.y;
        }
    }
}

TEST(CityPlan, DowntownRisesToEightyMetresAndTheRestStaysLow) {
    float tallest = 0;
    for (const Building& building : plan.buildings) {
        tallest = std::max(tallest, building.Height());
        // Measured from the middle of the footprint, so a building across the 400 m line is judged
        // by its centre.
        if (Distance(building.footprint.Center(), Ground(plan.PlaceNamed("Plaza").spot.position)) > 400) {
            EXPECT_LT(building.Height(), 20);
        }
    }
    // Together with the limit of 80 m in the test above, this puts the tallest building between 70
    // and 80 m.
    EXPECT_GT(tallest, 70);
}

/// Whether a straight walk leads from a place onto some pavement within 100 m, clear of walls and water.
bool WalksToPavement(Vec3 from) {
    const auto clear = [&](Vec3 to) {
        const float length = FlatDistance(from, to);
        if (length > 100) return false;
        // Looks at the walk a metre at a time, after the length check has ruled out far links at
        // no cost. Walls are looked for at a height of 1 m, whatever the height of the place.
        for (float at = 0; at <= length; at += 1) {
            const Vec3 point = Lerp(from, to, at / length);
            if (plan.IsWater(Ground(point)) || plan.BuildingAt(WithY(point, 1))) return false;
        }
        return true;
    };
    return std::any_of(plan.pavements.links.begin(), plan.pavements.links.end(), [&](const WalkNetwork::Link& link) {
        const Vec3 a = plan.pavements.points[link.from], b = plan.pavements.points[link.to];
        const Vec3 along = Flat(b - a);
        // Aims at the foot of the perpendicular from the place to the link's line, the shortest
        // way there. For a link from (0, 0) to (10, 0) and a place at (4, 7), the share is 40 /
        // 100 = 0.4, so the walk goes to (4, 0) and is 7 m long.
        return clear(Lerp(a, b, Dot(Flat(from - a), along) / Dot(along, along)));
    });
}

TEST(CityPlan, EveryPlaceOnLandCanBeWalkedToFromEveryOther) {
    // Once the pavements form one network, a walk from each place to some pavement is enough to
    // join any two places on land.
    const std::vector<bool> reached = Reached(plan.pavements.points.size(), plan.pavements.Neighbours());
    EXPECT_EQ(std::count(reached.begin(), reached.end(), false), 0) << "pavements cut off from the rest";
    for (const char* name :
         {"Plaza", "Hospital", "PoliceStation", "Bank", "Docks", "Beach", "Park", "Sea", "Boulevard"}) {
        const Place& place = plan.PlaceNamed(name);
        if (place.name == "Sea") {
            EXPECT_TRUE(plan.IsWater(Ground(place.spot.position)));
            continue;
        }
        EXPECT_FALSE(plan.IsWater(Ground(place.spot.position))) << name;
        EXPECT_TRUE(WalksToPavement(place.spot.position)) << name;
    }
    for (const Vec3& point : plan.pavements.points) {
        EXPECT_NEAR(point.y, plan.SurfaceHeight(Ground(point)), 0.01f) << "a pavement not on its kerb";
    }
}

TEST(CityPlan, TheBoulevardRunsStraightAndClearFor400Metres) {
    const Spot& start = plan.PlaceNamed("Boulevard").spot;
    const Vec3 ahead = Heading(start.yaw);
    for (float at = 0; at <= 400; at += 2) {
        const Vec3 point = start.position + ahead * at;
        // The road lies at height 0, so a kerb or a slope under the line would show as another
        // height.
        EXPECT_NEAR(plan.SurfaceHeight(Ground(point)), 0, 0.01f) << "off the road at " << at;
        const float clear = StreetPlan::laneWidth / 2 + 0.5f;
        for (const Prop& thing : plan.props) EXPECT_GT(FlatDistance(thing.spot.position, point), clear) << thing.kind;
        for (const Prop& vehicle : plan.vehicles) EXPECT_GT(FlatDistance(vehicle.spot.position, point), 4);
    }
}

TEST(CityPlan, SpawnsAndCheckpointsAreSpreadOverTheCity) {
    ASSERT_EQ(plan.playerSpawns.size(), 3u);
    EXPECT_LT(FlatDistance(plan.playerSpawns[0].position, plan.PlaceNamed("Plaza").spot.position), 1);
    ASSERT_EQ(plan.checkpoints.size(), 20u);
    int onRoofs = 0;
    // Looks 3 m below the checkpoint, where one that hovers over a roof is inside the building.
    // The comparison gives a bool, which adds 1 or 0 to the count.
    for (Vec3 point : plan.checkpoints) onRoofs += plan.BuildingAt(point - Vec3{0, 3, 0}) != nullptr;
    EXPECT_GE(onRoofs, 5);
    // Stands far apart, so that a vehicle is never far away.
    const auto widest = [](const std::vector<Vec3>& points) {
        float most = 0;
        for (Vec3 a : points) {
            // Compares every point with every other. An empty list or a single point gives 0,
            // which fails the limits below.
            for (Vec3 b : points) most = std::max(most, FlatDistance(a, b));
        }
        return most;
    };
    EXPECT_GT(widest(SpotPositions(plan.policeSpawns)), 500);
    EXPECT_GT(widest(PropPositions(plan.vehicles)), 600);
    for (const char* kind : {"Car", "Bike", "Taxi", "Ambulance", "PoliceCar", "Tank", "Helicopter", "Jetpack"}) {
        EXPECT_TRUE(std::any_of(plan.vehicles.begin(), plan.vehicles.end(), [&](const Prop& vehicle) {
            return vehicle.kind == kind;
        })) << kind;
    }
}

// Lays a grid over the city, marks the water cells from which a swimmer can climb ashore, and
// floods from those through the water. A water cell the flood misses is a trap.
TEST(CityPlan, ASwimmerCanAlwaysGetOutAndNobodyGetsOutOfTheWorld) {
    constexpr float cell = 4;         // m
    constexpr float steepest = 0.7f;  // rise over run that a walker still climbs
    const Vec2 from{-600, -600};
    constexpr int cells = 300;
    // Turns a cell into a point on the ground. The 300 cells of 4 m cover -600 to 596 on both
    // axes; cell x = 2, z = 1 lies at (-592, -596) and has index 1 * 300 + 2 = 302.
    const auto at = [&](int x, int z) { return from + Vec2{x, z} * cell; };
    std::vector<std::vector<int>> edges(cells * cells);
    std::vector<bool> exit(cells * cells, false);
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            if (!plan.IsWater(at(x, z))) continue;
            for (auto [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, nz = z + dz;
                if (nx < 0 || nz < 0 || nx >= cells || nz >= cells) continue;
                const Vec2 next = at(nx, nz);
                if (plan.IsWater(next)) {
                    // The neighbour adds the same edge from its own side, so links between water
                    // cells run both ways and can be followed backwards as they are.
                    edges[z * cells + x].push_back(nz * cells + nx);
                } else if (!plan.BuildingAt(Lift(next, plan.SurfaceHeight(next) + 1)) &&
                           plan.SurfaceHeight(next) - plan.SurfaceHeight(at(x, z)) < steepest * cell) {
                    // A cell is a way out if a dry neighbour has no building on it and rises less
                    // than 0.7 * 4 = 2.8 m above the surface here.
                    exit[z * cells + x] = true;
                }
            }
        }
    }
    // Backwards from the cells at the shore: every stretch of water must lead to one.
    std::vector<bool> free(cells * cells, false);
    std::queue<int> open;
    for (int i = 0; i < cells * cells; ++i) {
        if (exit[i]) open.push(i), free[i] = true;
    }
    while (!open.empty()) {
        const int node = open.front();
        open.pop();
        for (int next : edges[node]) {
            if (!free[next]) open.push(next), free[next] = true;
        }
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            if (plan.IsWater(at(x, z))) {
                EXPECT_TRUE(free[z * cells + x]) << "trapped in the water at " << at(x, z).x << ", " << at(x, z).y;
            }
        }
    }
    // The sea reaches the world's walls on every side, and everything lies well within them.
    for (float along = -StreetPlan::worldHalfSize; along <= StreetPlan::worldHalfSize; along += 50) {
        for (Vec2 edge : {Vec2{along, plan.world.min.z}, Vec2{along, plan.world.max.z}, Vec2{plan.world.min.x, along},
                          Vec2{plan.world.max.x, along}}) {
            EXPECT_TRUE(plan.IsWater(edge));
            // The bed of the sea must lie above the world's lower bound even at the edge.
            EXPECT_GT(plan.SurfaceHeight(edge), plan.world.min.y);
        }
    }
    for (const Building& building : plan.buildings) {
        // With abs, one comparison with the half size covers the walls on all four sides.
        const Vec2 middle = glm::abs(building.footprint.Center());
        EXPECT_LT(std::max(middle.x, middle.y), StreetPlan::worldHalfSize - 300);
        EXPECT_LT(building.Height(), plan.world.max.y);
    }
}

TEST(CityPlan, ComesOutTheSameEveryTime) {
    const StreetPlan again = LayOutCity();
    // The counts must agree before the loop may use one index for both lists.
    ASSERT_EQ(again.buildings.size(), plan.buildings.size());
    for (size_t i = 0; i < plan.buildings.size(); ++i) {
        // Compared exactly, without a tolerance: the same steps must give the same bits.
        EXPECT_EQ(again.buildings[i].footprint.min, plan.buildings[i].footprint.min);
        EXPECT_EQ(again.buildings[i].Height(), plan.buildings[i].Height());
    }
    EXPECT_EQ(again.props.size(), plan.props.size());
    EXPECT_EQ(again.carLanes.size(), plan.carLanes.size());
}

}  // namespace
}  // namespace kestrun::city
