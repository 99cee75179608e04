/*
 * Draws town and wall scenes and judges the pictures by counting pixels. ChangedShare compares two
 * pictures; Glowing and Hue sort the pixels of one. Where two states are compared, the test draws,
 * changes the time or the environment, and draws again, so that the difference comes from that
 * change. Environment settings and materials are changed in place and count from the next draw.
 */
#include "engine/render/image_file.h"
#include "render_scene.h"

namespace kestrun {
namespace {

/// A corner of a town by the water: the look that the game is built on.
class RenderLookTest : public RenderTest {
protected:
    // Sets camera, water and towers, which are null or empty until this has run, so a test calls
    // it before using them.
    void BuildTown() {
        window.Resize({640, 360});
        camera = &AddCamera({-6, 7, -14}, {4, 3, 18});
        AddSun(42, 35);
        // The mesh and material are set while the part is being spawned. The address is returned
        // so that a caller can keep the part for later changes.
        const auto add = [&](const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                             Vec3 position) {
            return &Spawn<MeshRenderer>([&](MeshRenderer& part) { part.Set(mesh, material); }, {position, {}});
        };
        // Planes are centred on their position: the land spans z = -10 to 26 and the water z = 26
        // to 326, so they meet at the shore without overlapping.
        add(Mesh::Plane({80, 36}), Material::Make(Color::Hex(0x9aa4ad)), {0, 0, 8});
        water =
            add(Mesh::Plane({400, 300}, 40), Material::Make(Color::Hex(0x2f7fa8), ShaderKind::Water), {0, -0.4f, 176});
        water->materials[0]->transparent = true;
        water->materials[0]->color.a = 0.85f;
        // A bed under the water, so that the see-through surface has something to blend with.
        add(Mesh::Plane({400, 300}), Material::Make(Color::Hex(0x3a5a6a)), {0, -3, 176});

        const auto windows = Material::Make(Color::Hex(0xd9825b), ShaderKind::BuildingWindows);
        const auto tower = Material::Make(Color::Hex(0xe8dcc2), ShaderKind::BuildingWindows);
        tower->windows.glass = Color::Hex(0x5f8fb8);
        // Boxes are centred too, so y is half the height for those that stand on the ground: 24 m
        // at y = 12, 40 m at y = 20.
        towers.push_back(add(Mesh::Box({10, 24, 10}), windows, {-14, 12, 14}));
        towers.push_back(add(Mesh::Box({9, 40, 9}), tower, {10, 20, 20}));
        // A slab 0.8 m thick at y = 24.4 spans 24.0 to 24.8, resting on the first tower and
        // jutting out 0.3 m on each side.
        add(Mesh::Box({10.6f, 0.8f, 10.6f}), Material::Make(Color::Hex(0x8a4b3a)), {-14, 24.4f, 14});

        const Color palette[] = {Color::Hex(0xe2543e), Color::Hex(0xf2b84b), Color::Hex(0x3fa66b), Color::Hex(0x4b7fd1),
                                 Color::Hex(0xf0f0ea)};
        for (int i = 0; i < 5; ++i)
            add(Mesh::Box({2.2f, 1.2f, 4.2f}), Material::Make(palette[i]), {-6.f + i * 3, 0.6f, 2});
        const auto trunk = Material::Make(Color::Hex(0x7a5436));
        const auto leaves = Material::Make(Color::Hex(0x4f9d3a));
        for (int i = 0; i < 4; ++i) {
            // The trunk reaches from 0 to 2 m and the crown from 1.9 to 4.1 m, so they overlap and
            // no gap shows.
            add(Mesh::Box({0.4f, 2, 0.4f}), trunk, {-4.f + i * 5, 1, 10});
            add(Mesh::Box(Vec3(2.2f)), leaves, {-4.f + i * 5, 3, 10});
        }
    }

    Camera* camera = nullptr;
    MeshRenderer* water = nullptr;
    std::vector<MeshRenderer*> towers;
};

/// The share of pixels that differ between two pictures of the same size.
float ChangedShare(const Image& a, const Image& b) {
    int changed = 0;
    // Compares the three colour bytes and leaves alpha out. The second picture is read at the
    // first one's offsets, so it must be at least as large.
    for (size_t i = 0; i < a.rgba.size(); i += 4) changed += !std::equal(&a.rgba[i], &a.rgba[i + 3], &b.rgba[i]);
    return float(changed) / float(a.width * a.height);
}

// Counts pixels whose red, green and blue differences from the glow add up to less than 0.25. The
// comparison is evaluated before the +=, so each match adds 1.
int Glowing(const Image& picture, Color glow) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color pixel = picture.At(x, y);
            count += std::abs(pixel.r - glow.r) + std::abs(pixel.g - glow.g) + std::abs(pixel.b - glow.b) < 0.25f;
        }
    }
    return count;
}

