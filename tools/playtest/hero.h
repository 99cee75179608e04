/// The hero as a script sees it: its mode, the body or vehicle that it moves now, what the hero's probes read, and
/// `place`, the one cheat.
#pragma once

#include <optional>
#include <string>

#include "engine/math/bounds.h"
#include "engine/scene/object.h"

namespace playtest {

/// "foot", "water", "flight", "car", "tank", "bike" or "air"; empty while there is no hero.
std::string HeroMode();
/// Empty while there is no hero.
kestrun::Ref<kestrun::Object> HeroBody();
/// The probes `x`, `y`, `z`, `speed`, `height`, `health` and `hidden`; none for another name.
std::optional<double> HeroProbe(const std::string& name);
bool IsHeroProbe(const std::string& name);

/// m from the body's feet down to what lies beneath it, leaving out its own colliders.
float HeightAboveGround(const kestrun::Object& body);
/// Where a whole object lies, by its colliders and meshes; empty for a bare marker.
kestrun::Bounds BoundsOf(kestrun::Object& object);

/// Puts the hero's body at a point, facing that way, at rest, with its view behind it.
void PlaceHero(kestrun::Vec3 position, float yaw);
/// Next to the object and facing it: on the side nearer the hero; at a bare marker, on it and facing its way.
void PlaceHeroBy(kestrun::Object& object);

}  // namespace playtest
