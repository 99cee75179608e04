/*
 * Checks what the renderer draws of a scene and how much work it takes. Some tests sample the
 * picture for order in depth, shadows, sky and fog; others read the renderer's statistics for
 * culling, levels of detail and batching. The statistics describe the latest draw, so each change
 * is followed by a Draw before they are read. Scenes that count triangles or draws have no sun,
 * which keeps shadow casting out of the numbers.
 */
#include "render_scene.h"

namespace kestrun {
namespace {

class RenderSceneTest : public RenderTest {};

TEST_F(RenderSceneTest, LeftIsLeftAndNearHidesFar) {
    const Camera& camera = AddCamera({0, 0, 0}, {0, 0, 10});
    AddSun();
    AddBox({-3, 0, 10}, Vec3(1.5f), Color::Hex(0xd03020));
    AddBox({3, 0, 10}, Vec3(1.5f), Color::Hex(0x2040d0));
    AddBox({0, 0, 6}, Vec3(1), Color::Hex(0x30c040));
    // At (1.6, 1.6, 14) the line of sight is about 0.69 off the axis where it passes z = 6. The
    // near box reaches only 0.5, so the far one shows there.
    AddBox({0, 0, 14}, Vec3(4), Color::Hex(0xd03020));
    const Image picture = Draw();

    EXPECT_LT(camera.WorldToScreen({-3, 0, 10}).x, pictureSize.x / 2);
    EXPECT_EQ(Hue(Seen(picture, camera, {-3, 0, 10})), 'r');
    EXPECT_EQ(Hue(Seen(picture, camera, {3, 0, 10})), 'b');
    // The point at z = 10 lies in neither box. It stands for the middle of the picture, where both
    // are in line.
    EXPECT_EQ(Hue(Seen(picture, camera, {0, 0, 10})), 'g') << "the near box stands in front of the far one";
    EXPECT_EQ(Hue(Seen(picture, camera, {1.6f, 1.6f, 14})), 'r') << "the far box shows around the near one";
}

TEST_F(RenderSceneTest, ShadowFallsBelowWhatTheSunLights) {
    const Camera& camera = AddCamera({0, 6, 0}, {0, 0, 12});
    Light& sun = AddSun(80, 0);
    Spawn<MeshRenderer>([](MeshRenderer& ground) {
        ground.Set(Mesh::Plane({60, 60}), Material::Make(Color::Hex(0xe0e0e0)));
    });
    MeshRenderer& box = AddBox({0, 2, 12}, {3, 0.5f, 3}, Color::Hex(0x808080));
    // Seen from under the box: the line of sight is about 0.6 m high at the box's near edge, z =
    // 10.5, and the underside is at 1.75. The steep sun shifts the shadow by only about 0.35 m.
    const Vec3 below{0, 0, 11.6f};
    const Vec3 aside{6, 0, 11.6f};

    const Image shaded = Draw();
    EXPECT_LT(Brightness(Seen(shaded, camera, below)), 0.8f * Brightness(Seen(shaded, camera, aside)));

    // The box is about 12.6 m from the camera, so its shadow should vanish while the box itself
    // stays.
    box.shadowDistance = 8;  // m, short of the box
    const Image beyondReach = Draw();
    EXPECT_NEAR(Brightness(Seen(beyondReach, camera, below)), Brightness(Seen(beyondReach, camera, aside)), 0.03f);
    // Cleared before the next step, so that the sun's strength is tested and not the 8 m limit.
    box.shadowDistance = 0;

    sun.shadowStrength = 0;
    const Image unshaded = Draw();
    EXPECT_NEAR(Brightness(Seen(unshaded, camera, below)), Brightness(Seen(unshaded, camera, aside)), 0.03f);
}

TEST_F(RenderSceneTest, SkyFadesToTheHorizonAndFogTakesFarThings) {
    EnvironmentSettings& environment = Environment::Current();
    // Fog and horizon share one grey, so a box lost in fog takes a colour in which no hue leads.
    environment.fogColor = environment.skyHorizon = Color::Hex(0xc0c0c0);
    const Camera& camera = AddCamera({0, 1, 0}, {0, 1, 10});
    AddSun();
    AddBox({-4, 1, 20}, Vec3(3), Color::Hex(0x2040d0));
    AddBox({150, 1, 500}, Vec3(60), Color::Hex(0x2040d0));
    const Image picture = Draw();
    Keep(picture, "sky");

    // Row 0 is the top of the picture, the highest part of the sky in view.
    const Color zenith = picture.At(static_cast<int>(pictureSize.x / 2), 0);
    // At the camera's own height and far off, so it falls on the horizon, in a gap between the two
    // boxes.
    const Color horizon = Seen(picture, camera, {40, 1, 1000});
    EXPECT_EQ(Hue(zenith), 'b');
    EXPECT_GT(Brightness(horizon), Brightness(zenith));
    EXPECT_EQ(Hue(Seen(picture, camera, {-4, 1, 20})), 'b');
    EXPECT_EQ(Hue(Seen(picture, camera, {150, 1, 500})), ' ') << "the far box is lost in the fog";
}

TEST_F(RenderSceneTest, CullsByFrustumLayerDistanceAndMask) {
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 10});
    AddBox({0, 0, 10}, Vec3(1), Color::Hex(0xd03020));
    AddBox({0, 0, -10}, Vec3(1), Color::Hex(0xd03020));
    MeshRenderer& far = AddBox({3, 0, 60}, Vec3(4), Color::Hex(0xd03020));
    far.Self().SetLayer(5);
    Draw();
    EXPECT_EQ(renderer->Stats().objects, 2) << "the box behind the camera is not drawn";

