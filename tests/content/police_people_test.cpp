/*
 * Plays a driver's exit from a police car and reads the door's angle and the gun's state at
 * moments along it. ActivateDriverNPC sets the exit going and Advance then moves the clock, so
 * each check depends on the sum of the waits before it: about 1, 1.45, 1.7, 3.2 and 4.2 s in.
 */
#include <gtest/gtest.h>

#include "content/game.h"
#include "engine/scene/template.h"
#include "game/police/police_car.h"
#include "game/world/ai_fire_brain.h"
#include "game/world/npc_activator.h"
#include "support/engine_test.h"

namespace kestrun::content {
namespace {

class PolicePeopleTest : public EngineTest {
protected:
    PolicePeopleTest() { RegisterGame(); }
};

TEST_F(PolicePeopleTest, ADriverGetsOutOnItsExitClipShutsTheDoorAndJoinsTheFight) {
    // A car of the kind whose crew works its door, with the door and a seated driver.
    Object& car = Instantiate([](Object& root) { root.AddChild("Door"); });
    auto& police = car.Add<game::ZPoliceCar>();
    police.doorObject = car.Find("Door");
    // Switched off so that the car's own updates take no part; the exit still works the door
    // through doorObject.
    police.SetEnabled(false);
    Object& driver = InstantiateUnder(Templates::Find("PoliceDriver_1"), car);
    driver.Show();
    Frames(2);
    const Ref<game::AIFireBrain> gun = driver.Get<game::AIFireBrain>();
    ASSERT_FALSE(gun->IsEnabled()) << "seated, it waits";

    driver.Get<game::NpcActivator>()->ActivateDriverNPC();
    EXPECT_EQ(driver.Parent(), nullptr) << "out of the car";
    Advance(1);
    EXPECT_GT(Angle(police.doorObject->LocalRotation(), Quat{}), 1) << "the door swings open";
    Advance(0.45f);
    EXPECT_GT(Angle(police.doorObject->LocalRotation(), Quat{}), 25) << "well open once it stands clear";
    Advance(0.25f);
    // The log line shows that the clip has ended, yet the gun must stay off until the fade is
    // over, so the two are checked apart.
    EXPECT_TRUE(Logged("Exited From Car")) << "the end of the clip reaches it";
    EXPECT_FALSE(gun->IsEnabled()) << "while the exit pose fades";
    Advance(1.5f);
    EXPECT_LT(Angle(police.doorObject->LocalRotation(), Quat{}), 0.5f) << "shut behind it";
    Advance(1);
    EXPECT_TRUE(gun->IsEnabled()) << "an armed agent once the pose has gone";
}

}  // namespace
}  // namespace kestrun::content
