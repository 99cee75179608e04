/// The animator controllers of the cast, in the vocabulary the game speaks to them.
///
/// The hero on foot: floats "Speed" (m/s), "StridePace" (set it to `StridePace(speed)` so the feet keep still),
/// "SwimSpeed", "InputHorizontal", "InputVertical", "InputMagnitude", "GroundDistance"; bools "IsGrounded",
/// "IsSprinting", "IsCrouching", "IsSliding", "Aiming", "laser", "Die"; triggers "Jump", "Shoot",
/// "Throw", "Attack"; ints "Damage" (1 or 2 for a hurt pose), "roll", the walker's "AbilityIndex", which swims
/// while the swim leads, and its "ItemID", which holds a drawn gun up in the hands. Its layers, by index: 0 "Base", 1
/// "Aim", 2 "Actions", 3 "Hurt", and then whole-body poses faded in by weight: 4 "Seated", 5 "Riding", 6 "Vehicle"
/// (triggers "CarEnter", "CarExit", and the hero's moves of getting in and out, played by their names),
/// 7 "Hover", 8 "Fly", 9 "Fireball", 10 "Blast", 11 "FireBreath", 12 "HardLanding", 13 "Laser" (bool "laser")
/// and 14 "Roll" (int "roll").
///
/// People: int "AnimState" (0 idle, 1 walk, 2 run, 3 shoot) or bools "Walk", "run", "Shoot", or the float "Speed"
/// in m/s; floats "WalkAnimSpeed", "RunAnimSpeed", "ShootAnimSpeed" as paces (a walk of v m/s wants v / `walkSpeed`);
/// trigger "Attack"; layer 1 "Death" (bool "Die", the state "Falling Back Death", with the clip event "Fallen"), layer
/// 2 "CarExit" (trigger "ExitFromCar", with the clip events "OnCloseDoor" and "OnCarExit"), layer 3 "Seated", layer 4
/// "Hurt" (int "Damage"), layer 5 "Thug" (arms folded, faded in by weight); triggers "Driver" (sit at the wheel),
/// "Exit" (get out and walk), "GetOnBike" (ride, steered by the float "right").
///
/// A taxi passenger: triggers "Walk", "CarEnter", "CarExit".
///
/// The flying hero: ints "FlyingState" (0 none, 1 flying, 2 hard landing) and "IdleRandom" (0 hands on waist,
/// 1 arms crossed, 2 with a weapon), float "InputMagnitude", bools "IsSprinting" and "Fly"; a flight starts in the
/// state "Free Flying".
///
/// Drivers and riders: floats "InputHorizontal" (-1..1, the wheel) and "right" (-1..1, the handlebar); triggers
/// "CarEnter", "CarExit", "GetOnBike".
#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"

namespace kestrun::content::cast {

enum class Seat { Car, Bike, Jetpack };

std::shared_ptr<const AnimatorController> HeroOnFootController();
std::shared_ptr<const AnimatorController> PersonController();
/// A person's, starting seated: a driver sits again whenever the car that he is in is shown once more, and an animator
/// starts afresh when its object is shown.
std::shared_ptr<const AnimatorController> SeatedPersonController();
std::shared_ptr<const AnimatorController> PassengerController();
std::shared_ptr<const AnimatorController> HeroFlyingController();
std::shared_ptr<const AnimatorController> DriverController(Seat seat);
/// Plays one clip, as a power's body does; made once for each clip.
std::shared_ptr<const AnimatorController> SingleClipController(const ClipRef& clip);

/// The bones that an upper-body layer moves.
inline const std::vector<std::string> upperBody{"Hips/Spine"};

}  // namespace kestrun::content::cast
