#include "game/missions/mission_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/time/tween.h"
#include "engine/time/tween_preset.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/ads/reward_dispatch.h"
#include "game/core/gameplay_controller.h"
#include "game/core/saved_keys.h"
#include "game/core/showing.h"
#include "game/missions/large_map.h"
#include "game/missions/mission_clock.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_passed_popup.h"
#include "game/missions/pausing_popups.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::game {
namespace {

using Kind = DecideMissionType::MissionType;

constexpr float retryDelay = 3;  // s of game time from a give-up until the missions are on offer again
constexpr Kind storyKinds[] = {Kind::Rescue, Kind::FBI, Kind::Support};

/// The trigger that the hero walks into to start a mission, among the mission's own parts.
Ref<Object> StartPad(const Object& mission) {
    for (Object* part : mission.Children()) {
        if (part->Get<PlayerTrigger>()) return *part;
    }
    return nullptr;
}

struct KindData {
    std::vector<Ref<Object>> MissionManager::*missions;
    int MissionManager::*index;
    const char* key;
};

constexpr KindData Data(Kind kind) {
    switch (kind) {
        case Kind::Rescue: return {&MissionManager::Rescue_Mission, &MissionManager::RescueMissionNo, "res_missions"};
        case Kind::FBI: return {&MissionManager::FBI_Mission, &MissionManager::FBI_MissionNo, "fbi_missions"};
        case Kind::Support: break;
    }
    return {&MissionManager::Support_Mission, &MissionManager::SupportMissionNo, "supp_missions"};
}

}  // namespace

void MissionManager::Created() { instance = Ref(*this); }

void MissionManager::Started() {
    AudioListener::SetVolume(Prefs::Float(saved::volume, 1));
    for (Kind kind : storyKinds) this->*Data(kind).index = Prefs::Int(Data(kind).key);
    ReadVehicleIndices();
    // Without an intro to play, the missions are on offer from the start.
    if (Prefs::Int(saved::demoMission) == 1 || !DemoMission) {
        CallAfter(firstLoadDelay, &MissionManager::LoadMission);
    } else {
        DemoMission->Show();
    }
}

void MissionManager::Enabled() {
    for (Event<>* giveUp : missionGiveUps) giveUp->Add(*this, &MissionManager::MissionGivenUp);
}

void MissionManager::Disabled() {
    for (Event<>* giveUp : missionGiveUps) giveUp->Remove(*this);
}

Ref<Object> MissionManager::CurrentMission(Kind kind) const {
    const KindData data = Data(kind);
    const std::vector<Ref<Object>>& missions = this->*data.missions;
    const int index = this->*data.index;
    return index >= 0 && index < static_cast<int>(missions.size()) ? missions[index] : Ref<Object>();
}

void MissionManager::SetKind(Kind kind, bool shown) const { Show(CurrentMission(kind), shown); }

void MissionManager::LoadMission() {
    for (Kind kind : storyKinds) SetKind(kind, true);
    CancelVehicleStarts();
}

void MissionManager::TestMission() {
    if (!isCurrentMissionActive) Show(RewardScreen, true);
}

void MissionManager::StartMissionByReward() {
    GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::Missions;
    if (Ads_Manager::instance) Ads_Manager::instance->ShowRewardedVideo({*this, &MissionManager::MissionByReward});
}

void MissionManager::MissionByReward() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    // Before the hero leaves his vehicle or flight: closing brings back the view of the mode the map was opened in.
    if (largeMap) largeMap->CloseLargeMap();
    Show(RewardScreen, false);
    // The hero is put on the mission's start pad, which starts it; its own location is where the start sends him,
    // which may lie far from the pad. A mission under way, or sent off by another one, waits at no pad, and the
    // hero stays in what he is playing.
    const Ref<Object> mission = CurrentMission(mission_type);
    const Ref<Object> start = mission ? StartPad(*mission) : nullptr;
    if (!start || !start->IsActiveInScene()) return;
    for (const Ref<Object>& offer : {AmbuMissionPopup, TaxiMissionPopup, HelicopterMissionPopup}) Show(offer, false);
    if (hub) hub->isFlyPlayerSuddenlyOff = true;
    DefaultAbility();
    Log::Info("Mission is Starting.........");
    if (hub && hub->playerLocomotion) {
        TempPosMission = start;
        hub->playerLocomotion->SetPositionAndRotation(TempPosMission->Position(), TempPosMission->Rotation());
    }
    CallAfter(flyOffClearDelay, &MissionManager::LoadFlySuddenOff);
}

void MissionManager::LoadFlySuddenOff() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->isFlyPlayerSuddenlyOff = false;
}

void MissionManager::LevelComplete(float t) {
    completeType = CompleteType::MainStreamMission;
    CallAfter(t, &MissionManager::loadComplete);
}

void MissionManager::loadComplete() {
    // What the mission last told the player is done with: its banner does not linger under the passed popup.
    CancelCalls(&MissionManager::DisableMsgScreen);
    DisableMsgScreen();
    if (const Ref<GameplayController>& hub = GameplayController::Instance) Show(hub->missionCompleteDialog, true);
    CallAfter(closeMissionDelay, &MissionManager::LoadIconsAndCloseMission);
}

void MissionManager::LoadIconsAndCloseMission() {
    isMainStreamMissions = false;
    SetKind(mission_type, false);
}

void MissionManager::NextMission() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->DestroyIndicators();
    CallAfter(nextMissionDelay, &MissionManager::LoadMission);
    const KindData data = Data(mission_type);
    int& index = this->*data.index;
    if (index < static_cast<int>((this->*data.missions).size())) Prefs::SetInt(data.key, ++index);
}

void MissionManager::MissionGivenUp() {
    if (!isMainStreamMissions && !isCurrentMissionActive) return;
    SetKind(mission_type, false);
    isMainStreamMissions = false;
    isCurrentMissionActive = false;
    if (const Ref<GameplayController>& hub = GameplayController::Instance) {
        hub->DestroyIndicators();
        if (hub->timer) hub->timer->Self().Hide();
        // The mission given up is no longer the one that a later completion counts.
        hub->currentActiveMisson.clear();
    }
    CallAfter(retryDelay, &MissionManager::LoadMission);
}

void MissionManager::OnMissionStart_DisableOtherDealers() {
    for (Kind kind : storyKinds) {
        if (kind != mission_type) SetKind(kind, false);
    }
    isMainStreamMissions = true;
}

void MissionManager::CloseAllDealers() {
    isMainStreamMissions = false;
    for (Kind kind : storyKinds) SetKind(kind, false);
}

void MissionManager::EnableAndUpdateEnemyCounter(int count) {
    Show(EnemyCounterObj, true);
    if (EnemyCounterText) EnemyCounterText->text = std::to_string(count);
}

void MissionManager::PlayOpenStoreAnimation() {
    if (!OpenStoreBtn) return;
    if (const Ref<TweenPreset> tween = OpenStoreBtn->Get<TweenPreset>()) tween->Restart();
    if (OpenStoreBtn->ChildCount() > 0) OpenStoreBtn->Child(0).Show();
    CallAfter(storeHintTime, &MissionManager::KillGunAnim);
}

void MissionManager::KillGunAnim() {
    if (!OpenStoreBtn) return;
    if (const Ref<TweenPreset> tween = OpenStoreBtn->Get<TweenPreset>()) tween->Complete();
    if (OpenStoreBtn->ChildCount() > 0) OpenStoreBtn->Child(0).Hide();
}

}  // namespace kestrun::game
