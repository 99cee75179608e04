/// The third-person camera: it follows the character and orbits about a pivot above it by the look axes, pulls in so
/// that it never enters a wall, shakes on request, and eases its field of view for zooming. Its damping gives the
/// same lag at any frame rate.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun::walker {

/// On the object of a `Camera`.
class CameraController : public Component {
public:
    /// Followed; its locomotion takes this camera as its look source. Its own colliders never stop the view, whatever
    /// layer they share with the walls.
    Ref<Object> character;
    Vec3 anchorOffset{0, 1.6f, 0};         // m from the character's feet to the pivot, in the view's level frame
    Vec3 viewOffset{0.45f, 0.15f, -3.2f};  // m right, up and ahead of the pivot, in the view's frame
    float yawSpeed = 3;                    // degrees per unit of the horizontal look axis
    float pitchSpeed = 2;                  // degrees per unit of the vertical look axis; up on the axis looks up
    float minPitch = -40;                  // degrees, looking up
    float maxPitch = 70;                   // degrees, looking down
    float followTime = 0.06f;              // s by which the pivot trails the character
    float collisionRadius = 0.2f;          // m kept between the lens and walls
    float returnTime = 0.35f;              // s in which it eases back out once a wall is gone
    LayerMask obstructionLayers = everyLayer;
    /// Layers whose triggers the lens keeps out of as well, such as leaves that stop nothing but the view.
    LayerMask screenLayers = 0;
    std::string horizontalLookAxis = "Mouse X";
    std::string verticalLookAxis = "Mouse Y";

    float fieldOfView = 60;            // degrees
    float zoomFieldOfView = 40;        // degrees while aiming
    float fieldOfViewDamping = 0.25f;  // s of the ease between fields of view
    float sniperZoom = 20;             // degrees while aiming with a sniper rifle
    float recoilReturnTime = 0.1f;     // s in which a gun's kick eases back to the aim, as a time constant
    bool isSniperActive = true;        ///< a sniper rifle is the active weapon

    /// The zoom input: aiming holds it.
    void SetZoom(bool zoom, bool immediate = false);
    /// A shake of the view by up to `amplitude` degrees that fades over `duration` s, `frequency` times a second. A
    /// stronger one replaces a weaker; the lens stays where it is, so a shake never takes it into a wall.
    void Shake(float amplitude = 1.5f, float duration = 0.4f, float frequency = 18);
    /// Kicks the view up, as a gun's recoil does; it settles back to where the player aims over
    /// `recoilReturnTime`, so that a held trigger does not climb off the target.
    void Kick(float degrees);
    /// Degrees that recoil holds the view above the aim just now.
    float KickNow() const;

    float Yaw() const { return yaw; }
    float Pitch() const { return pitch; }
    void SetYawPitch(float newYaw, float newPitch);
    /// Jumps to where it should be, without easing: after the character was placed.
    void Snap();
    /// Where it turns about, as of the latest frame.
    Vec3 Pivot() const { return pivot; }

protected:
    void Enabled() override;

private:
    void LateTick() override;

    Vec3 PivotTarget() const;
    float TargetFieldOfView() const;
    void EaseFieldOfView(float seconds);
    /// Degrees of pitch and yaw.
    Vec2 ShakeOffset() const;
    /// How far out it may go before it meets a wall, in m.
    float ClearDistance(Vec3 from, Vec3 direction, float wanted) const;

    float yaw = 0, pitch = 10;
    Vec3 pivot;
    Vec3 lastTarget;
    float distance = 0;  ///< m from the pivot, as eased
    bool placed = false;
    bool zoomed = false;
    float fovFrom = 60, fovTo = 60, fovElapsed = 0;
    float shakeAmplitude = 0, shakeDuration = 0, shakeFrequency = 0, shakeStart = 0;
    float kick = 0, kickTime = 0;  ///< degrees up as of the latest kick, and its s of game time
};

}  // namespace kestrun::walker
