/*
 * Checks the third-person camera by its lens: where it stands relative to the character's pivot,
 * which way it looks and how wide its field of view is. Follow puts a camera behind a character,
 * then a test turns it, shakes it or moves the character, runs frames and measures. With nothing
 * in the way the lens rests at the length of viewOffset from the pivot, and that length is the
 * yardstick for being pulled in or let out. Tests about timing rebuild the world at several frame
 * rates, since the result must not depend on the step.
 */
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
        // The component was added before it had a character, so it is switched off and on again to
        // let its enabling run with the character known.
        controller.SetEnabled(false);
        controller.SetEnabled(true);
        return controller;
    }
};

TEST_F(WalkerCameraTest, NeverEntersAWallWhileItCirclesTheCharacter) {
    Floor();
    // The wall is 0.3 m thick around z = -1.2, so its near face is 1.05 m behind the origin, much
    // closer than the camera wants to be.
    Object& wall = Box("wall", {0, 2, -1.2f}, {10, 4, 0.3f});
    CharacterLocomotion& hero = Character();
    CameraController& camera = Follow(hero);
    // The city's walls share a layer with the hero and with the camera itself.
    hero.Self().SetLayer(3);
    // With one layer for all three, a layer mask alone cannot tell the wall from the character
    // that the camera must ignore.
    camera.Self().SetLayer(3);
    wall.SetLayer(3);
    float nearest = 10;
    for (int step = 0; step < 72; ++step) {
        // Seventy-two steps of 5 degrees make the full circle. The pitch jumps 70 degrees from one
        // frame to the next, so the lens has to be clear after a sudden swing and not just after a
        // smooth one.
        camera.SetYawPitch(step * 5.f, step % 2 ? -30.f : 40.f);
        Frames(1);
        const Vec3 lens = camera.Self().Position();
        // The probe is a tenth smaller than the camera's own radius, so resting against the wall
        // does not count as being in it.
        EXPECT_TRUE(OverlapSphere(lens, camera.collisionRadius * 0.9f, LayerBit(3)).empty()) << step * 5;
        const float distance = Distance(lens, camera.Pivot());
        nearest = std::min(nearest, distance);
    }
    EXPECT_LT(nearest, 1) << "pulled in by the wall behind";
    // From this side the wall is ahead of the lens and no longer behind it, so the camera must
    // ease all the way out again.
    camera.SetYawPitch(180, 10);
    Advance(3);
    EXPECT_NEAR(Distance(camera.Self().Position(), camera.Pivot()), Length(camera.viewOffset), 0.01f)
        << "out again, facing the wall";
}

TEST_F(WalkerCameraTest, KeepsOutOfTriggersOnlyOnItsScreenLayers) {
    constexpr int leaves = 5, water = 6;
    Floor();
    Object& volume = Box("volume", {0, 2, -3}, {10, 4, 2});
    volume.Get<BoxCollider>()->SetTrigger(true);
    CharacterLocomotion& hero = Character();
    CameraController& camera = Follow(hero);
    camera.screenLayers = LayerBit(leaves);
    camera.SetYawPitch(0, 10);
    volume.SetLayer(water);
    Advance(1);
    EXPECT_NEAR(Distance(camera.Self().Position(), camera.Pivot()), Length(camera.viewOffset), 0.01f)
        << "through a trigger on another layer";
    volume.SetLayer(leaves);
    Advance(1);
    // The volume spans z = -4 to -2, so its near face is 2 m behind the character. The limit adds
    // a little for the height of the view.
    EXPECT_LT(Distance(camera.Self().Position(), camera.Pivot()), 2.2f) << "held short of the leaves";
}

TEST_F(WalkerCameraTest, TrailsARunningCharacterByTheSameDistanceAtAnyFrameRate) {
    std::vector<float> distances;
    for (double rate : {20.0, 120.0}) {
        framesPerSecond = rate;
        // The new rate is set before the world is rebuilt, so each run starts afresh at its own
        // rate.
        Restart();
        Floor(200);
        CharacterLocomotion& hero = Character();
        hero.runSpeed = 6;
        CameraController& camera = Follow(hero);
        Hold(hero, {0, 1}, 3);
        hero.inputVector = {0, 1};
        distances.push_back(Distance(camera.Self().Position(), hero.Self().Position()));
        // Three seconds at 6 m/s is 18 m. Passing 15 shows that the character really ran, since a
        // standing one would give equal distances too.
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
    // One and a half times the damping time has passed. The ease has to end exactly on its goal,
    // not merely come close to it.
    EXPECT_FLOAT_EQ(lens.fieldOfView, camera.sniperZoom);
    EXPECT_TRUE(hero.IsStrafing());

    // The character still aims, so the view goes to the ordinary zoom and not back to the unzoomed
    // field of view.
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
    // Lets the camera settle before its pose is taken as the reference.
    Frames(2);
    const Pose still = camera.Self().WorldPose();
    camera.Shake(2, 0.5f);
    float most = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        most = std::max(most, Angle(camera.Self().Forward(), still.rotation * axis::forward));
        // A shake may turn the lens but not move it, or it could be pushed into a wall that it has
        // just been kept out of.
        EXPECT_THAT(camera.Self().Position(), IsNear(still.position, 1e-3f));
    }
    EXPECT_GT(most, 0.5f);
    EXPECT_LE(most, 2 * 1.5f);
    Advance(0.3f);
    EXPECT_NEAR(Angle(camera.Self().Forward(), still.rotation * axis::forward), 0, 1e-3f);
}

TEST_F(WalkerCameraTest, RecoilKicksTheViewAndSettlesBackToTheAimAtAnyFrameRate) {
    for (double rate : {20.0, 60.0, 144.0}) {
        framesPerSecond = rate;
        Restart();
        Floor();
        CharacterLocomotion& hero = Character();
        CameraController& camera = Follow(hero);
        Frames(2);
        // Degrees that the view looks above where it looked at the start.
        const float level = camera.Self().Forward().y;
        // The view's height above level, taken from the direction it really looks, so it includes
        // the recoil that Pitch() leaves out.
        const auto above = [&] { return Degrees(std::asin(camera.Self().Forward().y)) - Degrees(std::asin(level)); };
        const float aim = camera.Pitch();
        camera.Kick(1.5f);
        Frames(1);
        EXPECT_GT(above(), 0.5f) << rate << " fps: the kick shows at once";
        // A held trigger, eight shots a second for three seconds: the view hovers near the aim, it does not climb.
        float highest = 0;
        for (int shot = 0; shot < 24; ++shot) {
            Advance(0.125f);
            // Read just before the next kick, after 0.125 s of settling. Without settling, 24
            // kicks of 1.5 degrees would add up to 36.
            highest = std::max(highest, above());
            camera.Kick(1.5f);
        }
        EXPECT_LT(highest, 3) << rate << " fps";
        EXPECT_FLOAT_EQ(camera.Pitch(), aim) << rate << " fps: the player's aim is untouched";
        Advance(0.6f);
        EXPECT_NEAR(above(), 0, 0.01f) << rate << " fps: settled";
    }
}

}  // namespace
}  // namespace kestrun::walker
