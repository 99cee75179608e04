// Where the FBI and rescue missions put their people: on ground that the hero can walk to from the mission's start.
#include "content/city/city_scene.h"
#include "content/game.h"
#include "content/missions/story_missions.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_setups.h"
#include "game/world/waypoint_group.h"
#include "support/engine_test.h"

namespace kestrun::content::missions {
namespace {

class FbiRescueGrounds : public EngineTest {
protected:
    FbiRescueGrounds() {
        RegisterGame();
        Scenes::Add("City", [this](Object& root) {
            city::BuildCity(root);
            auto& hub = root.AddChild("GameplayController").Add<game::GameplayController>();
            missions = AddFbiMissions(hub, root);
            for (const Ref<Object>& rescue : AddRescueMissions(hub, root)) missions.push_back(rescue);
        });
        Scenes::Load("City");
        Frames(1);
    }

    std::vector<Ref<Object>> missions;
};

/// The informant's, the guards' and the hostage's places and routes, and the robbers' seats, can all be walked to.
TEST_F(FbiRescueGrounds, EveryoneStandsAndWalksWhereTheHeroCanReach) {
    const NavMesh* mesh = SystemOf<NavigationSystem>().Mesh();
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(missions.size(), 6u);
    for (const Ref<Object>& mission : missions) {
        const Ref<game::MissionController> controller = mission->Get<game::MissionController>();
        if (!controller) continue;
        const Vec3 start = controller->MissionLocation->Position();
        std::vector<Vec3> points;
        if (const Ref<game::CSMission> setUp = mission->GetInChildren<game::CSMission>()) {
            for (const Ref<Object>& place : setUp->spawnPoints) points.push_back(place->Position());
        }
        for (const Ref<game::WaypointGroup>& route : mission->GetAllInChildren<game::WaypointGroup>()) {
            for (const Object* waypoint : route->Self().Children()) points.push_back(waypoint->Position());
        }
        for (const char* name : {"Seat1", "Seat2", "HeldHostage"}) {
            if (const Ref<Object> place = mission->Find(name)) points.push_back(place->Position());
        }
        for (const Vec3& point : points) {
            EXPECT_EQ(mesh->FindPath(start, point).status, PathStatus::Complete)
                << mission->Name() << " at " << point.x << ", " << point.z;
        }
    }
}

/// The stolen car stands firm in the lane while its mission is on offer, and settles once the mission is on; the
/// next try parks it firmly again.
TEST_F(FbiRescueGrounds, TheStolenCarIsParkedFirmlyUntilItsMissionIsOn) {
    const Ref<Object> mission = missions[2];
    mission->Show();
    Advance(2);
    const Ref<Rigidbody> car = mission->Find("StolenCar")->Get<Rigidbody>();
    EXPECT_TRUE(car->IsKinematic());
    mission->Get<game::MissionController>()->EndCutscene();
    Advance(0.2f);
    EXPECT_TRUE(car->IsKinematic()) << "it waits a moment after the cut scene";
    Advance(0.2f);
    EXPECT_FALSE(car->IsKinematic());
    mission->Find("FbiStart")->Get<game::PlayerTrigger>()->PlayEvents.Raise();
    EXPECT_TRUE(car->IsKinematic());
}

}  // namespace
}  // namespace kestrun::content::missions
