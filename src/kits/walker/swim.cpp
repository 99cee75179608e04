/*
 * Tracks the water volume the character is in and turns the depth of its feet into a vertical
 * speed that holds it at the floating depth. Triggers or outside callers set the volume, which
 * lets the ability start; losing it, or reaching ground in shallow water, goes through
 * `ExitedWater` to stop it.
 */
#include "kits/walker/swim.h"

#include "engine/physics/contact.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/movement_abilities.h"

namespace kestrun::walker {

Swim::Swim() {
    startType = StartType::Automatic;
    animatorIndex = abilityIndex::swim;
    priority = 10;
}

void Swim::EnterWater(Collider& volume) { water = volume; }

void Swim::ExitWater() {
    water = {};
    if (IsActive()) ExitedWater();
}

float Swim::Depth() const {
    if (!water) return -1;
    // The surface is the top of the volume's bounds: at 5 m with the feet at 3.8 m the depth is
    // 1.2 m.
    return water->WorldBounds().max.y - Character().Position().y;
}

bool Swim::CanStart() { return water && Depth() >= startDepth; }

void Swim::Update() {
    // `EnterWater` only holds a reference, so the volume may vanish without a trigger exit.
    if (!water) return ExitedWater();
    CharacterLocomotion& locomotion = Locomotion();
    // Feet on ground in shallow water: the character walks out.
    if (Depth() < exitDepth && locomotion.Mover().GroundDistance(floatDepth) < locomotion.Mover().groundReach) {
        return ExitedWater();
    }
    const float error = Depth() - floatDepth;
    // The speed shrinks near the floating depth: 0.2 m too deep rises at 0.8 m/s, while 1 m too
    // deep would give 4 and is held to 1.5.
    locomotion.SetVerticalSpeed(Clamp(error * 4, -riseSpeed, riseSpeed));
}

void Swim::ModifyMotion(Motion& motion) {
    motion.speed = swimSpeed * Locomotion().speedScale;
    // Gravity would pull against the vertical speed that `Update` sets.
    motion.gravityScale = 0;
    motion.sticksToGround = false;
}

void Swim::ExitedWater() { Locomotion().TryStopAbility(*this); }

// Without this the last rising or sinking speed would outlast the swim.
void Swim::Stopped(bool /*forced*/) { Locomotion().SetVerticalSpeed(0); }

bool Swim::BlocksStart(const Ability& other) const {
    return dynamic_cast<const SpeedChange*>(&other) || dynamic_cast<const Jump*>(&other) ||
           dynamic_cast<const Fall*>(&other) || other.Strafes();
}

bool Swim::StopsOnStart(const Ability& other) const {
    return dynamic_cast<const SpeedChange*>(&other) || dynamic_cast<const Jump*>(&other) ||
           dynamic_cast<const Fall*>(&other) || other.Strafes();
}

void Swim::TriggerEntered(const Contact& contact) {
    if (contact.other->Layer() == waterLayer && contact.collider) EnterWater(*contact.collider);
}

void Swim::TriggerExited(const Contact& contact) {
    // Leaving a volume that a later one has replaced does not end the swim.
    if (water && contact.collider == water) ExitWater();
}

}  // namespace kestrun::walker
