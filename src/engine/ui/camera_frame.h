/// Keeps a camera's viewport on a widget's rectangle, so that what the camera sees, or projects with
/// `WorldToScreen`, lands on that widget on a screen of any shape.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace kestrun::ui {

class CameraFrame final : public Component {
public:
    Ref<Camera> camera;

    /// Puts the viewport on the widget's rectangle now.
    void Fit() const;

protected:
    void Enabled() override { Fit(); }
    void LateTick() override { Fit(); }
};

}  // namespace kestrun::ui
