/// On the sniper rifle: while its scope is zoomed in the rifle's own model and the hero holding it are hidden, so the
/// view is clear, and while it is in hand the camera zooms as a scope does.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrun {
class Camera;
class MeshRenderer;
}  // namespace kestrun

namespace kestrun::walker {
class CameraController;
}

namespace kestrun::game {

class ZSniperRifle : public Component {
public:
    static constexpr float scopeFieldOfView = 25;  ///< degrees below which the view is the scope's

    /// Found when it is created: the hub's camera controller and its camera.
    Ref<walker::CameraController> cameraController;
    Ref<Camera> cam;
    /// The rifle's model; its renderers below it when none is set.
    std::vector<Ref<MeshRenderer>> sniperRenderer;
    bool isRenderOff = false;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void Tick() override;
    void ShowRifle(bool shown);
};

}  // namespace kestrun::game
