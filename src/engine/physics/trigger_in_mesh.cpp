#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/collider.h"
#include "engine/physics/detail/physics_world.h"

namespace kestrun::detail {
namespace {

/// Finds one triangle of a mesh that a convex shape overlaps, in the mesh's own space, and then looks no further.
struct FirstOverlap : btTriangleCallback {
    const btConvexShape* convex = nullptr;
    btTransform convexPose;
    btScalar meshMargin = 0;
    bool found = false;
    btVector3 point;

    void processTriangle(btVector3* corners, int, int) override {
        if (found) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(meshMargin);
        btGjkEpaSolver2::sResults results;
        const btVector3 guess = (corners[0] + corners[1] + corners[2]) / 3 - convexPose.getOrigin();
        // The distance is between the shapes without their margins, which the contacts count as part of them.
        if (btGjkEpaSolver2::Distance(convex, convexPose, &triangle, btTransform::getIdentity(), guess, results)) {
            if (results.distance > convex->getMargin() + meshMargin) return;
            point = results.witnesses[1];
        } else if (results.status == btGjkEpaSolver2::sResults::Penetrating) {
            // Where the trigger's middle lies over the triangle's plane, which is near the overlap however large
            // the triangle is.
            const btVector3 across = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
            const btVector3 middle = convexPose.getOrigin();
            if (across.length2() > SIMD_EPSILON) {
                const btVector3 normal = across.normalized();
                point = middle - normal * normal.dot(middle - corners[0]);
            } else {
                point = (corners[0] + corners[1] + corners[2]) / 3;
            }
        } else {
            return;
        }
        found = true;
    }
};

}  // namespace

bool PhysicsWorld::NoteTriggerInMesh(const btCollisionObject& a, const btCollisionObject& b) {
    const bool triggerIsA = !a.hasContactResponse();
    const btCollisionObject& trigger = triggerIsA ? a : b;
    const btCollisionObject& solid = triggerIsA ? b : a;
    // A trigger that rides a body is always awake, so what it overlaps is found anew at every step.
    if (!trigger.isKinematicObject() || !trigger.getCollisionShape()->isConvex()) return false;
    if (!solid.isStaticObject() || solid.isKinematicObject() || solid.getUserIndex() != standaloneItem) return false;
    if (solid.getCollisionShape()->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return false;
    Collider* triggerCollider = ColliderOf(&trigger, -1);
    Collider* solidCollider = ColliderOf(&solid, -1);
    if (!triggerCollider || !solidCollider || !Meets(*triggerCollider, *solidCollider)) return true;

    const auto& mesh = static_cast<const btBvhTriangleMeshShape&>(*solid.getCollisionShape());
    FirstOverlap overlap;
    overlap.convex = static_cast<const btConvexShape*>(trigger.getCollisionShape());
    overlap.convexPose = solid.getWorldTransform().inverseTimes(trigger.getWorldTransform());
    overlap.meshMargin = mesh.getMargin();
    btVector3 low, high;
    overlap.convex->getAabb(overlap.convexPose, low, high);
    const btVector3 margin(overlap.meshMargin, overlap.meshMargin, overlap.meshMargin);
    mesh.processAllTriangles(&overlap, low - margin, high + margin);
    if (overlap.found) {
        contacts.NoteOverlap(*triggerCollider, *solidCollider, FromBullet(solid.getWorldTransform() * overlap.point));
    }
    return true;
}

}  // namespace kestrun::detail
