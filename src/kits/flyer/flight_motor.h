/// The flight add-on's layer over the kit's motor: flight can ignore or soften hits, owns the capsule while it flies,
/// a hard landing's touch-down carries no fall, and the character turns at once to where it is sent. A character
/// without a flight controller behaves as the plain kit's.
#pragma once

#include "kits/flyer/third_person_motor.h"

namespace kestrun::com::zarkel::games {

class zvFreeFlying;

class zvThirdPersonMotor : public flyer::ThirdPersonMotor {
public:
    /// Found on the same object when it starts; may be absent.
    Ref<zvFreeFlying> zisFreeFlying;

    bool IsFreeFlyingAvailable() const;
    bool IsFreeFlyingOnAction() const;
    bool IsFreeFlyingOnLanding() const;

    // Gates on hits while flying: each is false unless the character flies.
    virtual bool IgnoreDamageFreeFlying();
    virtual bool IgnoreDamageActiveRagdollFreeFlying();
    virtual bool IgnoreDamageFreeFlyingEscape();
    virtual bool IgnoreDamageActiveRagdollFreeFlyingEscape();
    virtual bool IgnoreDamageFreeFlyingSprintRoll();
    virtual bool IgnoreDamageActiveRagdollFreeFlyingSprintRoll();
    /// Whether the character may stand up from a crouch: at once when `check` is off, else when nothing is over it.
    virtual bool CanExitCrouch(bool check);

    void TakeDamage(const flyer::Damage& damage) override;

protected:
    void Started() override;
    void AirControl() override;
    void CheckGround() override;
    void CheckGroundDistance() override;
    void ControlCapsuleHeight() override;
    /// Sets the heading at once, keeping pitch and bank; `speed` is not used.
    void RotateToDirection(Vec3 direction, float speed) override;

private:
    bool IgnoresHit();
    bool IgnoresRagdoll();
};

}  // namespace kestrun::com::zarkel::games
