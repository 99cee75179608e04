#include "game/core/coins_manager.h"

#include <fmt/format.h>

#include "engine/audio/audio_listener.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/ads/reward_dispatch.h"
#include "game/core/gameplay_controller.h"
#include "game/core/saved_keys.h"
#include "game/frontend/menu_manager.h"

namespace kestrun::game {

void Coins_Manager::Enabled() {
    if (Prefs::Int(saved::firstRunDone) == 0) {
        // The balance first, while the run still counts as the first, so that no one takes it for a reward.
        Prefs::SetInt(saved::coins, firstCoins);
        Prefs::SetFloat(saved::volume, 1);
        Prefs::SetInt(saved::firstRunDone, 1);
    }
    // A damaged save may hold a debt, which no purchase or reward ever makes: the balance starts again from none.
    if (Prefs::Int(saved::coins) < 0) Prefs::SetInt(saved::coins, 0);
    AudioListener::SetVolume(Prefs::Float(saved::volume));
    ShowBalance();
    // Every counter is a view of the one balance, whoever changes it.
    Prefs::OnChanged().Add(*this, [this](std::string_view key) {
        if (key == saved::coins) ShowBalance();
    });
}

void Coins_Manager::Disabled() { Prefs::OnChanged().Remove(*this); }

void Coins_Manager::ShowBalance() {
    if (coin) coin->text = fmt::format("{}$", Prefs::Int(saved::coins));
}

void Coins_Manager::watchad() {
    if (isGameplay) {
        GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::Coins;
    } else {
        MenuManager::rewardType = MenuManager::RewardType::Coins;
    }
    if (Ads_Manager::instance) Ads_Manager::instance->ShowRewardedVideo({*this, &Coins_Manager::OnRewardedAdCompleted});
}

void Coins_Manager::OnRewardedAdCompleted() {
    UpdateCoinsCounter_Increamental(rewardedCoins);
    Run(HideRewardPanel());
}

Routine Coins_Manager::HideRewardPanel() {
    co_await RealSeconds{panelHideDelay};
    EnableDisableCoinsRewardScreen(false);
}

void Coins_Manager::UpdateCoinsCounter_Increamental(int numb) {
    Prefs::AddInt(saved::coins, numb);
    ShowBalance();
}

void Coins_Manager::UpdateCoinsCounter_DeCreamental(int numb) {
    Prefs::AddInt(saved::coins, -numb);
    ShowBalance();
}

void Coins_Manager::EnableDisableCoinsRewardScreen(bool isEnable) {
    if (!isGameplay) {
        if (const Ref<MenuManager> menu = Self().GetInParents<MenuManager>())
            menu->EnableDisableCoinsRewardScreen(isEnable);
        return;
    }
    const Ref<Object>& screen = GameplayController::Instance->CoinsRewardScreen;
    if (screen) screen->SetActive(isEnable);
}

}  // namespace kestrun::game
