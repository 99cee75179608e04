/*
 * Takes a story mission from its start trigger to its end and puts its objects back when it goes.
 * The hero entering the trigger raises `PlayEvents`; `TriggerAction1` then moves and hides the
 * hero and shows the opening's objects, and `EndCutscene` brings the hero back and shows the enemy
 * count. A counter component on an enemy reports its destruction to the controller above, which
 * raises `OnLastCutScene` once the list is empty. Disabling the controller clears the counter, the
 * gear and the blank screen, and restores the authored active states and enemy list.
 */
#include "game/missions/mission_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/core/tags.h"
#include "game/missions/mission_clock.h"
#include "game/missions/pausing_popups.h"
#include "game/police/wanted_level.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::game {
namespace {

constexpr int timerSeconds = 59;  ///< that `StartTimer` starts each of its minutes with

MissionManager* Manager() { return MissionManager::instance ? MissionManager::instance.Get() : nullptr; }

void ShowCamera(const Ref<Camera>& camera, bool shown) {
    if (camera) camera->Self().SetActive(shown);
}

}  // namespace

void MissionController::Created() {
    // Only what lies below the root is recorded, so the restore in `Disabled` does not switch the
    // root itself, which is just then going.
    for (Object* child : Self().Children()) {
        child->ForTree([this](Object& object) { authored.emplace_back(object, object.IsActive()); });
    }
    authoredEnemies = Enemies;
}

void MissionController::Enabled() {
    if (IsEnemiesToKill) {
        for (const Ref<Object>& enemy : Enemies) {
            // The root can be enabled again for another try; a second counter on the same enemy
            // would report its fall twice.
            if (enemy && !enemy->Get<EnemiesCounter>()) enemy->Add<EnemiesCounter>();
        }
    }
    OnCutsceneStart.Raise();
}

void MissionController::Disabled() {
    MissionManager* manager = Manager();
    if (manager) manager->isCurrentMissionActive = false;
    // When the scene unloads, the objects to be restored are going too, so only the manager's flag
    // is cleared.
    if (Self().IsSceneUnloading()) return;
    // Given up before its last enemy fell, or before its opening ended.
    if (counting && manager) Show(manager->EnemyCounterObj, false);
    counting = false;
    // `EndCutscene` clears this flag through `GiveHeroBack`, so the hero is given back here only
    // if the opening had not ended.
    if (heroTaken) GiveHeroBack();
    // What the hero carried for the mission goes with it, and a blank screen would stay up without its end.
    KillGunAnim();
    EnableShoulderBag(false);
    EnableBombBag(false);
    // This covers the start trigger too, which hid itself when used and needs its authored state
    // for the next try.
    for (const auto& [object, active] : authored) Show(object, active);
    // Enemies brought in during the play go with it, such as guards still waiting to come in.
    for (const Ref<Object>& enemy : Enemies) {
        // Only enemies missing from the authored list are destroyed, such as those that came
        // through `AddEnemy`.
        if (enemy && std::find(authoredEnemies.begin(), authoredEnemies.end(), enemy) == authoredEnemies.end()) {
            enemy->Destroy();
        }
    }
    // Enemies that fell were erased from the list, so the authored copy brings back its full
    // length: three authored, two fallen and one added make three entries again.
    Enemies = authoredEnemies;
}

void MissionController::OrvaneEvent_StartMission() {
    Show(MissionLocation, false);
    if (MissionManager* manager = Manager()) {
        // The kind must be set first, because the manager hides the dealers of every kind but this
        // one.
        manager->mission_type = mission_type;
        manager->OnMissionStart_DisableOtherDealers();
    }
}

void MissionController::EndCutscene() {
    // Listeners run before the count is shown, so enemies they bring in through `AddEnemy` are
    // already part of it.
    OnCutsceneEnd.Raise();
    GiveHeroBack();
    if (IsEnemiesToKill) ShowEnemiesLeft();
}

void MissionController::GiveHeroBack() {
    heroTaken = false;
    if (MissionManager* manager = Manager()) manager->EnableDisabelActiveUi(true);
    if (const Ref<GameplayController>& hub = GameplayController::Instance) {
        ShowCamera(hub->Camera_Player, true);
        Show(hub->player, true);
    }
}

void MissionController::ShowEnemiesLeft() {
    if (MissionManager* manager = Manager()) {
        manager->EnableAndUpdateEnemyCounter(static_cast<int>(Enemies.size()));
        counting = true;
    }
}

void MissionController::MissionComplete(float duration) {
    if (MissionManager* manager = Manager()) manager->LevelComplete(duration);
    // Runs after the same delay as the manager's passed popup, and does nothing for a mission
    // without a last cut scene of its own.
    CallAfter(duration, &MissionController::EnablePlayerUiCamera);
    if (const Ref<GameplayController>& hub = GameplayController::Instance; hub && hub->timer) {
        // Hiding the clock also disables it, which silences a warning beep and ends the blink.
        hub->timer->Self().Hide();
    }
}

