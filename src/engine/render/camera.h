/// Cameras: where the world is seen from. The main camera is the enabled one of highest priority.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_batch.h"
#include "engine/scene/component.h"

namespace kestrun {

enum class CameraClear {
    Sky,      ///< the environment's gradient sky
    Color,    ///< `clearColor`
    Nothing,  ///< draws over what lower cameras drew
};

/// Looks along its object's forward axis. Cameras draw lowest priority first, so higher ones draw on top.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< degrees, top to bottom
    float nearClip = 0.3f;   ///< m
    float farClip = 1000;    ///< m
    bool orthographic = false;
    float orthographicSize = 5;  ///< m from the middle to the top of the view
    /// m beyond which objects of that layer are not drawn; 0 leaves it to the far clip.
    std::array<float, Object::layerCount> layerCullDistances{};
    int priority = 0;
    CameraClear clear = CameraClear::Sky;
    Color clearColor = Color::Hex(0x203040);
    uint32_t cullingMask = ~0u;  ///< a bit for each layer that it draws
    /// The part of the screen drawn to, as fractions of its width and height from the bottom left.
    ScreenRect viewport{{0, 0}, {1, 1}};
    /// Draws here instead of the screen; the viewport is then of this picture.
    std::shared_ptr<RenderTexture> target;
    /// 0..1: how strongly the picture streaks outwards from `radialBlurCenter`, as at great speed.
    float radialBlur = 0;
    Vec2 radialBlurCenter{0.5f, 0.5f};  ///< fractions of the screen from the bottom left

    /// The main camera, or empty.
    static Ref<Camera> Main();

    /// The pixels that it draws to, from the bottom left of the screen or of its target.
    ScreenRect PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Pixels from the bottom left of the screen, and z the depth in front of the camera in m (negative behind).
    Vec3 WorldToScreen(Vec3 world) const;
    /// From the near plane through that pixel.
    Ray ScreenToRay(Vec2 pixel) const;

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun
