#include <gtest/gtest.h>

#include "content/game.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"
#include "game/vehicles/car_drive_source.h"
#include "support/engine_test.h"

namespace kestrun::content {
namespace {

class TrafficDriversTest : public EngineTest {
protected:
    TrafficDriversTest() { RegisterGame(); }
};

// The spawner parks a car by hiding it and brings it back by showing it, driver and all; the driver's animator starts
// afresh each time, and one that stood up in the car would stick out of its roof.
TEST_F(TrafficDriversTest, ADriverStillSitsWhenHisCarIsShownAgain) {
    auto& hub = NewObject("hub").Add<game::GameplayController>();
    hub.drivers = {Templates::Find("TrafficDriver_1Seated")};
    Object& car = Instantiate(Templates::Find("TrafficCar_Sedan"));
    car.Show();
    Frames(2);
    const Ref<game::VKC_CarControllerDriveSource> source = car.Get<game::VKC_CarControllerDriveSource>();
    ASSERT_TRUE(source && source->tDriver);
    const Ref<Animator> animator = source->tDriver->GetInChildren<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->IsInState("Seated"));

    car.Hide();
    Frames(2);
    car.Show();
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Seated")) << "parked and brought back";
}

}  // namespace
}  // namespace kestrun::content
