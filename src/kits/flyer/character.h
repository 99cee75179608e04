/// The kit character between its health and its motor: the body it moves, the capsule's authored shape, the
/// animator, and the ragdoll that hits may ask for; and the flight add-on's layer over it, which can give the capsule
/// back its authored shape after flight or a fall has changed it.
#pragma once

#include "engine/animation/animator.h"
#include "kits/flyer/character_body.h"
#include "kits/flyer/character_health.h"

namespace kestrun::flyer {

/// A hit, as the kit passes it to a character.
struct Damage {
    float damageValue = 0;  // points
    Vec3 hitPosition;
    Vec3 force;  ///< m/s that a ragdoll takes
    Ref<Object> sender;
    bool activeRagdoll = false;  ///< asks for the ragdoll
    float senselessTime = 0;     // s the ragdoll stays down at least
};

class Character : public com::zarkel::games::zvHealthController {
public:
    bool isRagdolled = false;
    Ref<Animator> animator;
    Event<const Damage&> onActiveRagdoll;

    CharacterBody& Body() const { return *body; }
    CapsuleMover& Capsule() const { return body->Capsule(); }
    float DefaultHeight() const { return defaultHeight; }
    Vec3 DefaultCenter() const { return defaultCenter; }
    float DefaultRadius() const { return defaultRadius; }
    bool IsAnimatorTag(std::string_view tag) const { return animator && animator->HasTag(tag); }
    /// Takes the damage; a hit that asks for it, or kills, throws the character into its ragdoll.
    virtual void TakeDamage(const Damage& damage);

protected:
    void Created() override;

private:
    Ref<CharacterBody> body;
    float defaultHeight = 0, defaultRadius = 0;
    Vec3 defaultCenter;
};

}  // namespace kestrun::flyer

namespace kestrun::com::zarkel::games {

class zvCharacter : public flyer::Character {
public:
    /// The capsule's radius, height and centre as authored.
    void ResetCapsule();
};

}  // namespace kestrun::com::zarkel::games
