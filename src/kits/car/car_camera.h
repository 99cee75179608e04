/// The camera behind a vehicle: it trails it from above, swings round behind its heading, can be turned with the
/// look axes (and springs back), pulls in before walls and leaves, and widens its view with speed.
#pragma once

#include <string>

#include "engine/math/bounds.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun {
class Camera;
}

namespace kestrun::car {

/// On the object of a `Camera`.
class CarCamera : public Component {
public:
    Ref<Object> target;
    float distance = 6.5f;  // m behind
    float height = 2.4f;    // m above the target's origin
    float defaultDistance = 6.5f;
    float defaultHeight = 2.4f;
    float lookHeight = 1.1f;  // m above the target's origin that it looks at
    float followRate = 5;     // 1/s: how fast it swings behind the heading
    float lookSpeed = 3;      // degrees per unit of the horizontal look axis
    float springBack = 1.5f;  // s after the last look before it swings back
    /// Swings back behind the vehicle by itself.
    bool autoFocus = true;
    float restFieldOfView = 60;  // degrees
    float fastFieldOfView = 72;  // degrees at `fastSpeed`
    float fastSpeed = 35;        // m/s
    float wallMargin = 0.3f;     // m kept from walls
    LayerMask obstructionLayers = everyLayer;
    /// Layers whose triggers it keeps out of as well, such as leaves that stop nothing but the view.
    LayerMask screenLayers = 0;
    std::string lookAxis = "Mouse X";

    /// Follows a new target from where it should be, without easing.
    void SetTarget(Ref<Object> followed);
    void Snap();

protected:
    void Created() override;

private:
    void LateTick() override;

    Vec3 Pivot() const;
    Vec3 Place(Vec3 pivot) const;
    /// m that the camera can go from `from` along `way`, up to `reach`, keeping off what is not the vehicle.
    float Room(Vec3 from, Vec3 way, float reach) const;
    /// What the vehicle's drawn parts fill, as a box along the world's axes.
    Bounds Body() const;

    Ref<Camera> view;
    float yaw = 0;        // degrees
    float lookYaw = 0;    // degrees the player turned it by
    float sinceLook = 0;  // s
    Vec3 lastTarget;
};

}  // namespace kestrun::car
