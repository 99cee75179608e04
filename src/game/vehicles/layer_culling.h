/// Per-layer view distances: a camera leaves the objects of a layer undrawn beyond that layer's distance, so that
/// small things far off (people, cars) cost nothing while the buildings still stand on the skyline.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace kestrun {
class Camera;
}

namespace kestrun::game {

class layercullingsystem : public Component {
public:
    static constexpr float mainFarClip = 1000;  // m: the culled camera's own view distance

    /// Gives the distances again each frame, so that a change of them shows at once.
    bool useUpdate = true;
    /// m for each layer; 0 leaves that layer to the camera's far clip.
    std::array<float, Object::layerCount> distances{};
    Ref<kestrun::Camera> mainCamera;

    /// Makes that camera the culled one.
    void SetCamera(Ref<kestrun::Camera> Cam);

protected:
    void Started() override;

private:
    void Tick() override;
};

/// On a view camera: when it is shown, it becomes the culled camera.
class SetCullCamera : public Component {
public:
    Ref<kestrun::Camera> Camera;
    Ref<layercullingsystem> layerculling;

    void SetupCullingCamera(Ref<kestrun::Camera> Cam);

protected:
    void Enabled() override;
};

}  // namespace kestrun::game
