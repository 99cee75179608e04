/*
 * Each ability decides from the locomotion's ground state and vertical speed when it may start and
 * when it is over. A jump sets the upward speed once and ends at the top, where the automatic fall
 * can take over until the ground is met. The speed change only scales the motion it is handed.
 */
#include "kits/walker/movement_abilities.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::walker {
namespace {
constexpr float leaveTime = 0.2f;  // s after a start within which a jump that never left the ground ends
}  // namespace

Jump::Jump() {
    startType = StartType::ButtonDown;
    inputNames = {"Jump"};
    animatorIndex = abilityIndex::jump;
}

bool Jump::CanStart() {
    const CharacterLocomotion& locomotion = Locomotion();
    // Within the grace time just after take-off the character is still rising, and the test of
    // vertical speed is what refuses a second jump there.
    return !locomotion.MovingPlatform() && (locomotion.IsGrounded() || locomotion.TimeInAir() < groundGrace) &&
           locomotion.VerticalSpeed() <= 0;
}

void Jump::Started() {
    left = false;
    // From v² = 2gh: with gravity at 9.81 m/s², 1.2 m needs about 4.85 m/s.
    Locomotion().SetVerticalSpeed(std::sqrt(2 * -Physics::Gravity().y * height));
}

void Jump::Update() {
    const CharacterLocomotion& locomotion = Locomotion();
    // The first updates may still find the character grounded, which must not count as a landing.
    if (!locomotion.IsGrounded()) left = true;
    // At the top the fall takes over.
    const bool over =
        left ? locomotion.VerticalSpeed() <= 0 || locomotion.IsGrounded() : Time::Now() - StartTime() > leaveTime;
    if (over) Locomotion().TryStopAbility(*this);
}

Fall::Fall() {
    startType = StartType::Automatic;
    animatorIndex = abilityIndex::fall;
}

bool Fall::CanStart() {
    const CharacterLocomotion& locomotion = Locomotion();
    // A drop of 0.2 m, such as a step, starts no fall at the default height.
    return !locomotion.IsGrounded() && !locomotion.MovingPlatform() && locomotion.VerticalSpeed() < 0 &&
           locomotion.Mover().GroundDistance(minimumHeight * 2) > minimumHeight;
}

void Fall::Update() {
    const CharacterLocomotion& locomotion = Locomotion();
    if (locomotion.IsGrounded()) {
        Locomotion().TryStopAbility(*this);
    } else {
        // Kept from the last update in the air, since the speed on the ground no longer tells how
        // hard it landed.
        landingSpeed = -locomotion.VerticalSpeed();
    }
}

SpeedChange::SpeedChange() {
    startType = StartType::ButtonDown;
    stopType = StopType::ButtonUp;
    inputNames = {"Sprint"};
}

bool SpeedChange::CanStart() { return !requiresGround || Locomotion().IsGrounded(); }

void SpeedChange::ModifyMotion(Motion& motion) {
    motion.speed *= speedChangeMultiplier;
    // The limit is only ever lowered: 7 stays 7, and 15 becomes 10.
    motion.maxSpeed = std::min(motion.maxSpeed, maxSpeedChangeValue);
    motion.acceleration *= accelerationMultiplier;
}

}  // namespace kestrun::walker
