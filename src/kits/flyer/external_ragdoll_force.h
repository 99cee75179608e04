/// An add-on for a kit character with a ragdoll: a push that throws it, heavier or lighter for the throw, through
/// the kit's own hit, and gives it back its mass once it is up again.
#pragma once

#include "kits/flyer/character_ragdoll.h"

namespace kestrun::com::zarkel::games {

class zvExternalRagdollForce : public Component {
public:
    bool debugMode = false;  ///< logs each push

    bool IsOnAction() const { return isOnAction; }
    /// `direction` times `force` in m/s becomes the body's velocity, `mass` in kg its mass, until it stands again.
    void ApplyRagdollForce(const flyer::Damage& hit, float mass, Vec3 direction, float force);

protected:
    void Started() override;

private:
    void Tick() override;
    Routine StartUp();

    Ref<flyer::CharacterBody> rb;
    Ref<flyer::CharacterRagdoll> ragdoll;
    float oldMass = 0;  // kg
    bool isOnAction = false;
};

}  // namespace kestrun::com::zarkel::games