TEST_F(RenderLookTest, OnlyTheWaterMoves) {
    BuildTown();
    renderer->settings.smoothEdges = true;
    const Image before = Draw();
    Keep(before, "town");
    Advance(0.5f);
    const Image after = Draw();
    EXPECT_GT(ChangedShare(before, after), 0.03f);
    // Exact equality, since this spot lies well inside the land, which ends at z = 26. The share
    // above shows that something did move.
    EXPECT_EQ(Seen(before, *camera, {0, 0, 6}), Seen(after, *camera, {0, 0, 6}));
}

TEST_F(RenderLookTest, WindowsLightUpAtNight) {
    EnvironmentSettings& night = Environment::Current();
    night.skyTop = Color::Hex(0x0b1030);
    night.skyHorizon = night.fogColor = Color::Hex(0x2a2f55);
    night.ambientSky = Color::Hex(0x303a66);
    AddSun().intensity = 0.1f;
    AddCamera({0, 10, -5}, {0, 10, 10});
    const auto wall = Material::Make(Color::Hex(0xd9825b), ShaderKind::BuildingWindows);
    // AddBox takes a flat colour, so its material is replaced afterwards. The wall's front is at z
    // = 12 - 2 = 10, 15 m ahead of the camera.
    AddBox({0, 15, 12}, {30, 30, 4}, {}).materials = {wall};
    const Image dark = Draw();
    Keep(dark, "windows-unlit");
    // Counted before the window light goes on. A result of 0 shows that the dim wall alone does
    // not pass for glow.
    const int unlit = Glowing(dark, wall->windows.glow);

    night.windowLight = 1;
    const Image picture = Draw();
    Keep(picture, "windows-at-night");
    EXPECT_EQ(unlit, 0);
    EXPECT_GT(Glowing(picture, wall->windows.glow), 300);
}

TEST_F(RenderLookTest, EachWallTakesTheWindowsItsVerticesName) {
    EnvironmentSettings& night = Environment::Current();
    night.windowLight = 1;
    Light& sun = AddSun();
    sun.intensity = 0.1f;
    sun.shadowStrength = 0;  // so that the view's is the only draw
    AddCamera({0, 10, -5}, {0, 10, 10});
    // Two walls of one mesh, the left naming the first grid and the right the second.
    auto mesh = Mesh::Make();
    for (const auto& [left, grid] : {std::pair{-15.f, 0.f}, std::pair{0.f, 1.f}}) {
        const auto corner = [&](float x, float y) {
            // The x of the texture coordinate carries the grid's number: 0 takes the material's
            // own windows, 1 the first entry of moreWindows.
            return mesh->AddVertex({left + x, y, 10}, axis::back, Color::Hex(0x808080), {grid, 0});
        };
        // Bottom left, top left, top right, bottom right: clockwise for the camera, which agrees
        // with the backward normal.
        mesh->AddQuad(corner(0, 0), corner(0, 30), corner(15, 30), corner(15, 0));
    }
    mesh->Refresh();
    const auto walls = Material::Make({}, ShaderKind::BuildingWindows);
    walls->windows.glow = Color::Hex(0xff3020);
    walls->windows.litShare = 1;
    // Copied after litShare is set, so the second grid is fully lit as well and differs in its
    // glow alone.
    walls->moreWindows = {walls->windows};
    walls->moreWindows[0].glow = Color::Hex(0x2050ff);
    Spawn<MeshRenderer>([&](MeshRenderer& renderer) { renderer.Set(mesh, walls); });

    const Image picture = Draw();
    Keep(picture, "windows-of-two-grids");
    std::array<std::map<char, int>, 2> hues;  // of the left half, then the right
    for (int y = 0; y < picture.height; ++y) {
        // The comparison gives index 0 or 1: in a picture 160 wide, columns 0 to 79 are the left
        // half and 80 to 159 the right.
        for (int x = 0; x < picture.width; ++x) ++hues[x >= picture.width / 2][Hue(picture.At(x, y))];
    }
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_GT(hues[0]['r'], 300);
    // A hue that did not occur is absent from the map, and looking it up yields 0.
    EXPECT_EQ(hues[0]['b'], 0);
    EXPECT_GT(hues[1]['b'], 300);
    EXPECT_EQ(hues[1]['r'], 0);
}

TEST_F(RenderLookTest, RoofsOfWindowedWallsAreWall) {
    // The 0.1 m in z tilts the view slightly off vertical, so that it is not parallel to the up
    // axis.
    const Camera& camera = AddCamera({0, 30, 0}, {0, 0, 0.1f});
    AddSun();
    AddBox({0, 10, 0}, {10, 20, 10}, {}).materials = {
        Material::Make(Color::Hex(0xd03020), ShaderKind::BuildingWindows)};
    // The box is 20 m tall around y = 10, so this point lies on its roof, which must show the
    // wall's red and not glass.
    EXPECT_EQ(Hue(Seen(Draw(), camera, {1, 20, 1})), 'r');
}

}  // namespace
}  // namespace kestrun
