/// A simple orbit camera for bodies that a behaviour manager moves: it circles its target by the look axes, with a
/// pivot offset on the target and a camera offset from that pivot, both of which a behaviour may change for a while.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace kestrun::flyer {

/// On the object of a `Camera`.
class OrbitCamera : public Component {
public:
    Ref<Object> player;
    Vec3 pivotOffset{0, 1.7f, 0};     // m above the target's origin
    Vec3 camOffset{0, 0, -3};         // m from the pivot, in the view's frame
    float smooth = 10;                // per s at which the camera eases to where it should be
    float horizontalAimingSpeed = 6;  // degrees per unit of the horizontal look axis
    float verticalAimingSpeed = 6;    // degrees per unit of the vertical look axis
    float maxVerticalAngle = 30;      // degrees up
    float minVerticalAngle = -60;     // degrees down
    std::string horizontalLookAxis = "Mouse X";
    std::string verticalLookAxis = "Mouse Y";

    void ResetTargetOffsets();
    void SetMaxVerticalAngle(float degrees) { targetMaxVerticalAngle = degrees; }
    void ResetMaxVerticalAngle() { targetMaxVerticalAngle = maxVerticalAngle; }
    /// The view's turn without its pitch: what "ahead" means to the body it follows.
    Quat Heading() const;

protected:
    void Created() override;
    void Enabled() override;
    /// What to follow when none was given.
    virtual Ref<Object> DefaultTarget() { return {}; }

private:
    void LateTick() override;

    Vec3 basePivotOffset, baseCamOffset;
    Vec3 targetPivotOffset, targetCamOffset;
    Vec3 smoothPivotOffset, smoothCamOffset;
    float targetMaxVerticalAngle = 30;  // degrees
    float angleH = 0, angleV = 0;       // degrees
};

}  // namespace kestrun::flyer
