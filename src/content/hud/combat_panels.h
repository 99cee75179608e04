/// The popups of fighting: the offer to refill an empty power, which the game waits on, paused; the offer of three
/// grenades; and the ammunition store. Each is hidden until the game shows it.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class AmmoHandler;
class Coins_Manager;
class GameplayController;
class GrenadeEquipAndFire;
class SuperPowersRewardedHandler;
}  // namespace kestrun::game

namespace kestrun::content::hud {

void AddPowerRefill(game::GameplayController& hub, Object& parent, game::SuperPowersRewardedHandler& charges);
void AddGrenadeOffer(Object& parent, game::GrenadeEquipAndFire& grenades);
void AddAmmunitionStore(Object& parent, game::AmmoHandler& ammunition, Ref<game::Coins_Manager> coins);

}  // namespace kestrun::content::hud
