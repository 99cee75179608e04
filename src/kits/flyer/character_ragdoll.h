/// The kit character's ragdoll: the animator lets go, the limbs' bodies (if the model has them) and the character's
/// own body fall as physics takes them, and once all has come to rest the character gets up again.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/rigidbody.h"
#include "kits/flyer/third_person_controller.h"

namespace kestrun::flyer {

class CharacterRagdoll : public Component {
public:
    float settleSpeed = 0.5f;  // m/s under which the body counts as at rest
    float minimumTime = 1;     // s down before it may get up
    float getUpDelay = 1.1f;   // s of game time from rest to standing
    float tumbleTime = 0.35f;  // s in which the body tips over onto its back
    /// What tips over: the model under the character, whose capsule stays upright. None tips nothing.
    Ref<Object> model;
    /// The limbs' colliders touch nothing while the character stands, so that they cannot snag its capsule.
    bool disableColliders = false;
    /// Raised as it goes down, and once it stands again.
    Event<> onActivated;
    Event<> OnDamageEvent;

    bool IsActive() const { return active; }
    /// Refused while already down, or for a hit that does not ask for it.
    void ActivateRagdoll(std::optional<Damage> hit = std::nullopt);

protected:
    void Created() override;

private:
    void PhysicsTick() override;
    Routine GetUp();
    void SetLimbsFree(bool free);

    Ref<ThirdPersonController> motor;
    std::vector<Ref<Rigidbody>> limbs;
    Quat standing;  ///< the model's local rotation when it went down
    float downSince = 0;
    float keepDown = 0;  // s
    bool active = false;
    bool settling = false;
};

}  // namespace kestrun::flyer
