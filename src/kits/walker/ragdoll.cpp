/*
 * Hands the body over from the animator and the mover to physics, and back again when it stops.
 * The limbs are gathered once when the ability is attached, and all of them switch together with
 * the mover and the animator, so the two sides never drive the body at once.
 */
#include "kits/walker/ragdoll.h"

#include <algorithm>

#include "engine/time/time.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::walker {

Ragdoll::Ragdoll() { animatorIndex = abilityIndex::ragdoll; }

void Ragdoll::Attached() {
    for (const Ref<Rigidbody>& body : Character().GetAllInChildren<Rigidbody>()) limbs.push_back(body);
}

void Ragdoll::SetLimbsFree(bool free) {
    for (const Ref<Rigidbody>& limb : limbs) {
        if (limb) limb->SetKinematic(!free);
    }
    CharacterLocomotion& locomotion = Locomotion();
    locomotion.Mover().SetEnabled(!free);
    if (locomotion.animator) locomotion.animator->SetEnabled(!free);
}

void Ragdoll::Started() {
    // Read before the mover is switched off, so that the limbs go on with the speed the character
    // had.
    const Vec3 carried = Locomotion().Velocity();
    SetLimbsFree(true);
    AddVelocity(carried);
}

void Ragdoll::AddVelocity(Vec3 metresPerSecond) {
    for (const Ref<Rigidbody>& limb : limbs) {
        if (limb) limb->SetVelocity(limb->Velocity() + metresPerSecond);
    }
}

bool Ragdoll::IsSettled() const {
    // Limbs that are gone count as still, and so does a character without any.
    return std::ranges::all_of(
        limbs, [this](const Ref<Rigidbody>& limb) { return !limb || Length(limb->Velocity()) < settleSpeed; });
}

void Ragdoll::Update() {
    // The limbs may start out slow, so a minimum time has to pass before stillness means anything.
    if (stopWhenSettled && Time::Now() - StartTime() >= minimumTime && IsSettled()) Locomotion().TryStopAbility(*this);
}

void Ragdoll::ModifyMotion(Motion& motion) { motion.moves = false; }

void Ragdoll::Stopped(bool /*forced*/) {
    // The character stands up where its hips lie, facing the way it faced.
    Object& character = Character();
    const Ref<Object> hips = character.Find(hipsBone);
    // The hips are read before the limbs are bound again. Only their horizontal place is used, as
    // they lie at another height than the character's origin.
    const Vec3 standAt = hips ? WithY(hips->Position(), character.Position().y) : character.Position();
    const Quat facing = character.Rotation();
    SetLimbsFree(false);
    Locomotion().SetPositionAndRotation(standAt, facing);
}

bool Ragdoll::BlocksStart(const Ability& /*other*/) const { return true; }

bool Ragdoll::StopsOnStart(const Ability& other) const { return &other != this; }

}  // namespace kestrun::walker
