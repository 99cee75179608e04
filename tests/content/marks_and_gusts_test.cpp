/*
 * Runs skid marks and a gust of wind in the physics engine on bare ground and judges them by their
 * effects: marks counted, distances moved. Both tests let things settle first and take their
 * baseline after that, so that only the slide or the gust can account for the change.
 */
#include <gtest/gtest.h>

#include "content/game.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/vehicles/skidmarks.h"
#include "kits/flyer/wind_force.h"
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
                // The box is 1 thick and centred at -0.5, which puts its top at height 0.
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
    // The car starts 0.3 above the ground and needs this time to come to rest on its wheels.
    Advance(1.5f);
    ASSERT_EQ(marks.numMarks, 0) << "standing still, it lays none";
    // The car was placed without a turn, so this pushes it straight sideways and its wheels must
    // slide rather than roll.
    car.Get<Rigidbody>()->SetVelocity(axis::right * 12.f);
    Advance(0.3f);
    EXPECT_GT(marks.numMarks, 0);
}

TEST_F(MarksAndGusts, AGustBlowsLooseCratesDrumsAndConesButNotFixedBenches) {
    auto& wind = Spawn<com::zarkel::games::zvWindForce>([](auto& gust) {
        gust.forceRadius = 8;
        gust.force = 2500;
    });
    struct Prop {
        const char* kind;
        bool blown;
    };
    const Prop props[] = {{"Crate", true}, {"OilDrum", true}, {"TrafficCone", true}, {"Bench", false}};
    std::vector<Ref<Object>> placed;
    for (size_t i = 0; i < std::size(props); ++i) {
        // Quarter turns spread the four props around the origin, each 3 from it and 3√2, about
        // 4.2, from its neighbours.
        const Vec3 at = YawRotation(90.f * static_cast<float>(i)) * Vec3{0, 0, 3};
        placed.push_back(Instantiate(Templates::Find(props[i].kind), {at, {}}));
    }
    Advance(1);
    std::vector<Vec3> before;
    // Positions are read after a second of settling, so a prop's drop onto the ground does not
    // count as being blown.
    for (const Ref<Object>& prop : placed) before.push_back(prop->Position());
    wind.StartOneTimeForce(true);
    Advance(0.5f);
    for (size_t i = 0; i < std::size(props); ++i) {
        const float moved = FlatDistance(placed[i]->Position(), before[i]);
        if (props[i].blown) {
            EXPECT_GT(moved, 0.1f) << props[i].kind;
        } else {
            EXPECT_LT(moved, 0.01f) << props[i].kind;
        }
    }
}

}  // namespace
}  // namespace kestrun::content
