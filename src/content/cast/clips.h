/// Every clip that people play, on the shared skeleton. A clip's name is the state that plays it.
///
/// Locomotion clips play in place: a body moved at a cycle's stated speed keeps its planted feet still. Seated and
/// riding clips hold the hips at the body's origin, which goes where a seat's driver point is; all others stand the
/// feet on the body's origin.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace kestrun::content::cast {

// m/s of ground under a planted foot at each cycle's own pace.
inline constexpr float walkSpeed = 1.4f;
inline constexpr float runSpeed = 5.8f;
inline constexpr float sprintSpeed = 8.5f;
/// The clip event of a death clip once the body lies on the ground.
inline constexpr std::string_view fallenEvent = "Fallen";

struct Clips {
    ClipRef idle, walk, run, sprint, jump, fall, land, swim, roll;
    ClipRef aim, shoot, throwing, punch, hurt, hurtSide, deathBack, deathFront;
    ClipRef seated, steerLeft, steerRight, carEnter, carExit, riding, rideLeft, rideRight, jetRide;
    ClipRef hoverHandsOnWaist, hoverCrossArms, hoverWithWeapon, fly, flyFast, hardLanding;
    ClipRef beam, fireball, blast, fireBreath;
    /// The hero's moves of getting into each kind of vehicle and out of it, named as their states.
    std::vector<ClipRef> vehicleMoves;
};

/// Made once and shared by every engine.
const Clips& AllClips();
/// Each clip once, for going through them all.
std::vector<ClipRef> ClipList();
/// Whether a clip stands its feet on the ground, rather than on a seat, in the air or in water.
bool StandsOnGround(const AnimationClip& clip);

/// The pace, times the cycles' own, that keeps the feet still at `speed` m/s in the on-foot blend.
float StridePace(float speed);

}  // namespace kestrun::content::cast
