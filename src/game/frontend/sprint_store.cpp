/*
 * Runs the menu's powers page: timed previews of the super powers, and untimed previews, choice
 * and ownership of the sprint effects. Both kinds of preview stop the camera's drift, hide buttons
 * and change how the hero is shown. Both come back through ResetPlayer, by a delayed call for
 * powers and by the back or select button for effects. SprintEffectNo carries the effect on show
 * from StartSprintEffect to the buying and choosing methods, while the prefs hold what is owned
 * and worn.
 */
#include "game/frontend/sprint_store.h"

#include "engine/animation/animator.h"
#include "engine/storage/prefs.h"
#include "game/ads/ads_manager.h"
#include "game/core/base_game_manager.h"
#include "game/core/showing.h"
#include "game/frontend/hero_store.h"
#include "game/frontend/menu_cameras.h"
#include "game/frontend/menu_manager.h"

namespace kestrun::game {
namespace {

// Effect 2 is owned under "sprintNo2", while plain "sprintNo" holds the chosen effect.
std::string OwnedKey(int effect) { return SuperPowersStore::sprintKey + std::to_string(effect); }

}  // namespace

void SuperPowersStore::Enabled() {
    const std::string firstHero = PlayerSelection::ownedPrefix + std::string("0");
    MenuManager::PlayerNumber = BaseGameManager::Instance().playerName == firstHero ? 0 : 1;
}

void SuperPowersStore::Started() {
    Prefs::SetInt(OwnedKey(0), 1);
    ShowWorn();
}

void SuperPowersStore::ShowWorn() {
    const int saved = Prefs::Int(sprintKey);
    const int worn = saved >= 0 && saved < effectCount ? saved : 0;
    for (size_t i = 0; i < WornMarks.size(); ++i) Show(WornMarks[i], static_cast<int>(i) == worn);
}

void SuperPowersStore::Disabled() {
    // Left during a preview, the page ends it: the menu would go on without its hero, through the effects' camera,
    // and with the drift at rest.
    const bool previewing = IsCallPending(&SuperPowersStore::ResetPlayer) || (Cam && Cam->IsActive());
    if (Self().IsSceneUnloading() || !previewing) return;
    // Both delayed calls are cancelled first, or a beam could appear, or a second reset run, after
    // the page has been put back.
    CancelCalls(&SuperPowersStore::PlayLaser);
    CancelCalls(&SuperPowersStore::ResetPlayer);
    // The way back from an effect's preview, which puts a power's back as well.
    BackFromSprintEffect();
}

Ref<Object> SuperPowersStore::OfHero(const std::vector<Ref<Object>>& list, int hero) {
    return hero >= 0 && hero < static_cast<int>(list.size()) ? list[hero] : Ref<Object>();
}

Ref<Object> SuperPowersStore::Hero() const { return OfHero(Player, MenuManager::PlayerNumber); }

void SuperPowersStore::PlaySuperPowerSelection(int num) {
    Drift(false);
    Flash();
    PlaceView(cam2Pos);
    const int hero = MenuManager::PlayerNumber;
    if (num == 0) {
        Laser(true);
        // The pose starts at once and the beam follows after 1 s, which leaves it about 4 s before
        // ResetPlayer ends the 5 s preview.
        CallAfter(laserDelay, &SuperPowersStore::PlayLaser);
    } else if (num >= 1 && num <= 3) {
        Show(Hero(), false);
        // The laser has its own branch above, so power 1 sits at index 0 and power 3 at index 2.
        const std::vector<Ref<Object>>* powers[] = {&power1, &power2, &power3};
        Show(OfHero(*powers[num - 1], hero), true);
    }
    Show(RunBtns, false);
    ShowAll(PowerBtns, false);
    CallAfter(previewTime, &SuperPowersStore::ResetPlayer);
}

void SuperPowersStore::PlayLaser() { Show(OfHero(power0, MenuManager::PlayerNumber), true); }

// Undoes either kind of preview without asking which one ran: it sets the full resting state,
// including objects that the preview never touched.
void SuperPowersStore::ResetPlayer() {
    Drift(true);
    PlaceView(cam1Pos);
    Flash();
    Laser(false);
    const int hero = MenuManager::PlayerNumber;
    Show(Hero(), true);
    for (const auto* previews : {&power0, &power1, &power2, &power3}) Show(OfHero(*previews, hero), false);
    Show(SprintPlayer, false);
    Show(CamView, true);
    Show(Cam, false);
    ShowAll(PowerBtns, true);
    Show(RunBtns, true);
}

void SuperPowersStore::StartSprintEffect(int effect) {
    SprintEffectNo = effect;
    Drift(false);
    Flash();
    Show(CamView, false);
    Show(Cam, true);
    ShowAll(PowerBtns, false);
    // The old set is hidden before sprintParticles is overwritten, as the list no longer leads to
    // its objects afterwards. An effect out of range keeps the old set, which is then shown again.
    ShowAll(sprintParticles, false);
    const std::vector<Ref<Object>>* sets[] = {&sprintParticles_0, &sprintParticles_1, &sprintParticles_2};
    if (effect >= 0 && effect < effectCount) sprintParticles = *sets[effect];
    ShowAll(sprintParticles, true);
    Show(SprintPlayer, true);
    for (size_t i = 0; i < HighLighter.size(); ++i) Show(HighLighter[i], static_cast<int>(i) == effect);
    Show(Hero(), false);
    Show(BackRunBtn, true);
    CheckingAndSelectionSprint(effect);
}

// An owned effect offers the select button and a locked one the purchase objects. Called by
// itself, this moves SprintEffectNo to an owned effect but not to a locked one.
void SuperPowersStore::CheckingAndSelectionSprint(int effect) {
    const bool owned = Prefs::Int(OwnedKey(effect)) == 1;
    if (owned) SprintEffectNo = effect;
    Show(select, owned);
    Show(BuyObjects, !owned);
}

void SuperPowersStore::WatchAd() {
    MenuManager::rewardType = MenuManager::RewardType::SprintEffect;
    if (Ads_Manager::instance) Ads_Manager::instance->ShowRewardedVideo({*this, &SuperPowersStore::selectSprintEffect});
}

void SuperPowersStore::selectSprintEffect() {
    Prefs::SetInt(sprintKey, SprintEffectNo);
    // ShowWorn reads the saved effect again, so the save has to come first.
    ShowWorn();
    Show(SelectRunBtn, false);
    Show(BackRunBtn, false);
    ResetPlayer();
}

void SuperPowersStore::Buy_SprintEffect() {
    // Owning an effect does not wear it: sprintKey stays as it is until selectSprintEffect writes
    // it.
    Prefs::SetInt(OwnedKey(SprintEffectNo), 1);
    Show(BuyObjects, false);
    Show(select, true);
    CallAfter(rewardPopupHideDelay, &SuperPowersStore::HideRewardPopup);
}

void SuperPowersStore::BackFromSprintEffect() {
    Show(SelectRunBtn, false);
    Show(BuyRunObjects, false);
    Show(BackRunBtn, false);
    ResetPlayer();
}

void SuperPowersStore::EnableDisableButtons(bool on) { ShowAll(PowerBtns, on); }

void SuperPowersStore::EnableRewardPopup(bool on) { Show(RewardPopup, on); }

void SuperPowersStore::Drift(bool on) {
    if (menuCameraLerping) menuCameraLerping->SetEnabled(on);
}

void SuperPowersStore::Flash() {
    if (menu) menu->EnableBlackScreen();
}

void SuperPowersStore::Laser(bool on) {
    const Ref<Object> hero = Hero();
    if (!hero) return;
    if (const Ref<Animator> animator = hero->GetInChildren<Animator>()) {
        animator->SetLayerWeight(previewLayer, on ? 1.f : 0.f);
        animator->SetBool(laserParameter, on);
    }
}

void SuperPowersStore::PlaceView(const Ref<Object>& pose) {
    // Using the world pose lets the view and its mark have different parents.
    if (CamView && pose) CamView->SetPose(pose->WorldPose());
}

}  // namespace kestrun::game