void MissionController::StartTimer(int minuts) {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (hub) hub->SetTime(minuts, timerSeconds);
}

void MissionController::ChangePlayerLocationToMission() {
    if (MissionLocation) ChangePlayerPos(*MissionLocation);
}

void MissionController::ChangePlayerPos(Object& place) {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub) return;
    // The hero is hidden before the move and is not shown again here; after an opening,
    // `GiveHeroBack` does that.
    Show(hub->player, false);
    if (hub->playerLocomotion) hub->playerLocomotion->SetPositionAndRotation(place.Position(), place.Rotation());
}

void MissionController::initializeScreenIndicaters(Object& target) {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->InitScreenIndicator(target);
}

void MissionController::SetDefaultAbility() {
    if (MissionManager* manager = Manager()) manager->DefaultAbility();
}

void MissionController::ThrowMissionMsgToScrn(const std::string& message) {
    if (MissionManager* manager = Manager()) manager->ThrowMessageToScreen(message);
}

void MissionController::RemovingEnemiesFromList(Object& enemy) {
    // What goes after the mission has gone counts for nothing.
    if (!IsRunning()) return;
    // Empty references go in the same pass, so an enemy that vanished without a report does not
    // hold up the end: from an empty entry, A and B, the fall of A leaves one.
    std::erase_if(Enemies, [&enemy](const Ref<Object>& listed) { return !listed || listed.Get() == &enemy; });
    Log::Info("Enemies.Count: {}", Enemies.size());
    ShowEnemiesLeft();
    if (!Enemies.empty()) return;
    OnLastCutScene.Raise();
    if (IsEnemiesToKill && Manager()) {
        Show(Manager()->EnemyCounterObj, false);
        counting = false;
    }
}

void MissionController::AddEnemy(Object& enemy) {
    // The number on screen is not refreshed here; it takes in the new enemy the next time
    // `ShowEnemiesLeft` runs.
    Enemies.emplace_back(enemy);
    if (!enemy.Get<EnemiesCounter>()) enemy.Add<EnemiesCounter>();
}

void EnemiesCounter::Created() {
    for (Event<>* givingUp : missionGiveUps) givingUp->Add(*this, &EnemiesCounter::MissionGivenUp);
}

void EnemiesCounter::Destroyed() {
    // Unsubscribing comes before the early return, so no event keeps a handler on a component that
    // is gone, whatever the reason for its going.
    for (Event<>* givingUp : missionGiveUps) givingUp->Remove(*this);
    if (givenUp || Self().IsSceneUnloading()) return;
    // The search for the mission starts at the parent; an enemy that has no controller above it
    // reports to nobody.
    const Ref<Object> above = Self().Parent();
    if (const Ref<MissionController> mission = above ? above->GetInParents<MissionController>() : nullptr) {
        mission->RemovingEnemiesFromList(Self());
    }
}

void PlayerTrigger::TriggerEntered(const Contact& contact) {
    if (!contact.other || !contact.other->HasTag(tag::player)) return;
    Log::Info("Player Trigger:");
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (hub && hub->isSprinting) hub->TryEnablePowersOnly(true);
    if (!isNotCollision) PlayEvents.Raise();
}

void PlayerTrigger::ActivateObjects() { ShowAll(ObjectToBeActivate, true); }

void PlayerTrigger::SetDefaultAbility() {
    if (MissionManager* manager = Manager()) manager->DefaultAbility();
}

void PlayerTrigger::AllPlayerOff() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) {
        Show(hub->player, false);
        Show(hub->FlyPlayer, false);
        Show(hub->cam, false);
    }
}

void PlayerTrigger::TriggerAction1() {
    Log::Info("Trigger Action 1");
    const Ref<GameplayController>& hub = GameplayController::Instance;
    MissionManager* manager = Manager();
    if (hub && hub->isPlayerFlyingAbility) hub->isFlyPlayerSuddenlyOff = true;
    if (manager) manager->DefaultAbility();
    if (const Ref<MissionController> mission = Self().GetInParents<MissionController>()) {
        mission->ChangePlayerLocationToMission();
        mission->TakeHero();
    }
    if (manager) {
        manager->isCurrentMissionActive = true;
        Log::Info("Is Current Mission Active: {}", manager->isCurrentMissionActive);
    }
    if (hub) {
        // `ChangePlayerPos` has hidden the hero only if there is a controller above with a
        // `MissionLocation`, so he is hidden here for the other cases.
        Show(hub->player, false);
        ShowCamera(hub->Camera_Player, false);
    }
    ActivateObjects();
    if (manager) manager->EnableDisabelActiveUi(false);
    if (hub) hub->DestroyIndicators();
    // The police chasing the hero would walk into the mission's cut scene.
    if (const Ref<PoliceWantedLevelController>& police = PoliceWantedLevelController::instance) {
        police->ClearPoliceObjects();
    }
    // Hidden as the last step, so the hero cannot walk in again while the mission runs.
    Self().Hide();
}

}  // namespace kestrun::game
