/// Bullet's dynamics world, made to pass over what stays still. Bullet walks every object it holds several times a
/// step, to update boxes, note kinematic motion and build islands; in a city nearly all of them are static shapes
/// that none of these passes changes. This world keeps a list of the others and walks that alone.
#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "engine/physics/detail/bullet.h"

namespace kestrun::detail {

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration);

    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void removeRigidBody(btRigidBody* body) override;

    void updateAabbs() override;
    /// Leaves the box of a moving object that was just put somewhere to the next step, which updates it anyway. An
    /// object that stays still, or sleeps, has its box updated at once.
    void UpdateAabbSoon(btCollisionObject& object);
    /// Brings every box left for the step up to date now, as a query needs.
    void UpdateOwedAabbs();

    /// What is not static, or is kinematic: the objects that a step can move or wake.
    const std::vector<btCollisionObject*>& Moving() const { return moving; }

protected:
    void saveKinematicState(btScalar timeStep) override;

private:
    /// Builds islands from the moving objects alone; a static object keeps the tags it is given on arrival.
    class Islands final : public btSimulationIslandManager {
    public:
        explicit Islands(const DynamicsWorld& world) : world(world) {}
        void updateActivationState(btCollisionWorld* collisionWorld, btDispatcher* dispatcher) override;
        void storeIslandActivationState(btCollisionWorld* collisionWorld) override;

    private:
        const DynamicsWorld& world;
    };

    void Track(btCollisionObject& object);
    void Untrack(const btCollisionObject& object);

    Islands islands{*this};
    std::vector<btCollisionObject*> moving;
    std::vector<btCollisionObject*> owed;  ///< moving objects whose box waits for the step
};

}  // namespace kestrun::detail
