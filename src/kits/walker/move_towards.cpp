/*
 * Steers the character to a pose, and hands over to a following ability once it has arrived.
 * MoveTo sets the target that CanStart requires; the updates watch progress and ModifyMotion
 * supplies direction and heading. Being blocked counts as arriving, while running out of time does
 * not, so then nothing follows.
 */
#include "kits/walker/move_towards.h"

#include "engine/time/time.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::walker {

MoveTowards::MoveTowards() { animatorIndex = abilityIndex::moveTowards; }

bool MoveTowards::MoveTo(const Pose& where, Ability* then) {
    target = where;
    next = then ? Ref<Ability>(*then) : Ref<Ability>();
    hasTarget = true;
    arrived = false;
    closest = FlatDistance(Character().Position(), where.position);
    closestAt = Time::Now();
    // When already walking, the new target simply replaces the old one, and the timeout still
    // counts from the first start.
    if (IsActive()) return true;
    const bool started = Locomotion().TryStartAbility(*this);
    if (!started) hasTarget = false;
    return started;
}

void MoveTowards::Update() {
    const Object& character = Character();
    const float distance = FlatDistance(character.Position(), target.position);
    // Small jitter is no progress: with a closest of 2 m, only less than 1.95 m restarts the
    // blocked clock.
    if (distance < closest - progressStep) {
        closest = distance;
        closestAt = Time::Now();
    }
    const bool there = distance <= arriveDistance;
    const float heading = EulerAngles(target.rotation).y;
    const bool blocked = !there && Time::Now() - closestAt > blockedTime;
    arrived = blocked || (there && std::abs(DeltaAngle(character.Yaw(), heading)) <= arriveAngle);
    if (arrived || Time::Now() - StartTime() > timeout) Locomotion().TryStopAbility(*this);
}

void MoveTowards::ModifyMotion(Motion& motion) {
    const Vec3 offset = Flat(target.position - Character().Position());
    if (Length(offset) > arriveDistance) {
        // Slows over the last metre, so that it does not overshoot.
        motion.direction = Normalized(offset) * speed * Clamp(Length(offset), 0.3f, 1.f);
    } else {
        motion.direction = {};
        motion.faceYaw = EulerAngles(target.rotation).y;
    }
}

void MoveTowards::Stopped(bool /*forced*/) {
    hasTarget = false;
    // The follower is cleared before it starts, so it can't be started twice. The character is
    // first set exactly on the point, keeping its own height.
    if (!arrived || !next) return;
    Ability& then = *next;
    next = {};
    Character().SetPosition(WithY(target.position, Character().Position().y));
    Locomotion().TryStartAbility(then);
}

bool MoveTowards::StopsOnStart(const Ability& other) const { return other.Strafes(); }

}  // namespace kestrun::walker
