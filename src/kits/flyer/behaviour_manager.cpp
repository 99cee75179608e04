/*
 * Decides which behaviours run in each physics step. A behaviour subscribes as it is created and
 * gets a code, by which it can become the current one or hold the temporary lock. While the
 * override list has entries, they run in place of the current behaviour. The axes are sampled per
 * frame, apart from the physics step that runs the behaviours.
 */
#include "kits/flyer/behaviour_manager.h"

#include <algorithm>

#include "engine/input/controls.h"
#include "engine/scene/scenes.h"

namespace kestrun::flyer {

void GenericBehaviour::Created() {
    behaviourManager = Self().Get<BehaviourManager>();
    // Without a manager on the same object it stays unsubscribed and gets no code here.
    if (behaviourManager) behaviourManager->SubscribeBehaviour(*this);
}

void BehaviourManager::Created() {
    rigidbody = Self().Get<Rigidbody>();
    if (!rigidbody) rigidbody = Self().Add<Rigidbody>();
    // A camera assigned beforehand is kept; the scene is searched only when there is none.
    if (!camScript) camScript = Scenes::FindComponent<OrbitCamera>();
}

bool BehaviourManager::IsSprinting() const { return IsMoving() && Controls::ButtonHeld(sprintButton); }

void BehaviourManager::SubscribeBehaviour(GenericBehaviour& behaviour) {
    // Codes come from a running counter, so they follow the order of subscribing and none is given
    // twice.
    behaviour.behaviourCode = nextCode++;
    behaviours.push_back(behaviour);
}

void BehaviourManager::RegisterBehaviour(int code) {
    // The first to register wins. A later one is ignored until the current one unregisters, so to
    // switch, unregister first.
    if (currentBehaviour == noBehaviour) currentBehaviour = code;
}

void BehaviourManager::UnregisterBehaviour(int code) {
    if (currentBehaviour == code) currentBehaviour = noBehaviour;
}

bool BehaviourManager::OverrideWithBehaviour(GenericBehaviour& behaviour) {
    // Refusing a second entry keeps a behaviour from running twice in one step.
    if (IsOverriding(&behaviour)) return false;
    // The current behaviour is told once, when the first override arrives; further overrides join
    // a list that already displaces it.
    if (overridingBehaviours.empty()) {
        if (GenericBehaviour* current = Find(currentBehaviour)) current->OnOverride();
    }
    overridingBehaviours.push_back(behaviour);
    return true;
}

bool BehaviourManager::IsOverriding(const GenericBehaviour* behaviour) const {
    // Null asks whether anything overrides at all.
    if (!behaviour) return !overridingBehaviours.empty();
    return std::any_of(overridingBehaviours.begin(), overridingBehaviours.end(),
                       [behaviour](const Ref<GenericBehaviour>& each) { return each.Get() == behaviour; });
}

void BehaviourManager::LockTempBehaviour(int code) {
    // Taken only when free, and released only with the holder's own code, so another behaviour
    // cannot undo it.
    if (behaviourLocked == noBehaviour) behaviourLocked = code;
}

void BehaviourManager::UnlockTempBehaviour(int code) {
    if (behaviourLocked == code) behaviourLocked = noBehaviour;
}

GenericBehaviour* BehaviourManager::Find(int code) const {
    for (const Ref<GenericBehaviour>& each : behaviours) {
        // Empty references are passed over, so a code can outlast its behaviour; callers must
        // expect null.
        if (each && each->BehaviourCode() == code) return each.Get();
    }
    return nullptr;
}

void BehaviourManager::Tick() {
    h = Controls::Axis(horizontalAxis);
    v = Controls::Axis(verticalAxis);
}

void BehaviourManager::PhysicsTick() {
    // Any entry holds back the current behaviour, even when none of the overriding ones is
    // running.
    if (!overridingBehaviours.empty()) {
        for (const Ref<GenericBehaviour>& each : overridingBehaviours) {
            if (each && each->IsRunning()) each->LocalFixedUpdate();
        }
        return;
    }
    GenericBehaviour* current = Find(currentBehaviour);
    if (current && current->IsRunning()) current->LocalFixedUpdate();
}

}  // namespace kestrun::flyer
