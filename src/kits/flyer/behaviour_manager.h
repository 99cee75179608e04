/// A behaviour manager for bodies moved by plain physics: its behaviours take turns, one current at a time, and with
/// none current the body is left to physics alone; a behaviour may override the current one or hold a temporary lock
/// against changes. It reads the move axes and the sprint button for them, and each physics step lets the current one
/// move the body.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "kits/flyer/orbit_camera.h"

namespace kestrun::flyer {

class BehaviourManager;

/// The base of the manager's behaviours. Each subscribes as it is created and gets a code of its own.
class GenericBehaviour : public Component {
public:
    BehaviourManager& Manager() const { return *behaviourManager; }
    int BehaviourCode() const { return behaviourCode; }
    /// Each physics step while this behaviour is current, or while it overrides.
    virtual void LocalFixedUpdate() {}
    /// Another behaviour has overridden this one.
    virtual void OnOverride() {}

protected:
    void Created() override;

    friend class BehaviourManager;
    Ref<BehaviourManager> behaviourManager;
    int behaviourCode = 0;
};

class BehaviourManager : public Component {
public:
    static constexpr int noBehaviour = 0;

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string sprintButton = "Sprint";
    float turnSmoothing = 0.06f;  // share of a turn made in each physics step
    /// Found in the scene when empty.
    Ref<OrbitCamera> camScript;

    float GetH() const { return h; }
    float GetV() const { return v; }
    bool IsMoving() const { return h != 0 || v != 0; }
    bool IsSprinting() const;
    Rigidbody& GetRigidBody() const { return *rigidbody; }

    void SubscribeBehaviour(GenericBehaviour& behaviour);
    /// Becomes current only when none is.
    void RegisterBehaviour(int code);
    /// Back to none, if it was current.
    void UnregisterBehaviour(int code);
    bool IsCurrentBehaviour(int code) const { return currentBehaviour == code; }

    /// False when it already overrides.
    bool OverrideWithBehaviour(GenericBehaviour& behaviour);
    /// Any behaviour overrides, or the given one does.
    bool IsOverriding(const GenericBehaviour* behaviour = nullptr) const;

    /// The code that holds the temporary lock, or `noBehaviour`.
    int GetTempLockStatus() const { return behaviourLocked; }
    void LockTempBehaviour(int code);
    void UnlockTempBehaviour(int code);

protected:
    void Created() override;

private:
    void Tick() override;
    void PhysicsTick() override;
    GenericBehaviour* Find(int code) const;

    Ref<Rigidbody> rigidbody;
    std::vector<Ref<GenericBehaviour>> behaviours;
    std::vector<Ref<GenericBehaviour>> overridingBehaviours;
    float h = 0, v = 0;
    int currentBehaviour = noBehaviour;
    int behaviourLocked = noBehaviour;
    int nextCode = 1;
};

}  // namespace kestrun::flyer
