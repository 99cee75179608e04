/// What a collider hears of another: a trigger entered or left, or a touch.
#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace kestrun {

class Collider;
class Object;
class Rigidbody;

/// Seen from the side that receives it. The references stay good for the call; keep a `Ref` for longer.
struct Contact {
    Ref<Object> other;       ///< the other collider's object
    Ref<Collider> collider;  ///< the other collider
    Ref<Rigidbody> body;     ///< the other collider's body; empty for a static one
    Vec3 point;              ///< where they meet; for a trigger, somewhere in the overlap
    Vec3 normal;             ///< unit; points away from the other collider, towards this side
    /// The other side's velocity less this side's, at the point and from before the step that brought the touch, in
    /// m/s. Crashes are judged by it, since the step has already stopped the bodies.
    Vec3 relativeVelocity;
};

}  // namespace kestrun
