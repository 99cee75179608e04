/// Two small vehicle parts: the tank's turret, road wheels and tracks, which follow the car camera and the drive
/// wheel while the hero drives it; and the body of a driver shown in a car's seat, which opens and shuts the door.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrun {
class Animator;
class Camera;
class MeshRenderer;
class WheelCollider;
}  // namespace kestrun

namespace kestrun::game {

class TankWheels : public Component {
public:
    static constexpr float spinShare = 0.5f;   ///< of the drive wheel's revolutions a minute, in degrees a second
    static constexpr float trackScale = 1000;  ///< degrees of spin per whole turn of a track's texture

    /// The drive wheel whose spin the visuals follow.
    Ref<Object> wheelCollider;
    Ref<WheelCollider> collider;
    std::vector<Ref<Object>> tankWheels;
    float wheelRotation = 0;  // degrees
    /// Left and right; each needs a material of its own.
    std::vector<Ref<MeshRenderer>> track;
    float trackScrollSpeedMultiplier = 1;
    Ref<Camera> cam;
    /// The turret.
    Ref<Object> gun;

protected:
    void Created() override;

private:
    void LateTick() override;

    float spinAngle = 0;  // degrees the drive wheel has turned in all
};

/// On a driver's body that is shown seated in a car: the car's animator must be on its parent.
class CarDriver : public Component {
public:
    static constexpr float closeDelay = 1;  // s from opening the door to shutting it
    Ref<Animator> anim;
    Ref<Animator> carAnim;

    void CloseDoor();

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun::game
