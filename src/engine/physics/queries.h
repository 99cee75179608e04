/// Questions put to the physics world: rays, sweeps and overlaps. They see what was moved, shown or hidden earlier in
/// the same frame. Casts ignore a collider they start inside; overlaps find it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"

namespace kestrun {

class Object;
class Rigidbody;

enum class Triggers { Ignore, Include };

struct RaycastHit {
    Vec3 point;
    Vec3 normal;     ///< unit, facing the cast
    float distance;  ///< m along the cast; for a sphere, how far its centre went
    Ref<Collider> collider;
    Ref<Rigidbody> body;  ///< empty for a static collider
    Ref<Object> object;
};

/// `direction` need not be unit length; one of no length finds nothing.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = everyLayer,
                                  Triggers triggers = Triggers::Ignore);
/// Nearest first, one hit for each collider.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = everyLayer,
                                   Triggers triggers = Triggers::Ignore);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = everyLayer,
                                   Triggers triggers = Triggers::Ignore);
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     LayerMask layers = everyLayer, Triggers triggers = Triggers::Ignore);

/// What stops a camera's view: solid colliders on `solid`, and on `screens` triggers as well, which stand for what
/// only the eye minds, such as a tree's leaves.
struct ViewStops {
    LayerMask solid = everyLayer;
    LayerMask screens = 0;
};

/// The nearest thing that stops a view along a sphere's sweep, or along a ray when `radius` is 0, passing by what lies
/// within `own`, such as the vehicle that the view follows.
std::optional<RaycastHit> ViewCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, ViewStops stops,
                                   const Object* own = nullptr);

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = everyLayer,
                                         Triggers triggers = Triggers::Ignore);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {}, LayerMask layers = everyLayer,
                                      Triggers triggers = Triggers::Ignore);

}  // namespace kestrun
