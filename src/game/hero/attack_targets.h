/// What every attack of the hero shares: the tags each one kills, the health that a hit on a part reaches, and the
/// rule that an attack never harms the hero who makes it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/physics/queries.h"
#include "engine/scene/object.h"

namespace kestrun::walker {
class Health;
}

namespace kestrun::game {

using KillTags = std::span<const std::string_view>;

namespace killTags {
inline constexpr std::string_view beam[] = {"TrafficCar", "Pedestrain", "Enemy",
                                            "Police",     "Player",     "FemalePedestrain"};
inline constexpr std::string_view laser[] = {"TrafficCar", "Pedestrain", "Enemy", "Police"};
/// The area blast, the fire breath.
inline constexpr std::string_view area[] = {"TrafficCar", "Pedestrain", "Enemy", "Police", "FemalePedestrain"};
inline constexpr std::string_view spell[] = {"TrafficCar", "Pedestrain",       "Enemy",
                                             "Police",     "FemalePedestrain", "Player"};
inline constexpr std::string_view rocket[] = {"Enemy",      "Pedestrain", "FemalePedestrain",
                                              "TrafficCar", "Player",     "Police"};
/// What the tank's aim assist locks on to.
inline constexpr std::string_view tankTarget[] = {"TrafficCar", "Pedestrain", "FemalePedestrain", "Enemy"};
}  // namespace killTags

/// Whether the object bears one of the tags: its own, or where it has none, the nearest one above it.
bool HasKillTag(const Object& object, KillTags tags);

/// Any of the hero's bodies, what it drives, or a part of them.
bool IsHero(Object& object);

/// The health that a hit on `object` reaches: its own, else the nearest one above it. Empty for the hero.
Ref<walker::Health> StruckHealth(Object& object);

/// A struck health that a beam or a spell may pick: alive, not invincible and not already picked.
Ref<walker::Health> PickableHealth(Object& object);

/// Kills a health outright, as a power does: at `position`, with no force.
void Kill(walker::Health& health, Vec3 position, Object& attacker);

/// The first hit along the ray that is not the hero.
std::optional<RaycastHit> RaycastPastHero(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers);

/// Sends "ImmediateDeath" to the object of every collider within `radius` of `centre`, and up its parents, sparing
/// the hero.
void KillAround(Vec3 centre, float radius, LayerMask layers);

}  // namespace kestrun::game