    // The far box stands about 60 m away, beyond this limit for its layer. The near one is on
    // another layer and stays.
    camera.layerCullDistances[5] = 40;
    Draw();
    EXPECT_EQ(renderer->Stats().objects, 1);

    // The distance is cleared first, so that the mask alone has to drop the far box.
    camera.layerCullDistances[5] = 0;
    // Every bit set but bit 5, the far box's layer.
    camera.cullingMask = ~(1u << 5);
    Draw();
    EXPECT_EQ(renderer->Stats().objects, 1);
}

TEST_F(RenderSceneTest, CullingFollowsWhatMovedOrReshapedSinceItWasLastDrawn) {
    AddCamera({0, 0, 0}, {0, 0, 10});
    Object& holder = NewObject("Holder", {{0, 0, 10}, {}});
    MeshRenderer& box = AddBox({0, 0, 10}, Vec3(1), Color::Hex(0xd03020));
    box.Self().SetParent(holder);
    // Draws at each step, so the next change comes after the box was last drawn. Culling by its
    // former place would repeat the former count.
    const auto drawn = [&] {
        Draw();
        return renderer->Stats().objects;
    };
    EXPECT_EQ(drawn(), 1);
    // Only the parent is moved; the box's own transform is not touched.
    holder.SetPosition({0, 0, -10});
    EXPECT_EQ(drawn(), 0) << "carried behind the camera by its parent";

    box.SetEnabled(false);
    // Moved between switching off and on, so the box must be placed afresh when it returns.
    holder.SetPosition({0, 0, 10});
    box.SetEnabled(true);
    EXPECT_EQ(drawn(), 1) << "moved back while switched off";

    // Moves the shape within the mesh while the object stays at z = 10, so it ends up around z =
    // -10. Refresh has to follow, as the vertices were written directly.
    for (Vec3& vertex : box.mesh->vertices) vertex.z -= 20;
    box.mesh->Refresh();
    EXPECT_EQ(drawn(), 0) << "its mesh now lies behind the camera";
}

TEST_F(RenderSceneTest, PicksTheLevelOfDetailByDistance) {
    AddCamera({0, 0, 0}, {0, 0, 10});
    MeshRenderer& box = AddBox({0, 0, 10}, Vec3(1), Color::Hex(0xd03020));
    // From 30 m on, a plane of two triangles replaces the box of twelve, and past 90 m nothing is
    // drawn. The plane is seen edge on, but the count is of triangles submitted and not of pixels.
    box.levels = {{30, Mesh::Plane({1, 1})}};
    box.cullDistance = 90;
    const auto trianglesAt = [&](float distance) {
        box.Self().SetPosition({0, 0, distance});
        Draw();
        return renderer->Stats().triangles;
    };
    EXPECT_EQ(trianglesAt(10), 12);
    EXPECT_EQ(trianglesAt(50), 2);
    EXPECT_EQ(trianglesAt(100), 0);
}

TEST_F(RenderSceneTest, DrawsRepeatedMeshesTogether) {
    AddCamera({0, 8, -10}, {0, 0, 10});
    const auto mesh = Mesh::Box(Vec3(1));
    const auto material = Material::Make(Color::Hex(0x30c040));
    for (int i = 0; i < 30; ++i) {
        // Six columns and five rows, 2 m apart: i = 13 gives column 1 and row 2, so x = -3 and z =
        // 8. Sharing one mesh and one material is what lets them be drawn together.
        Spawn<MeshRenderer>([&](MeshRenderer& box) { box.Set(mesh, material); },
                            {{float(i % 6) * 2 - 5, 0, float(i / 6) * 2 + 4}, {}});
    }
    // Has a mesh and a material of its own, hence the second draw.
    AddBox({0, 3, 10}, Vec3(1), Color::Hex(0xd03020));
    Draw();
    EXPECT_EQ(renderer->Stats().objects, 31);
    EXPECT_EQ(renderer->Stats().drawCalls, 2) << "one for the thirty alike, one for the other";
}

}  // namespace
}  // namespace kestrun
