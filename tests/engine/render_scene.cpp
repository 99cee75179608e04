/*
 * Sets up the renderer for picture tests and provides their helpers for spawning parts, drawing
 * and sampling. A test adds parts to the scene, calls Draw to run a frame and read it back, then
 * hands the picture to Seen with the camera that drew it, and sorts the colour with Hue or
 * Brightness.
 */
#include "render_scene.h"

#include <cstdlib>

#include "engine/render/image_file.h"
#include "engine/scene/template.h"
#include "support/test_window.h"

namespace kestrun {

RenderTest::RenderTest() : window(TestWindow(pictureSize)) {
    renderer = &engine->Install<Renderer>(window);
    // Off by default here, so that a sampled pixel holds one surface's colour and not a blend
    // along an edge. A test can turn it on again.
    renderer->settings.smoothEdges = false;
}

// Ends the engine before the base class is torn down. The renderer pointer must not be used after
// this.
RenderTest::~RenderTest() { engine.reset(); }

Image RenderTest::Draw() {
    // A whole frame runs, ticks included, so each call also moves the world on by one frame.
    Frames(1);
    return renderer->ReadFrame();
}

Camera& RenderTest::AddCamera(Vec3 position, Vec3 lookAt) {
    // The two points must differ, as their difference gives the direction of view.
    return Spawn<Camera>({}, {position, LookRotation(lookAt - position)});
}

Light& RenderTest::AddSun(float pitch, float yaw) { return Spawn<Light>({}, {{}, Euler(pitch, yaw, 0)}); }

MeshRenderer& RenderTest::AddBox(Vec3 position, Vec3 size, Color color) {
    return Spawn<MeshRenderer>([&](MeshRenderer& box) { box.Set(Mesh::Box(size), Material::Make(color)); },
                               {position, {}});
}

Color RenderTest::Seen(const Image& picture, const Camera& camera, Vec3 world) const {
    const Vec3 pixel = camera.WorldToScreen(world);
    // Screen positions count up from the bottom and picture rows down from the top: in a picture
    // 120 high, y = 10.7 becomes row 109. The point has to be in the camera's view.
    return picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
}

void RenderTest::Keep(const Image& picture, std::string_view name) const {
    if (const char* folder = std::getenv("KESTRUN_PICTURES")) {
        SavePng(picture, std::filesystem::path(folder) / fmt::format("{}.png", name));
    }
}

char Hue(Color color) {
    // The leader must beat both others by more than this. 0xd03020 is about 0.82, 0.19, 0.13 and
    // gives 'r', while greys and pure yellow give ' '.
    constexpr float margin = 0.12f;
    if (color.r > color.g + margin && color.r > color.b + margin) return 'r';
    if (color.g > color.r + margin && color.g > color.b + margin) return 'g';
    if (color.b > color.r + margin && color.b > color.g + margin) return 'b';
    return ' ';
}

float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }

}  // namespace kestrun
