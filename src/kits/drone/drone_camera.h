/// The camera of a flier: behind and above it at a set distance, height and downward angle, trailing it smoothly,
/// and turned with the look axes.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kestrun::drone {

class DroneCamera : public Component {
public:
    Ref<Object> target;
    float distance = 9;        // m behind
    float height = 4;          // m above
    float angle = 14;          // degrees it looks down
    Vec3 offset;               ///< m added to where it stands, in the target's level frame
    float followTime = 0.15f;  // s by which it trails
    float lookSpeed = 3;       // degrees per unit of the look axis
    std::string lookAxis = "Mouse X";

    void SetTarget(Ref<Object> followed);

private:
    void LateTick() override;

    Vec3 Wanted() const;

    float yaw = 0;  // degrees
    Vec3 velocity;
};

}  // namespace kestrun::drone
