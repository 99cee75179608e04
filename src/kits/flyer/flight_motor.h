/// The kit's motor and input made flight-aware: flight can ignore or soften hits, owns the capsule while it flies, a
/// hard landing's touch-down carries no fall speed, and nothing unlocks the basic input in mid-flight. A character
/// without a flight controller behaves as the plain kit's.
#pragma once

#include "kits/flyer/free_flying.h"

namespace kestrun::com::zarkel::games {

class zvThirdPersonMotor : public flyer::ThirdPersonMotor {
public:
    /// Found on the same object when it starts; may be absent.
    Ref<zvFreeFlying> zisFreeFlying;

    bool IsFreeFlyingAvailable() const { return zisFreeFlying && zisFreeFlying->IsAvailable(); }
    bool IsFreeFlyingOnAction() const { return IsFreeFlyingAvailable() && zisFreeFlying->IsOnAction(); }
    bool IsFreeFlyingOnLanding() const {
        return IsFreeFlyingAvailable() && zisFreeFlying->FlyingState() == FreeFlyingState::HardLanding;
    }

    // Gates on hits while flying: each is false unless the character flies.
    virtual bool IgnoreDamageFreeFlying();
    virtual bool IgnoreDamageActiveRagdollFreeFlying();
    virtual bool IgnoreDamageFreeFlyingEscape();
    virtual bool IgnoreDamageActiveRagdollFreeFlyingEscape();
    virtual bool IgnoreDamageFreeFlyingSprintRoll();
    virtual bool IgnoreDamageActiveRagdollFreeFlyingSprintRoll();

    void TakeDamage(const flyer::Damage& damage) override;

protected:
    void Started() override;
    void CheckGround() override;
    void ControlCapsuleHeight() override;

private:
    bool IgnoresHit();
    bool IgnoresRagdoll();
};

class zvThirdPersonInput : public flyer::ThirdPersonInput {
public:
    /// Ignored while the character flies: only flight itself locks and unlocks it then.
    void SetLockBasicInput(bool lock) override;
};

}  // namespace kestrun::com::zarkel::games
