/*
 * Spends one saved grenade for each throw and plays it through the walker's equip and use
 * abilities. Fire ignores presses while a throw runs, opens the offer when the stock is empty, and
 * otherwise starts Throw, which equips the grenade, waits and goes back to the earlier item set.
 * Rewards add to the same saved count, which updateUI puts on the label.
 */
#include "game/hero/grenades.h"

#include <algorithm>
#include <string>

#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/ads/reward_dispatch.h"
#include "game/core/gameplay_controller.h"
#include "game/core/saved_keys.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/item_abilities.h"

namespace kestrun::game {
namespace {

Ref<walker::EquipUnequip> EquipAbility() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->playerLocomotion) return {};
    // The walker may carry several equip abilities, so the one for the grenade's category is
    // picked; the first match wins and no match gives an empty ref.
    for (const Ref<walker::EquipUnequip>& equip : hub->playerLocomotion->GetAbilities<walker::EquipUnequip>()) {
        if (equip->categoryIndex == GrenadeEquipAndFire::m_CategoryIndex) return equip;
    }
    return {};
}

}  // namespace

void GrenadeEquipAndFire::Created() {
    Instance = Ref(*this);
    CallAfter(labelDelay, &GrenadeEquipAndFire::updateUI);
}

void GrenadeEquipAndFire::updateUI() {
    if (LoadoutText) LoadoutText->text = std::to_string(Prefs::Int(saved::grenade));
}

void GrenadeEquipAndFire::Fire() {
    if (isRunAnyAbility) return;
    m_ItemSetIndex = grenadeItemSet;
    if (Prefs::Int(saved::grenade) <= 0) {
        if (description) description->text = offerText;
        if (WatchvideoPanel) WatchvideoPanel->Show();
        return;
    }
    // Set before the routine starts, so that a second press cannot spend another grenade; Throw
    // clears it after its wait.
    isRunAnyAbility = true;
    Run(Throw());
}

Routine GrenadeEquipAndFire::Throw() {
    // Paid for before anything is equipped: a stock of 3 is saved as 2 even if no equip ability is
    // found.
    Prefs::SetInt(saved::grenade, std::max(Prefs::Int(saved::grenade) - 1, 0));
    updateUI();
    if (const Ref<walker::EquipUnequip> equip = EquipAbility()) {
        // Read before the grenade is taken out: with set 5 in hand, `previous` becomes 5 and the
        // end of the routine equips 5 again.
        if (m_ItemSetIndex != previous) previous = equip->ActiveItemSetIndex();
        equip->StartEquipUnequip(m_ItemSetIndex, true, true);
        if (m_ItemSetIndex == grenadeItemSet) {
            walker::CharacterLocomotion& locomotion = equip->Locomotion();
            if (const Ref<walker::Use> use = locomotion.GetAbility<walker::Use>())
                locomotion.TryStartAbility(*use, true);
        }
    }
    firebuttonEnabler(false);
    co_await Seconds{grenadewait};
    isRunAnyAbility = false;
    // Looked up afresh, since the walker may have changed or gone during the wait.
    if (const Ref<walker::EquipUnequip> equip = EquipAbility()) equip->StartEquipUnequip(previous);
    firebuttonEnabler(true);
}

void GrenadeEquipAndFire::watchad() {
    // Set before the video is requested, so the kind of reward is in place when the grant arrives.
    GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::Grenade;
    if (Ads_Manager::instance) {
        Ads_Manager::instance->ShowRewardedVideo({*this, &GrenadeEquipAndFire::wachvideoReward});
    }
}

void GrenadeEquipAndFire::wachvideoReward() {
    Prefs::AddInt(saved::grenade, rewardedGrenades);
    // The grenades are saved at once; only the label and the closing of the panel wait.
    CallAfter(closeDelay, &GrenadeEquipAndFire::DisableScreenPopup);
}

void GrenadeEquipAndFire::DisableScreenPopup() {
    if (WatchvideoPanel) WatchvideoPanel->Hide();
    updateUI();
}

void GrenadeEquipAndFire::IncreamentGrenade() {
    Prefs::AddInt(saved::grenade, rewardedGrenades);
    updateUI();
}

void GrenadeEquipAndFire::firebuttonEnabler(bool status) {
    for (const Ref<Object>& button : FireButton) {
        if (button) button->SetActive(status);
    }
}

}  // namespace kestrun::game
