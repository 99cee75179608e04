/// The base of the shapes that bodies, triggers and queries meet.
#pragma once

#include <memory>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace kestrun {

class Rigidbody;

namespace detail {
class ContactBook;
class PhysicsWorld;
struct ColliderState;
struct Shape;
}  // namespace detail

/// A collider belongs to the nearest `Rigidbody` on its object or above it, and moves with it; with none it is static.
/// It stands in the world while it runs, on its object's layer, sized by its object's scale. A body's colliders share
/// the body's layer in the world; queries see each collider's own.
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger is passed through, and hears what enters and leaves it.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on);

    /// Where the shape's middle lies in the object's own frame, in its units.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 offset);

    /// Empty while static, or while out of the world.
    Ref<Rigidbody> Body() const;
    /// Whether it stands in the world now, as of the latest step or query.
    bool IsInWorld() const;
    /// The world box around it; empty while it is out of the world.
    Bounds WorldBounds() const;

protected:
    Collider();

    /// For a size or centre that changed. A size that is not positive and finite is a fault, and keeps the old one.
    void Reshape();
    /// True if `size` may be used, else reports a fault naming `what`.
    bool Accepts(float size, const char* what) const;

    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
    void ObjectChanged(ObjectChange change) override;

private:
    friend class detail::ContactBook;
    friend class detail::PhysicsWorld;
    friend class CapsuleMover;

    /// The shape at that world scale, about the centre; null, after a fault, when it would have no volume.
    virtual std::unique_ptr<detail::Shape> MakeShape(Vec3 scale) const = 0;
    /// A collider that moves itself stands alone in the world as a kinematic object, whatever bodies lie above it.
    virtual bool MovesItself() const { return false; }

    std::unique_ptr<detail::ColliderState> state;
    Vec3 center;
    bool trigger = false;
};

}  // namespace kestrun
