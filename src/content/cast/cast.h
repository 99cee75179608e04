/// The people of the game as templates by name: the two heroes with all their bodies, and the city's cast.
///
/// Hero n (0 or 1) is "Kestrun_" + n on foot, with the bodies "Kestrun_" + n + "CarDriver", "Flying",
/// "Superpower_1" (the area blast), "Superpower_2" (the fireball), "Superpower_3" (the fire breath), "JetDriver",
/// "Driver1" and "Driver2" (the two kinds of motorbike). The city's people are listed by `CastNames`.
#pragma once

#include <string>
#include <vector>

#include "content/cast/character.h"

namespace kestrun::content::cast {

/// The hero's three skins are its look's; a skin switcher lays them on its `SkinMaterial`.
const Look& HeroLook(int hero);
inline constexpr int heroCount = 2;
/// The suffixes of a hero's bodies, after its on-foot name.
const std::vector<std::string>& HeroBodies();

/// Pedestrians, police, gang members, the villain, drivers, riders and passengers.
const std::vector<std::string>& CastNames();

void RegisterCast();

}  // namespace kestrun::content::cast
