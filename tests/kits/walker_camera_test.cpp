#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "kits/walker/camera_controller.h"
#include "kits/walker/item_abilities.h"
#include "walker_world.h"

namespace kestrun::walker {
namespace {

class WalkerCameraTest : public WalkerTest {
protected:
    CameraController& Follow(CharacterLocomotion& hero) {
        Object& lens = NewObject("camera");
        lens.Add<Camera>();
        auto& controller = lens.Add<CameraController>();
        controller.character = hero.Self();
        controller.SetEnabled(false);
        controller.SetEnabled(true);
        return controller;
    }
};

TEST_F(WalkerCameraTest, NeverEntersAWallWhileItCirclesTheCharacter) {
    Floor();
    Object& wall = Box("wall", {0, 2, -1.2f}, {10, 4, 0.3f});
    wall.SetLayer(3);
    CharacterLocomotion& hero = Character();
    CameraController& camera = Follow(hero);
    float nearest = 10;
    for (int step = 0; step < 72; ++step) {
        camera.SetYawPitch(step * 5.f, step % 2 ? -30.f : 40.f);
        Frames(1);
        const Vec3 lens = camera.Self().Position();
        EXPECT_TRUE(OverlapSphere(lens, camera.collisionRadius * 0.9f, LayerBit(3)).empty()) << step * 5;
        const float distance = Distance(lens, camera.Pivot());
        nearest = std::min(nearest, distance);
    }
    EXPECT_LT(nearest, 1) << "pulled in by the wall behind";
    camera.SetYawPitch(180, 10);
    Advance(3);
    EXPECT_NEAR(Distance(camera.Self().Position(), camera.Pivot()), Length(camera.viewOffset), 0.01f)
        << "out again, facing the wall";
}

TEST_F(WalkerCameraTest, TrailsARunningCharacterByTheSameDistanceAtAnyFrameRate) {
    std::vector<float> distances;
    for (double rate : {20.0, 120.0}) {
        framesPerSecond = rate;
        Restart();
        Floor(200);
        CharacterLocomotion& hero = Character();
        hero.runSpeed = 6;
        CameraController& camera = Follow(hero);
        Hold(hero, {0, 1}, 3);
        hero.inputVector = {0, 1};
        distances.push_back(Distance(camera.Self().Position(), hero.Self().Position()));
        EXPECT_GT(camera.Pivot().z, 15) << rate;
    }
    EXPECT_NEAR(distances[0], distances[1], 0.01f);
}

TEST_F(WalkerCameraTest, ZoomEasesTheFieldOfViewToTheSniperViewUntilToldOtherwise) {
    Floor();
    CharacterLocomotion& hero = Character();
    CameraController& camera = Follow(hero);
    Camera& lens = *camera.Self().Get<Camera>();
    Aim& aim = hero.AddAbility<Aim>();
    ASSERT_TRUE(hero.TryStartAbility(aim));
    Advance(camera.fieldOfViewDamping / 2);
    EXPECT_NEAR(lens.fieldOfView, (camera.fieldOfView + camera.sniperZoom) / 2, 2);
    Advance(camera.fieldOfViewDamping);
    EXPECT_FLOAT_EQ(lens.fieldOfView, camera.sniperZoom);
    EXPECT_TRUE(hero.IsStrafing());

    camera.isSniperActive = false;
    Advance(camera.fieldOfViewDamping * 1.5f);
    EXPECT_FLOAT_EQ(lens.fieldOfView, camera.zoomFieldOfView);
    hero.TryStopAbility(aim);
    camera.SetZoom(false, true);
    EXPECT_FLOAT_EQ(lens.fieldOfView, camera.fieldOfView);
}

TEST_F(WalkerCameraTest, AShakeFadesAndLeavesTheLensInPlace) {
    Floor();
    CharacterLocomotion& hero = Character();
    CameraController& camera = Follow(hero);
    Frames(2);
    const Pose still = camera.Self().WorldPose();
    camera.Shake(2, 0.5f);
    float most = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        most = std::max(most, Angle(camera.Self().Forward(), still.rotation * axis::forward));
        EXPECT_THAT(camera.Self().Position(), IsNear(still.position, 1e-3f));
    }
    EXPECT_GT(most, 0.5f);
    EXPECT_LE(most, 2 * 1.5f);
    Advance(0.3f);
    EXPECT_NEAR(Angle(camera.Self().Forward(), still.rotation * axis::forward), 0, 1e-3f);
}

}  // namespace
}  // namespace kestrun::walker
