/// The simpler fly mode: a behaviour of the behaviour manager that pushes the body along the camera's view while the
/// stick is held, with hand trails, speed lines and wind. The fly button toggles it; the orbit camera follows the
/// flying body unless given another target.
#pragma once

#include <string>

#include "kits/flyer/behaviour_manager.h"

namespace kestrun {
class AudioSource;
class CapsuleCollider;
}  // namespace kestrun

namespace kestrun::game {

class FlyBehaviour : public flyer::GenericBehaviour {
public:
    static constexpr float resetHeight = 5;  // m above the reset point that `ResetFlyingPlayer` puts the body

    float flySpeed = 4;              // m/s² for each unit of the stick, times 100
    float sprintFactor = 2;          // of the push while the manager sprints
    float flyMaxVerticalAngle = 60;  // degrees up that the camera may look while flying
    std::string flyBool = "Fly";     ///< the animator bool
    bool fly = false;
    Ref<CapsuleCollider> col;
    Ref<Object> LeftEffect, rightEffect, linesCameraEffect;
    Ref<AudioSource> WindSound;
    float temp = 0;  ///< the stick's reach that last set the wind's pitch
    /// Set by the fly button.
    bool IsFlyingHero = false;

    /// The fly button.
    void FlyingHeroMethod();
    void UpdateFly();
    /// Puts the body `resetHeight` over the point.
    void ResetFlyingPlayer(const Object& point);
    void LocalFixedUpdate() override;
    void OnOverride() override;

protected:
    void Created() override;

private:
    void FlyManagement(float h, float v);
    Vec3 Rotating(float h, float v);
    void SetWindPitch(float pitch);
};

/// The orbit camera of the simpler fly mode: with no target it follows the hub's flying body.
class FlyOrbitCamera : public flyer::OrbitCamera {
protected:
    Ref<Object> DefaultTarget() override;
};

}  // namespace kestrun::game
