/// A small world drawn off screen, for tests that look at the picture.
#pragma once

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace kestrun {

class RenderTest : public EngineTest {
public:
    static constexpr Vec2 pictureSize{160, 120};

protected:
    RenderTest();
    ~RenderTest() override;

    /// Runs a frame and reads what it drew.
    Image Draw();
    Camera& AddCamera(Vec3 position, Vec3 lookAt);
    /// A sun shining down at `pitch` degrees, from behind a camera that looks along z.
    Light& AddSun(float pitch = 50, float yaw = 20);
    MeshRenderer& AddBox(Vec3 position, Vec3 size, Color color);
    /// Saves the picture as NAME.png in the folder that KESTRUN_PICTURES names, if it names one.
    void Keep(const Image& picture, std::string_view name) const;
    /// The colour drawn where that world point shows.
    Color Seen(const Image& picture, const Camera& camera, Vec3 world) const;

    Window& window;
    Renderer* renderer = nullptr;
};

/// Which of red, green and blue leads by a clear margin, or ' ' when none does.
char Hue(Color color);
float Brightness(Color color);

}  // namespace kestrun
