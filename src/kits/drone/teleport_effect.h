/// A flier's camera at a jump from one place to another: the picture streaks outwards from the middle in a burst that
/// fades away, so that the cut reads as a rush rather than a glitch.
#pragma once

#include "engine/scene/component.h"

namespace kestrun {
class Camera;
}

namespace kestrun::drone {

/// Next to the camera it streaks.
class TeleportEffect : public Component {
public:
    float duration = 0.5f;  // s from the burst until the picture is clear again
    float strength = 0.9f;  // 0..1 of the camera's radial blur at the burst

    /// Bursts at once and fades over `duration`; a burst under way starts again.
    void StartEffect();
    /// Clears the picture at once, giving the camera back its blur from before the burst.
    void StopEffect();
    bool IsPlaying() const { return playing; }

protected:
    void Created() override;

private:
    void LateTick() override;

    Ref<Camera> camera;
    float before = 0;   // the camera's own blur, 0..1
    float elapsed = 0;  // s since the burst
    bool playing = false;
};

}  // namespace kestrun::drone
