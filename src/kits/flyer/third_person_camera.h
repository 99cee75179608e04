/// The kit's third-person camera: it orbits its target by the look axes and eases between named states, each with
/// its own distance, height and field of view, so that a sprint can pull the view back and widen it. It trails the
/// target a little, turns after where the target flies, and never enters a wall.
#pragma once

#include <string>
#include <vector>

#include "engine/core/static.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun::flyer {

struct CameraState {
    std::string name;
    float distance = 3.5f;    // m behind the pivot
    float height = 1.5f;      // m from the target's feet up to the pivot
    float right = 0.3f;       // m to the right of the pivot
    float fieldOfView = 60;   // degrees
    float minPitch = -60;     // degrees, looking up
    float maxPitch = 70;      // degrees, looking down
    float followHeading = 0;  // degrees/s at which the view turns after where the target goes; 0 never
    float smoothTime = 0.4f;  // s of the ease into this state
};

/// On the object of a `Camera`.
class ThirdPersonCamera : public Component {
public:
    std::vector<CameraState> states{CameraState{.name = "Default"}};
    std::string horizontalLookAxis = "Mouse X";
    std::string verticalLookAxis = "Mouse Y";
    float startPitch = 10;            // degrees down on taking a target
    float yawSpeed = 3;               // degrees per unit of the horizontal look axis
    float pitchSpeed = 2;             // degrees per unit of the vertical look axis; up on the axis looks up
    float followTime = 0.08f;         // s by which the pivot trails the target
    float followReferenceSpeed = 10;  // m/s at which the heading follow is at its full rate
    float collisionRadius = 0.25f;    // m kept between the lens and walls
    LayerMask obstructionLayers = everyLayer;
    /// Layers whose triggers the lens keeps out of as well, such as leaves that stop nothing but the view.
    LayerMask screenLayers = 0;

    Ref<Object> Target() const { return target; }
    /// Follows it from now on, placed behind it.
    void SetMainTarget(Object& newTarget);
    /// An unknown name keeps the state as it is.
    void ChangeState(const std::string& name, bool smooth = true);
    const std::string& StateName() const { return current.name; }
    float Yaw() const { return yaw; }
    float Pitch() const { return pitch; }
    void SetYawPitch(float newYaw, float newPitch);
    /// Jumps to where it should be, without easing.
    void Snap() { placed = false; }

protected:
    void Enabled() override;

private:
    void LateTick() override;

    const CameraState* Find(const std::string& name) const;
    void Blend(float seconds);

    Ref<Object> target;
    CameraState current;  ///< as eased, towards `wanted`
    CameraState wanted;
    float yaw = 0, pitch = 10;
    Vec3 pivot, lastTarget;
    float clearDistance = 0;
    bool placed = false;
};

}  // namespace kestrun::flyer

namespace kestrun::com::zarkel::games {

class zvThirdPersonCamera : public flyer::ThirdPersonCamera {
public:
    /// The first of its kind in the scene, kept from then on while it lasts.
    static Ref<zvThirdPersonCamera> Instance();

private:
    static inline Static<Ref<zvThirdPersonCamera>> instance;
};

}  // namespace kestrun::com::zarkel::games
