#include <gtest/gtest.h>

#include "content/game.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/vehicles/skidmarks.h"
#include "support/engine_test.h"

namespace kestrun::content {
namespace {

/// Flat ground in an otherwise empty scene.
class MarksAndGusts : public EngineTest {
protected:
    MarksAndGusts() {
        RegisterGame();
        Object& ground = Instantiate(
            [](Object& root) {
                root.Add<BoxCollider>().SetSize({200, 1, 200});
            },
            {{0, -0.5f, 0}, {}});
        ground.SetName("Ground");
    }
};

TEST_F(MarksAndGusts, ACarThatComesAfterTheMarksSlidingSidewaysLaysThem) {
    game::MSKSkidmarks& marks = Spawn<game::MSKSkidmarks>();
    // The marks equip the wheels there on their first pass; this car comes later.
    Frames(2);
    Object& car = Instantiate(Templates::Find("Car_Hatchback"), {{0, 0.3f, 0}, {}});
    car.Show();
    Advance(1.5f);
    ASSERT_EQ(marks.numMarks, 0) << "standing still, it lays none";
    car.Get<Rigidbody>()->SetVelocity(axis::right * 12.f);
    Advance(0.3f);
    EXPECT_GT(marks.numMarks, 0);
}

}  // namespace
}  // namespace kestrun::content
