/// The hero's arms: six guns that feel different, each with its own ammunition, and grenades, as items of the
/// character kit in the item sets that the game numbers them by, with the abilities that aim, fire, reload and
/// change them.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "kits/walker/inventory.h"

namespace kestrun::content::templates {

/// The item set of the grenade; the guns' sets are their numbers, 0 to 5.
inline constexpr int grenadeSet = 12;

/// The ammunition of each gun, in the guns' order; each is saved under its name.
const std::vector<walker::Inventory::Amount>& AmmunitionKinds();

/// Gives a walking hero its guns, its grenade and the abilities that use them.
void ArmHero(Object& root);

/// The live grenade, "ThrownGrenade".
void RegisterWeapons();

}  // namespace kestrun::content::templates
