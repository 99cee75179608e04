#include "content/scenes/tutorial_yard.h"

#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace kestrun::content::scenes {
namespace {

class TutorialYard : public EngineTest {
protected:
    TutorialYard() {
        Scenes::Add("Yard", [](Object& root) { BuildTutorialYard(root); });
        Scenes::Load("Yard");
        Frames(1);
    }
};

TEST_F(TutorialYard, WallsKeepTheHeroOverTheGroundHoweverHighHeGoes) {
    // Out of the yard over its fence, every way and at a run, a low flight and a high one: the ground ends 200 m out.
    for (const float height : {1.f, 40.f, 500.f}) {
        for (int step = 0; step < 8; ++step) {
            const Vec3 out = YawRotation(45.f * static_cast<float>(step)) * axis::forward;
            const Vec3 from{0, height, 0};
            const auto wall = SphereCast(from, 0.4f, out, 400);
            ASSERT_TRUE(wall) << height << " m up, heading " << 45 * step;
            const Vec3 stop = wall->point;
            EXPECT_LE(std::max(std::abs(stop.x), std::abs(stop.z)), 200.5f) << height << " " << 45 * step;
            // Just short of the wall the ground still holds him up.
            EXPECT_TRUE(Raycast(from + out * (wall->distance - 1), axis::down, height + 1))
                << height << " " << 45 * step;
        }
    }
}

}  // namespace
}  // namespace kestrun::content::scenes
