/*
 * Each power has its own key in Prefs, and the labels only mirror what is stored there. After the
 * first-run stock, counts are written through SetCharges, which saves and then redraws the label,
 * so the two stay in step. An ad runs from WatchVideo to SuperPowersReward, which refills the
 * power in SuperPowersIndex and closes the panel.
 */
#include "game/hero/power_charges.h"

#include <string>

#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/ads/reward_dispatch.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/saved_keys.h"

namespace kestrun::game {
namespace {

std::string Key(int power) { return saved::powerPrefix + std::to_string(power); }

}  // namespace

int SuperPowersRewardedHandler::Charges(int power) { return Prefs::Int(Key(power)); }

void SuperPowersRewardedHandler::Started() {
    // The saved flag makes the stock a one-time grant: a player who has spent a power down to 0
    // still finds 0 at the next start.
    if (Prefs::Int(saved::powersGranted) != 1) {
        Prefs::SetInt(saved::powersGranted, 1);
        for (int power = 1; power <= powerCount; ++power) Prefs::SetInt(Key(power), firstCharges);
        Prefs::SetInt(saved::grenade, firstCharges);
    }
    for (int power = 1; power <= int(PowerCounter.size()); ++power) SetCharges(power, Charges(power));
}

void SuperPowersRewardedHandler::SetCharges(int power, int charges) {
    Prefs::SetInt(Key(power), charges);
    // Powers count from 1 and labels from 0, so power 3 is drawn by PowerCounter[2]. A power
    // without a label is still saved.
    if (power >= 1 && power <= int(PowerCounter.size()) && PowerCounter[power - 1]) {
        PowerCounter[power - 1]->text = std::to_string(charges);
    }
}

// A count saved at the limits of an int stays there rather than wrapping around.
void SuperPowersRewardedHandler::DecreamentSuperPower(int power) { SetCharges(power, Prefs::AddInt(Key(power), -1)); }

void SuperPowersRewardedHandler::IncreamentSuperPower(int power) { SetCharges(power, Prefs::AddInt(Key(power), 1)); }

void SuperPowersRewardedHandler::WatchVideo() {
    GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::Superpowers;
    if (Ads_Manager::instance) {
        Ads_Manager::instance->ShowRewardedVideo({*this, &SuperPowersRewardedHandler::SuperPowersReward});
    }
}

void SuperPowersRewardedHandler::SuperPowersReward() {
    // The count is set, not added: a power with 1 charge left ends at 3, not 4.
    SetCharges(SuperPowersIndex, rewardedCharges);
    if (const Ref<ZAudioManager>& audio = ZAudioManager::Instance) audio->PlayPowerChargeAudio();
    ClosePanel();
}

void SuperPowersRewardedHandler::CloseRewardScreen() { ClosePanel(); }

void SuperPowersRewardedHandler::ClosePanel() {
    // Comes before the hub check, so time runs again even when there is no panel to hide.
    Time::SetScale(1);
    if (const Ref<GameplayController>& hub = GameplayController::Instance; hub && hub->RewardedPanel) {
        hub->RewardedPanel->Hide();
    }
}

}  // namespace kestrun::game
