/// The checks that flight makes around a character's capsule: is something right ahead, where is the ground below,
/// and how much should a move ahead be held back by what it is about to meet.
#pragma once

#include <optional>

#include "engine/physics/capsule_mover.h"
#include "engine/physics/queries.h"

namespace kestrun::flyer {

/// The middle of the capsule, in the world.
Vec3 CapsuleMiddle(const CapsuleCollider& capsule);

/// What lies within `distance` m of the capsule's front along `direction`, found by a ball of half its radius.
std::optional<RaycastHit> ForwardRayCheck(const CapsuleCollider& capsule, Vec3 direction, float distance,
                                          LayerMask layers);

/// The height of the ground under the capsule, looked for from `startAbove` m over its foot down to `distance` m
/// below it, by a ball of `radiusShare` of its radius; none when nothing is there.
std::optional<float> GroundLevelCheck(const CapsuleCollider& capsule, float distance, LayerMask layers,
                                      float radiusShare, float startAbove);

/// The weight by which a move along `direction` is held back, from 0 (free) to 1 (blocked): it eases, at `smooth`
/// per s, towards how near the nearest obstacle within `lookAhead` m is.
float MoveStopWeight(const CapsuleCollider& capsule, Vec3 direction, LayerMask layers, float lookAhead, float smooth,
                     float weight, float seconds);

}  // namespace kestrun::flyer
