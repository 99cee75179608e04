/*
 * Checks the helicopter routes in two ways. The first test needs no engine: it samples each leg
 * against the street plan through Touches, which gives an empty string where the air is clear. The
 * second puts the routes in a scene and takes the chooser through them in turn, where showing the
 * mission object starts a search, OnCompleteMission reports the route as flown, and hiding the
 * object readies it for the next search.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/city/street_plan.h"
#include "content/missions/heli_routes.h"
#include "content/missions/heli_routes_plan.h"
#include "engine/scene/scenes.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/heli_mission_routes.h"
#include "support/engine_test.h"

namespace kestrun::content::missions {
namespace {

constexpr float rotorReach = 7;  // m about the helicopter's middle that its rotor sweeps

/// What the helicopter would touch at that point: a wall or roof within its rotor's reach, or the ground.
std::string Touches(const city::StreetPlan& plan, Vec3 at) {
    // Buildings are asked about before the ground, so a point that touches both is reported as
    // touching the building.
    if (const city::Building* building = plan.BuildingAt(at, rotorReach)) {
        return "a building at " + std::to_string(building->footprint.Center().x) + ", " +
               std::to_string(building->footprint.Center().y);
    }
    // The reach counts downwards too: over ground at 0 a middle at 6 m touches, while one at
    // exactly 7 m doesn't.
    if (at.y - rotorReach < plan.SurfaceHeight(city::Ground(at))) return "the ground";
    return {};
}

TEST(HeliRoutes, EveryRouteCanBeFlownWithoutTouchingABuilding) {
    const city::StreetPlan& plan = city::CityPlan();
    const std::vector<HeliRoute> routes = HeliRoutes(plan);
    ASSERT_EQ(routes.size(), heliRouteCount);
    std::set<std::string> names;
    for (const HeliRoute& route : routes) {
        SCOPED_TRACE(route.name);
        EXPECT_TRUE(names.insert(route.name).second) << "each is saved under a name of its own";
        ASSERT_GE(route.points.size(), 4u);
        for (float x : {-1.f, 0.f, 1.f}) {
            for (float z : {-1.f, 0.f, 1.f}) {
                // Nine points, 20 m apart, cover a square of 40 m with the start in its middle.
                EXPECT_FALSE(plan.IsWater(city::Ground(route.start) + Vec2{x, z} * 20.f))
                    << "a landing by the start keeps out of the water";
            }
        }
        // As Touches names a building first, the answer "the ground" also proves that no building
        // lies within the rotor's reach of the start.
        EXPECT_EQ(Touches(plan, route.start + axis::up * 0.1f), "the ground") << "the start stands on the ground";
        // Up from the start to the first checkpoint, then from each checkpoint to the next and back to the first.
        std::vector<std::pair<Vec3, Vec3>> legs{{route.start + axis::up * (rotorReach + 1), route.points[0]}};
        for (size_t i = 0; i < route.points.size(); ++i) {
            // The remainder closes the ring: with four points, the leg from point 3 leads back to
            // point 0.
            legs.emplace_back(route.points[i], route.points[(i + 1) % route.points.size()]);
            EXPECT_LE(route.points[i].y, heliRouteCeiling);
            EXPECT_LT(std::max(std::abs(route.points[i].x), std::abs(route.points[i].z)),
                      city::StreetPlan::worldHalfSize - 100)
                << "well inside the world's walls";
        }
        for (const auto& [from, to] : legs) {
            // Samples lie at most half a metre apart: a leg of 10 m gets 21 steps and so 22
            // points, both ends included. The added 1 also keeps a leg of no length from dividing
            // by zero.
            const int steps = static_cast<int>(Length(to - from) / 0.5f) + 1;
            for (int s = 0; s <= steps; ++s) {
                const Vec3 at = from + (to - from) * (static_cast<float>(s) / steps);
                // An assertion, so the first touch ends the test instead of reporting every sample
                // along the same wall.
                ASSERT_EQ(Touches(plan, at), "") << "at " << at.x << ", " << at.y << ", " << at.z;
            }
        }
    }
}

/// The routes in a scene of their own, with a hub whose player stands where the helicopter waits.
class HeliRouteSearch : public EngineTest {
protected:
    HeliRouteSearch() {
        Scenes::Add("Routes", [this](Object& root) {
            root.AddChild("Hub").Add<game::GameplayController>();
            root.AddChild("Player", {310, 0, 190});
            mission = AddHelicopterRoutes(root, HeliRoutes(city::CityPlan()));
        });
        Scenes::Load("Routes");
        Frames(1);
        // The player can be looked up and handed to the hub once the scene has been loaded, not
        // before.
        game::GameplayController::Instance->player = Scenes::Find("Player");
    }

    Ref<Object> mission;
};

TEST_F(HeliRouteSearch, AllTwentyThreeAreFoundOneAfterAnotherFromWhereTheLastEnded) {
    game::DecideHelicopterMissions& chooser = *mission->Get<game::DecideHelicopterMissions>();
    Object& player = *game::GameplayController::Instance->player;
    std::set<std::string> flown;
    for (int i = 0; i < heliRouteCount; ++i) {
        mission->Show();
        Advance(0.2f);
        // The next line follows this reference, so a search that found nothing must stop the test
        // here.
        ASSERT_TRUE(chooser.enableHeliMission) << "after " << flown.size() << " routes";
        Object& route = *chooser.enableHeliMission->HeliMission;
        EXPECT_TRUE(route.IsActive());
        EXPECT_TRUE(flown.insert(route.Name()).second) << route.Name() << " was flown before";
        // Flown through to its last checkpoint, where the next search begins.
        const auto& points = route.Get<game::CheckpointController>()->positions;
        // The player is moved before the next search starts, because that search sets out from
        // where the player stands.
        player.SetPosition(points.back()->Position());
        chooser.OnCompleteMission();
        route.Hide();
        mission->Hide();
    }
    mission->Show();
    Advance(0.2f);
    EXPECT_FALSE(chooser.enableHeliMission) << "none is left to fly again";
    // The message shows that the last search did run and came up empty, which the missing route
    // alone wouldn't prove.
    EXPECT_TRUE(Logged("There is some Problem in Heli Mission"));
}

}  // namespace
}  // namespace kestrun::content::missions
