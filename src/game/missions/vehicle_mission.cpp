/*
 * Offers, starts, interrupts and gives up the missions that are tied to a vehicle. The differences
 * between series sit in a descriptor of member pointers, through which the same code reaches each
 * series' flag, index, popup and timer in the mission manager. The running flag there belongs to
 * the series, while the vehicle's own start flag tells which vehicle began it. Leaving the vehicle
 * opens the get-back countdown; coming back closes it, and running out ends in the subclass's own
 * handling.
 */
#include "game/missions/vehicle_mission.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/time/tween_preset.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/missions/mission_controller.h"
#include "game/missions/pausing_popups.h"
#include "game/police/wanted_level.h"
#include "game/vehicles/drive_source.h"
#include "kits/minimap/minimap_item.h"

namespace kestrun::game {

Ref<Object> VehiclePlayer::CurrentMission() const {
    const Ref<MissionManager>& manager = MissionManager::instance;
    return manager ? kind.Current(*manager) : Ref<Object>();
}

// With three missions the indices 0 to 2 are open, while 3 or a negative one counts as done.
// Without a manager nothing can be offered, so that counts as done too.
bool VehiclePlayer::SeriesDone() const {
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (!manager) return true;
    const int index = manager.Get()->*kind.index;
    return index < 0 || index >= kind.Length(*manager);
}

bool VehiclePlayer::RunsHere() const {
    const Ref<MissionManager>& manager = MissionManager::instance;
    return manager && manager.Get()->*kind.running;
}

// Boarding has three outcomes: go on with this series' running mission, do nothing while another
// one runs, or offer the next.
void VehiclePlayer::StartMission() {
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (!manager) return;
    MissionManager& missions = *manager;
    // Tested before AnyMissionRunning, which would otherwise turn away a player coming back to his
    // own mission.
    if (RunsHere()) {
        Returned();
        Show(missions.*kind.msgTimer, false);
        Show(missions.*kind.popup, false);
        missions.TimeAndThrowMissionMsgToScrn("Mission Continues", static_cast<int>(continuesBanner));
        return;
    }
    if (missions.AnyMissionRunning()) return;
    Log::Info("{}", kind.offerLine);
    if (SeriesDone()) return;
    if (const Ref<GameplayController>& hub = GameplayController::Instance) Show(hub.Get()->*kind.startScreen, true);
    // Only the start button's click loads the mission; until then nothing is marked as running.
    missions.*kind.onStart = ClickAction(*this, &VehiclePlayer::LoadRegistered);
}

// Paired with Disabled, so a vehicle that is switched off does not react to a give-up.
void VehiclePlayer::Enabled() {
    for (Event<>* giveUp : missionGiveUps) giveUp->Add(*this, &VehiclePlayer::GivenUp);
}

void VehiclePlayer::Disabled() {
    for (Event<>* giveUp : missionGiveUps) giveUp->Remove(*this);
}

void VehiclePlayer::GivenUp() {
    const Ref<MissionManager>& manager = MissionManager::instance;
    // Every enabled vehicle hears the event, but only the one that started a mission still running
    // may abandon it.
    if (!isStartMission || !manager || !RunsHere()) return;
    Show(manager.Get()->*kind.msgTimer, false);
    manager->WithdrawMessage(kind.getBackMessage);
    Abandon();
}

// The manager must exist. The flags are set before the mission is shown, so code run by its
// enabling already finds it running.
void VehiclePlayer::BeginLoad() {
    MissionManager& missions = *MissionManager::instance;
    isStartMission = true;
    missions.*kind.running = true;
    Show(CurrentMission(), true);
    missions.CloseAllDealers();
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->DestroyIndicators();
    ShowOnMap(false);
}

void VehiclePlayer::ClearPolice() {
    if (const Ref<PoliceWantedLevelController>& police = PoliceWantedLevelController::instance) {
        police->ClearPoliceObjects();
    }
}

void VehiclePlayer::ShowOnMap(bool shown) {
    if (const Ref<minimap::MinimapItem> item = Self().GetInChildren<minimap::MinimapItem>()) item->SetEnabled(shown);
}

void VehiclePlayer::LeaveDuringMission() {
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (!manager) return;
    MissionManager& missions = *manager;
    if (RunsHere()) {
        Show(missions.*kind.msgTimer, true);
        Show(missions.*kind.popup, false);
        missions.TimeAndThrowMissionMsgToScrn(kind.getBackMessage, kind.getBackSeconds);
        // Called after the timer is shown, so that the subclass finds its countdown switched on.
        CountOn();
    }
    Show(missions.*kind.popup, false);
    // The vehicle's map item, switched off by BeginLoad, comes back once the player has left.
    ShowOnMap(true);
}

void SeriesOfferMark::Tick() {
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (!series || !manager || !mark) return;
    const Ref<DriveSource> vehicle = Self().Get<DriveSource>();
    const bool aboard = vehicle && vehicle->m_Character;
    // The mark shows only while nobody is in the vehicle, no mission runs and the series still has
    // a current one.
    const bool offered = !aboard && !manager->AnyMissionRunning() && series->Current(*manager);
    // Switched only on a change, not on every frame.
    if (mark->IsActive() != offered) mark->SetActive(offered);
}

// Counts in real seconds but skips those in which the player is dead or the game is paused. From 8
// it shows 8 at once and reaches 0 after eight counted seconds, however long the skipped ones
// last.
Routine VehicleMsgTimeCounter::LoadTimer() {
    TimerCount = countFrom;
    ShowCount();
    while (Self().IsActive()) {
        co_await RealSeconds{1};
        // A hero killed at the wheel leaves it as he dies; he is asked back only once he is up again, and not before
        // the game goes on: the revive's offer and its ad, as the pause, hold the game still for as long as they like.
        if (GameplayController::isPlayerdied || Time::Scale() == 0) continue;
        --TimerCount;
        ShowCount();
        if (TimerCount <= 0) {
            Fail();
            co_return;
        }
    }
}

void VehicleMsgTimeCounter::Fail() {
    Self().Hide();
    // The banner asks the player back into a vehicle that is gone now.
    if (const Ref<MissionManager>& manager = MissionManager::instance) {
        // The banner is closed right now; its own delayed closing, left pending, could take down a
        // later message.
        manager->CancelCalls(&MissionManager::DisableMsgScreen);
        manager->DisableMsgScreen();
    }
    // The subclass stops its mission before the fail popup appears.
    CountedOut();
    Show(FailPopup, true);
}

void VehicleMsgTimeCounter::ShowCount() {
    if (Countertext) Countertext->text = std::to_string(TimerCount);
}

void VehicleDilogPopup::OpenPopupScreen() {
    Show(PopupScreen, true);
    Show(MissionButton(), false);
    if (const Ref<TweenPreset> preset = PopupScreen ? PopupScreen->Get<TweenPreset>() : Ref<TweenPreset>()) {
        preset->Restart();
    }
    // A second opening drops the first one's wait, which would otherwise close the popup too
    // early.
    StopRoutines("note");
    Run(CloseLater(), "note");
}

Routine VehicleDilogPopup::CloseLater() {
    // Real time, so the note also closes while the game is paused.
    co_await RealSeconds{noteTime};
    KillGunAnim();
}

void VehicleDilogPopup::KillGunAnim() {
    if (const Ref<TweenPreset> preset = PopupScreen ? PopupScreen->Get<TweenPreset>() : Ref<TweenPreset>()) {
        // Brings the tween to its end before the screen is hidden, so it is not left halfway.
        preset->Complete();
    }
    Show(PopupScreen, false);
    Show(MissionButton(), true);
}

}  // namespace kestrun::game
