/// The simple shapes: box, sphere and capsule. Sizes are in the object's own units, so they follow its scale.
#pragma once

#include "engine/physics/collider.h"

namespace kestrun {

class BoxCollider : public Collider {
public:
    /// Full lengths along the object's axes, in m.
    Vec3 Size() const { return size; }
    void SetSize(Vec3 lengths);

private:
    std::unique_ptr<detail::Shape> MakeShape(Vec3 scale) const override;

    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float metres);

private:
    std::unique_ptr<detail::Shape> MakeShape(Vec3 scale) const override;

    float radius = 0.5f;  // m
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float Radius() const { return radius; }
    void SetRadius(float metres);
    /// End to end, caps included; never less than the diameter.
    float Height() const { return height; }
    void SetHeight(float metres);
    Axis Direction() const { return axis; }
    void SetDirection(Axis along);

private:
    std::unique_ptr<detail::Shape> MakeShape(Vec3 scale) const override;

    float radius = 0.5f;  // m
    float height = 2;     // m
    Axis axis = Axis::Y;
};

}  // namespace kestrun
