// The scripted pieces of story missions: the robbery's car and thugs, the vehicle triggers and the car keeper.
#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/core/enable_events.h"
#include "game/core/health.h"
#include "game/missions/robbery.h"
#include "game/missions/vehicle_triggers.h"
#include "kits/path/follower.h"
#include "mission_fixture.h"

namespace kestrun::game {
namespace {

// The helper hands back the animator rather than the character, so a test that needs the character
// climbs one parent up from it.
class StoryScriptsTest : public MissionTest {
protected:
    /// A thug as the cast builds one: the health on the character, the animator on its body below.
    Ref<Animator> Thug(Vec3 at) {
        Health& health = Spawn<Health>({}, {at, {}});
        return health.Self().AddChild("Body").Add<Animator>();
    }
};

// Follows the robbery from start to ambush: loading screen, drive, stop, dialogue, then the hero's
// approach. Each stage is checked just before and just after it falls due, so a stage that comes
// early fails as surely as one that never comes.
TEST_F(StoryScriptsTest, TheThugsRideHiddenAndGetOutBesideTheCarWhereverItStopped) {
    GameplayController& hub = LoadCity();
    auto& route = Spawn<path::Path>();
    // The path is 40 long and the car runs at 20, so the drive takes about 2 s and fits the 3 s
    // limit set on the wait for arrival.
    route.points = {{0, 0, 100}, {0, 0, 140}};
    auto& follower = Spawn<path::PathFollower>(
        [&](path::PathFollower& f) {
            f.path = route;
            f.speed = 20;
            // The follower starts switched off, so finding it enabled later shows that the robbery
            // set it going.
            f.SetEnabled(false);
        },
        {{0, 0, 100}, {}});
    Object& car = follower.Self();
    auto& robbery = Spawn<Robbery>();
    robbery.SplineCar = car;
    robbery.Gunda_1 = Thug({5, 0, 100});
    robbery.Gunda_2 = Thug({5, 0, 102});
    // Spawn needs a component to build an object around. Of these spawned objects the test uses
    // only the place or the active state.
    robbery.Gunda_1_pos = Spawn<EnableCams>({}, {{2, 0, 140}, {}}).Self();
    robbery.Gunda_2_pos = Spawn<EnableCams>({}, {{2, 0, 142}, {}}).Self();
    robbery.LoadingScreen = Spawn<EnableCams>().Self();
    robbery.LoadingScreen->Hide();
    robbery.DilogScreen = Spawn<EnableCams>().Self();
    robbery.DilogScreen->Hide();
    auto& near = car.Add<EnableEnmies>();
    near.robb = robbery;
    near.Dist = 10;
    near.SetEnabled(false);
    robbery.enim = near;
    // The dialogue is due 0.5 s after arrival, so it is still hidden at the moment the car stops
    // and showing 0.6 s later.
    follower.onArrived.Add(robbery, &Robbery::EnableDilogScreen, 0.5f);
    // This is the character above the animator's body. Hiding and reparenting are checked on it,
    // since the body follows its parent.
    Object& thug = *robbery.Gunda_1->Self().Parent();

    robbery.StartSplineCar();
    Frames(1);
    EXPECT_TRUE(robbery.LoadingScreen->IsActive());
    Advance(Robbery::loadDelay + 0.05f);
    EXPECT_FALSE(robbery.LoadingScreen->IsActive());
    EXPECT_FALSE(thug.IsActive());
    EXPECT_TRUE(thug.IsWithin(car));
    EXPECT_TRUE(follower.IsEnabled());

    // The car stops at the path's end; the dialogue follows; the hero coming near lets the thugs out, once.
    ASSERT_TRUE(AdvanceUntil([&] { return follower.HasArrived(); }, 3));
    EXPECT_FALSE(robbery.DilogScreen->IsActive());
    Advance(0.6f);
    EXPECT_TRUE(robbery.DilogScreen->IsActive());
    EXPECT_TRUE(near.IsEnabled());
    Frames(2);
    EXPECT_FALSE(thug.IsActive());
    // The car stands at z 140, so the hero at 134 is 6 away, inside the reach of 10.
    hub.playerLocomotion->SetPositionAndRotation({0, 0, 134}, {});
    Frames(2);
    EXPECT_TRUE(near.isActive);
    EXPECT_TRUE(thug.IsActive());
    EXPECT_TRUE(thug.IsWithin(*robbery.Gunda_1_pos));
    // The thug was spawned at (5, 0, 100) and carried by the car, so this position can only come
    // from the marker it now belongs to.
    EXPECT_THAT(thug.Position(), IsNear({2, 0, 140}));
    EXPECT_TRUE(follower.IsPaused());
}

// The vehicle, the finish line and the untagged box stand apart along z, so the vehicle touches
// one of them at a time.
TEST_F(StoryScriptsTest, VehicleTriggersAnswerTheirTagAndTheNearMessageComesOnce) {
    GameplayController& hub = LoadCity();
    auto& vehicle = Spawn<VehicleTrigger>({}, {{0, 0, 50}, {}});
    vehicle.Self().Add<BoxCollider>().SetSize(Vec3{2});
    vehicle.Self().Add<Rigidbody>().SetKinematic(true);
    int passed = 0, started = 0;
    vehicle.OnTriggerEvent.Add(vehicle, [&passed] { ++passed; });
    auto& finish = Spawn<PlayerTrigger>({}, {{0, 0, 60}, {}});
    finish.isNotCollision = true;
    finish.PlayEvents.Add(finish, [&started] { ++started; });
    auto& line = finish.Self().Add<BoxCollider>();
    line.SetSize(Vec3{4});
    line.SetTrigger(true);
    finish.Self().SetTag(VehicleTrigger::finishTag);
    // Something else crossed first counts for nothing.
    auto& other = Spawn<BoxCollider>({}, {{0, 0, 70}, {}});
    other.SetSize(Vec3{4});
    other.SetTrigger(true);
    Frames(2);
    // The jump goes from 50 to 70 without stopping at 60, so only the untagged box is entered.
    vehicle.Self().SetPosition({0, 0, 70});
    Frames(3);
    EXPECT_EQ(passed, 0);
    vehicle.Self().SetPosition({0, 0, 60});
    Frames(3);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(started, 1);
    // The line's collider goes off with the first crossing, which is why the return to 60 below
    // adds nothing.
    EXPECT_FALSE(line.IsEnabled());
    vehicle.Self().SetPosition({0, 0, 50});
    Frames(2);
    vehicle.Self().SetPosition({0, 0, 60});
    Frames(3);
    EXPECT_EQ(passed, 1);

    auto& custom = Spawn<VehicleTriggerCustom>({}, {{0, 0, 30}, {}});
    int near = 0;
    custom.HitMsgEvent.Add(custom, [&near] { ++near; });
    // With the trigger at z 30 the hero is 5, 10 and 5 away in turn. He comes near twice but the
    // message is raised once, while Distance still follows him to the last 5.
    for (float z : {25.f, 40.f, 25.f}) {
        hub.playerLocomotion->SetPositionAndRotation({0, 0, z}, {});
        Frames(2);
    }
    EXPECT_EQ(near, 1);
    EXPECT_TRUE(custom.isHitMsg);
    EXPECT_NEAR(custom.Distance, 5, 0.1f);
}

TEST_F(StoryScriptsTest, AMissionThatGoesKeepsOnlyTheCarTheHeroDrives) {
    LoadCity();
    for (const bool driven : {true, false}) {
        Object& mission = Spawn<RemoveMeFromMission>().Self();
        auto& keeper = *mission.Get<RemoveMeFromMission>();
        Object& car = mission.AddChild("Car");
        // The layer alone tells the two rounds apart: a car on LayerNo counts as driven, one on
        // the layer below does not.
        car.SetLayer(driven ? keeper.LayerNo : keeper.LayerNo - 1);
        keeper.car = car;
        mission.Hide();
        Frames(1);
        EXPECT_EQ(car.IsActiveInScene(), driven);
        // The driven car must leave the mission's hierarchy, or it would be hidden along with its
        // parent. The other stays a child and goes off with the mission.
        EXPECT_EQ(!car.IsWithin(mission), driven);
    }
}

}  // namespace
}  // namespace kestrun::game
