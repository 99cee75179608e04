/*
 * Checks how a material's texture placement and transparency, and the camera's radial blur, change
 * what is seen. Each test puts unlit panels in front of the fixture's one camera, draws, and
 * samples the picture at world points. Materials are shared by pointer and the camera is held by
 * reference, so a test can change either between two draws without building the scene again.
 */
#include "render_scene.h"

namespace kestrun {
namespace {

class RenderMaterialTest : public RenderTest {
protected:
    // The base class is constructed first, so the engine and renderer are there when the camera is
    // spawned to bind the reference.
    RenderMaterialTest() : camera(AddCamera({0, 0, 0}, {0, 0, 10})) {}

    /// A square facing the camera, 4 m across at 10 m, in flat colour.
    MeshRenderer& AddPanel(Vec3 position, const std::shared_ptr<Material>& material) {
        auto panel = Mesh::Make();
        // The corners run clockwise as seen from -z, where the camera stands.
        panel->AddFace({-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0});
        panel->Refresh();
        // Changes the caller's material itself. Unlit colours come out as given, so these scenes
        // need no sun.
        material->shader = ShaderKind::Unlit;
        return Spawn<MeshRenderer>([&](MeshRenderer& part) { part.Set(panel, material); }, {position, {}});
    }

    Camera& camera;
};

TEST_F(RenderMaterialTest, TextureOffsetAndScalePickThePartShown) {
    Image stripes(4, 1, Color::Hex(0xff0000));
    stripes.Set(1, 0, Color::Hex(0x00ff00));
    stripes.Set(2, 0, Color::Hex(0x0000ff));
    stripes.Set(3, 0, Color::Hex(0x00ff00));
    const auto material = Material::Make();
    // Each stripe covers 1 m of the 4 m panel. Pixelated filtering keeps neighbouring stripes from
    // mixing near the sampled edges.
    material->texture = Textures::Create(stripes, TextureFilter::Pixelated);
    AddPanel({0, 0, 10}, material);
    const Vec3 left{-1.9f, 0, 10};
    const Vec3 right{1.9f, 0, 10};
    EXPECT_EQ(Hue(Seen(Draw(), camera, left)), 'r');

    struct Case {
        Vec2 offset, scale;
        char left, right;
    };
    // The points at -1.9 and 1.9 sit at u = 0.025 and 0.975, and the texture is read at u * scale
    // + offset. The first case gives 0.5125 and 0.9875, stripes 2 (blue) and 3 (green). The second
    // gives about 0.256 and 0.494, both in stripe 1. The third gives 0.05 and 1.95, where the last
    // stripe is expected.
    const Case cases[] = {
        {{0.5f, 0}, {0.5f, 1}, 'b', 'g'}, {{0.25f, 0}, {0.25f, 1}, 'g', 'g'}, {{0, 0}, {2, 1}, 'r', 'g'}};
    for (const Case& each : cases) {
        material->textureOffset = each.offset;
        material->textureScale = each.scale;
        const Image picture = Draw();
        EXPECT_EQ(Hue(Seen(picture, camera, left)), each.left) << each.offset.x << " " << each.scale.x;
        EXPECT_EQ(Hue(Seen(picture, camera, right)), each.right) << each.offset.x << " " << each.scale.x;
    }
}

TEST_F(RenderMaterialTest, TransparentThingsShowWhatIsBehind) {
    AddPanel({0, 0, 20}, Material::Make(Color::Hex(0x0000ff)));
    const auto glass = Material::Make(Color::Hex(0xff0000, 0.5f));
    glass->transparent = true;
    AddPanel({0.5f, 0, 10}, glass);
    // The line of sight through x = 0.5 at 10 m passes x = 1 at 20 m, still on the blue panel, so
    // half red over blue should give about 0.5 of each.
    const Color mixed = Seen(Draw(), camera, {0.5f, 0, 10});
    EXPECT_NEAR(mixed.r, 0.5f, 0.05f);
    EXPECT_NEAR(mixed.b, 0.5f, 0.05f);
}

TEST_F(RenderMaterialTest, RadialBlurStreaksTheEdgesAndSparesTheMiddle) {
    camera.clear = CameraClear::Color;
    camera.clearColor = Color::Hex(0x000000);
    AddPanel({0, 0, 10}, Material::Make(Color::Hex(0xffffff)));
    // Spans x = -5.5 to -1.5 and overlaps the middle panel, so white runs unbroken from -5.5 to 2
    // and the sampled point is 0.1 m beyond it.
    AddPanel({-3.5f, 0, 10}, Material::Make(Color::Hex(0xffffff)));
    // Just outside the left panel's edge, towards the middle there is white to smear in.
    const Vec3 outsideEdge{-5.6f, 0, 10};
    const Image sharp = Draw();
    camera.radialBlur = 1;
    const Image blurred = Draw();
    EXPECT_EQ(Seen(sharp, camera, outsideEdge), Color::Hex(0x000000));
    EXPECT_GT(Brightness(Seen(blurred, camera, outsideEdge)), 0.1f);
    // Exact equality: the middle of the picture must not change at all under the blur.
    EXPECT_EQ(Seen(blurred, camera, {0, 0, 10}), Seen(sharp, camera, {0, 0, 10}));
}

}  // namespace
}  // namespace kestrun
