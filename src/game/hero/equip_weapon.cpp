/*
 * Passes the game manager's gun number straight to the walker's equip ability as an item set
 * index; without a hub, a walker or that ability, the call does nothing.
 */
#include "game/hero/equip_weapon.h"

#include "game/core/base_game_manager.h"
#include "game/core/gameplay_controller.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/item_abilities.h"

namespace kestrun::game {

void EquipWeapon::EquipSelectedWeapon() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->playerLocomotion) return;
    if (const Ref<walker::EquipUnequip> equip = hub->playerLocomotion->GetAbility<walker::EquipUnequip>()) {
        equip->StartEquipUnequip(BaseGameManager::Instance().GunNumber);
    }
}

}  // namespace kestrun::game
