#include "game/missions/mission_popups_vehicle.h"

#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/missions/mission_manager.h"

namespace kestrun::game {

void DiablePopup::NextMission() {
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (!manager) return;
    switch (*MissionManager::completeType) {
        case MissionManager::CompleteType::AmbulanceMission: manager->NextMissionAmbulance(); break;
        case MissionManager::CompleteType::TaxiMission: manager->NextMissionTaxi(); break;
        case MissionManager::CompleteType::MainStreamMission:
        case MissionManager::CompleteType::HelicopterMission: break;
    }
}

Routine DiablePopup::Load() {
    if (cGroup) {
        cGroup->SetAlpha(0);
        tween::Fade(*cGroup, 1, fadeTime).InRealTime().Play();
    }
    co_await RealSeconds{static_cast<float>(WaitTime)};
    if (cGroup) {
        tween::CancelAll(cGroup->Self());
        cGroup->SetAlpha(0);
    }
    if (IsCompleteScreen) NextMission();
    Self().Hide();
}

}  // namespace kestrun::game
