/*
 * Drives police cars and a helicopter from their templates through destruction, the crew's exit
 * and a shooting down. Each test sets up a GameplayController hub before it creates a vehicle,
 * shows the vehicle, lets time run and then reads the state left behind. Objects that may vanish
 * on the way are watched through a Ref, which turns false once its object is gone.
 */
#include <gtest/gtest.h>

#include "content/game.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"
#include "game/core/health.h"
#include "game/police/heli_motor.h"
#include "game/police/heli_weapons.h"
#include "game/police/police_car.h"
#include "support/engine_test.h"

namespace kestrun::content {
namespace {

class PoliceVehiclesTest : public EngineTest {
protected:
    PoliceVehiclesTest() { RegisterGame(); }
};

TEST_F(PoliceVehiclesTest, ABlownUpPoliceCarGivesWayToItsWreck) {
    NewObject("hub").Add<game::GameplayController>();
    Object& car = Instantiate(Templates::Find("DrivablePoliceCar"));
    car.Show();
    Frames(2);
    // Taken before the damage, because the plain reference can't tell whether the car still exists
    // afterwards.
    const Ref<Object> alive = car;
    car.Get<game::Health>()->Damage(1e6f);
    Frames(2);
    EXPECT_FALSE(alive) << "no car drives on beside its own wreck";
    EXPECT_TRUE(Scenes::Find("Wreck"));
}

TEST_F(PoliceVehiclesTest, TheCrewsDoorSwingsOpenAsTheyGetOut) {
    NewObject("hub").Add<game::GameplayController>();
    // The plain car opens its door as it stops; the interceptor's driver opens it on the way out, and shuts it.
    for (const bool interceptor : {false, true}) {
        SCOPED_TRACE(interceptor ? "interceptor" : "plain");
        Object& car = Instantiate(Templates::Find(interceptor ? "DrivablePoliceInterceptor" : "DrivablePoliceCar"));
        car.Show();
        Frames(2);
        const Ref<game::PoliceCar> police = car.Get<game::PoliceCar>();
        ASSERT_TRUE(police && police->doorObject);
        const Ref<Object> door = police->doorObject;
        // Reads the door's yaw in degrees afresh at each call, so the same lambda serves for the
        // open and the shut door.
        const auto swung = [&] { return EulerAngles(door->LocalRotation()).y; };
        if (interceptor) {
            police->OpenDoor();
        } else {
            // Raising the event stands in for driving the car and braking it to a halt.
            police->onCarStopped.Raise();
        }
        // The door first waits doorDelay and then takes doorOpenTime to swing; the extra 0.1 s
        // keeps the reading clear of the last step. Closing below is given no delay, just its own
        // time.
        Advance(police->doorDelay + police->doorOpenTime + 0.1f);
        EXPECT_NEAR(swung(), police->doorAngle, 1) << "open for the crew, whom the door's animator does not hold in";
        if (interceptor) {
            police->CloseDoor();
            Advance(police->doorCloseTime + 0.1f);
            EXPECT_NEAR(swung(), 0, 1) << "and shut behind them";
        }
        // The car goes before the next pass, so the interceptor doesn't appear on top of the plain
        // one.
        car.Destroy();
    }
}

TEST_F(PoliceVehiclesTest, AShotDownHelicopterFiresNoMoreAndItsFallIsSlowed) {
    auto& hub = NewObject("hub").Add<game::GameplayController>();
    hub.player = NewObject("player", {{0, 0, 20}, {}});
    Object& chopper = Instantiate(Templates::Find("PoliceChopper"));
    chopper.Show();
    const Ref<game::HeliShootController> gun = chopper.GetInChildren<game::HeliShootController>();
    ASSERT_TRUE(gun);
    Advance(4);
    // Without a first shot before the hit, the later check that firing has stopped would prove
    // nothing.
    ASSERT_GT(gun->shootStartTime, 0) << "it fires at the player in sight";

    chopper.GetInChildren<game::Health>()->Damage(1e6f);
    // Read straight after the hit, before time moves on. A burst begun earlier keeps a start no
    // later than this, so a larger shootStartTime below means that the wreck opened fire again.
    const float fallen = Time::Now();
    Advance(0.5f);
    EXPECT_LT(Time::Scale(), 1) << "its fall is seen slowed down";
    Advance(3);
    EXPECT_LE(gun->shootStartTime, fallen) << "the wreck fires no more";
    const Ref<Object> blast = Scenes::Find("CarExplosion");
    ASSERT_TRUE(blast) << "it blows up";
    // The wait ends as soon as the Ref turns false and fails if the blast is still there after 20
    // s.
    EXPECT_TRUE(AdvanceUntil([&] { return !blast; }, 20)) << "and the blast goes once it has played";
}

}  // namespace
}  // namespace kestrun::content
