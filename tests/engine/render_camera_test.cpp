/*
 * Checks how cameras map between world and screen, and which camera counts as the main one. Each
 * test runs on an 800 by 600 screen, so the middle is (400, 300) and expected pixels can be worked
 * out by hand. Cameras are spawned with a pose and an optional callback for their settings, then
 * queried directly with no frame drawn.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace kestrun {
namespace {

class RenderCameraTest : public EngineTest {
protected:
    RenderCameraTest() { Screen::SetSize({800, 600}); }

    // The target is a point, not a direction, and must differ from the position, or there is no
    // direction to turn to.
    Camera& AddCamera(Vec3 position, Vec3 lookAt, const std::function<void(Camera&)>& setUp = {}) {
        return Spawn<Camera>(setUp, {position, LookRotation(lookAt - position)});
    }
};

TEST_F(RenderCameraTest, WorldToScreenCountsFromTheBottomLeft) {
    const Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    struct Case {
        Vec3 world;
        Vec3 screen;
    };
    // About 5.77 m. Half of the 60 degrees lies above the middle, hence 30. The side edge is 4/3
    // as far out, from the screen's shape.
    const float edge = 10 * std::tan(Radians(30));  // the top of the view at 10 m, for 60 degrees
    const Case cases[] = {
        {{0, 0, 10}, {400, 300, 10}},
        {{0, edge, 10}, {400, 600, 10}},
        {{-edge * 4 / 3, -edge, 10}, {0, 0, 10}},
        {{0, 0, -5}, {400, 300, -5}},
    };
    for (const Case& each : cases) EXPECT_THAT(camera.WorldToScreen(each.world), IsNear(each.screen, 0.05f));
    // Dividing by the depth of -5 as it stands would mirror the point to about x = 504.
    EXPECT_LT(camera.WorldToScreen({-1, 0, -5}).x, 400) << "left stays left behind the camera";
}

TEST_F(RenderCameraTest, ScreenToRayPassesThroughWhatIsShownThere) {
    const Camera& perspective = AddCamera({3, 4, -2}, {0, 1, 20});
    // It looks straight down but for a hair of z, which keeps the view direction from being
    // parallel to the up axis and puts +z at the top of the screen.
    const Camera& flat = AddCamera({0, 50, 0}, {0, 0, 0.01f}, [](Camera& camera) {
        camera.orthographic = true;
        camera.orthographicSize = 20;
    });
    for (const Camera* camera : {&perspective, &flat}) {
        for (const Vec3& point : {Vec3{0, 0, 10}, Vec3{-4, 2, 30}, Vec3{6, -1, 15}}) {
            const Vec3 pixel = camera->WorldToScreen(point);
            // The depth is dropped here, so the ray has to find the point again from the pixel
            // alone.
            const Ray ray = camera->ScreenToRay(Vec2(pixel));
            const float along = Dot(point - ray.origin, ray.direction);
            EXPECT_THAT(ray.At(along), IsNear(point, 0.01f)) << "orthographic " << camera->orthographic;
        }
    }
    EXPECT_NEAR(flat.WorldToScreen({0, 0, 20}).y, 600, 0.5f) << "the size is from the middle to the top";
}

TEST_F(RenderCameraTest, MainIsTheEnabledOneOfHighestPriority) {
    Camera& low = AddCamera({}, {0, 0, 1});
    Camera& high = AddCamera({}, {0, 0, 1}, [](Camera& camera) { camera.priority = 5; });
    AddCamera({}, {0, 0, 1}, [](Camera& camera) {
        camera.priority = 9;
        camera.target = RenderTexture::Make(64, 64);
    });
    EXPECT_EQ(Camera::Main().Get(), &high) << "one that draws into a texture is never the main camera";
    // Changes count at once. With both screen cameras gone there is no main camera, although the
    // one with a texture is still enabled.
    high.SetEnabled(false);
    EXPECT_EQ(Camera::Main().Get(), &low);
    low.Self().Hide();
    EXPECT_FALSE(Camera::Main());
}

TEST_F(RenderCameraTest, ViewportsShareTheScreen) {
    const Camera& map = AddCamera({0, 0, 0}, {0, 0, 1}, [](Camera& camera) {
        // Corner and size are fractions of the screen: x from 600 to 800 and y from 300 to 600.
        // The middle is (700, 450), and the aspect is the viewport's own.
        camera.viewport = {{0.75f, 0.5f}, {0.25f, 0.5f}};
    });
    EXPECT_THAT(map.WorldToScreen({0, 0, 10}), IsNear({700, 450, 10}, 0.05f));
    EXPECT_FLOAT_EQ(map.Aspect(), 200.f / 300.f);
}

}  // namespace
}  // namespace kestrun
