/// What colliders and bodies keep of themselves in the Bullet world.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/bullet.h"

namespace kestrun {

class Collider;
class Rigidbody;

namespace detail {

/// How a Bullet object names what it stands for, in its user index.
enum ItemKind : int { standaloneItem = 1, bodyItem = 2 };

struct Shape {
    std::unique_ptr<btCollisionShape> shape;
    btTransform offset = btTransform::getIdentity();  ///< from the object's frame
    /// A mesh's triangles, scaled, which its shape refers to.
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
};

struct ColliderState {
    std::unique_ptr<Shape> shape;
    btVector3 shapeScale{0, 0, 0};  ///< the world scale that `shape` was made for
    bool reshape = true;
    /// Set while it stands alone in the world: static, a trigger, or one that moves itself.
    std::unique_ptr<btCollisionObject> object;
    /// The body it belongs to, while it stands in the world as a part of that body or rides on it as a trigger.
    Rigidbody* body = nullptr;
    btTransform offset = btTransform::getIdentity();  ///< from the body's frame
    bool inWorld = false;
    bool asTrigger = false;
    bool queued = false;
    bool onlyMoved = false;  ///< queued for nothing but a change of its object's pose
};

struct BodyState {
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> solids;  ///< the compound's children, in its order
    /// The body's shape is its one solid's own, which spares the world the compound's work.
    bool direct = false;
    float sweepBeyond = 0;   ///< m of motion in one step beyond which the body is swept for tunnelling and triggers
    float sweepRadius = 0;   ///< m, of the sphere swept
    float placedBeyond = 0;  ///< m of a kinematic body's jump in one step beyond which it was put there, not moved
    std::vector<Collider*> triggers;                    ///< triggers that ride on the body as objects of their own
    btTransform previous = btTransform::getIdentity();  ///< before the latest step, to draw and sweep from
    btVector3 linearBefore{0, 0, 0};
    btVector3 angularBefore{0, 0, 0};
    bool inWorld = false;
    bool queued = false;
    bool rebuild = true;        ///< its colliders or mass changed
    bool teleport = false;      ///< its object was put somewhere
    bool writing = false;       ///< the world is writing its pose to its object
    bool drawnBetween = false;  ///< its object carries an interpolated pose
};

}  // namespace detail
}  // namespace kestrun
