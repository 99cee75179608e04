/*
 * Chooses a helicopter route and leads the player along its checkpoints. Switching on the mission
 * root shows the start points and, after a short delay, searches around the hero in growing
 * spheres; the closest point kept from the search switches on its route. The route's controller
 * then moves one marker from checkpoint to checkpoint and reports the last one to the helicopter.
 * Completion is stored in the preferences, while a route given up is only hidden.
 */
#include "game/missions/heli_mission_routes.h"

#include <string>

#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/queries.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/missions/heli_mission_player.h"

namespace kestrun::game {
namespace {

// From a first radius of 200 m the searches reach 400, 800 and 1200 m.
constexpr float widening[] = {2, 2, 1.5f};  ///< of the radius, one for each search after the first that found nothing

void PlayCollected() {
    if (const Ref<ZAudioManager>& audio = ZAudioManager::Instance) audio->PlayObjectCollectedAudio();
}

}  // namespace

void EnableHeliMission::Enabled() {
    // The key is the route object's name, so routes need distinct names, and renaming a flown one
    // offers it again.
    if (HeliMission && Prefs::Int(HeliMission->Name()) == 1) Self().Hide();
}

void EnableHeliMission::StartHeliMission() { Show(HeliMission, true); }

void EnableHeliMission::CompleteMission() {
    // The route itself stays on here; `ResetCheckpoints` switches it off later, so the final count
    // can still be seen.
    if (HeliMission) Prefs::SetInt(HeliMission->Name(), 1);
    Self().Hide();
}

void EnableHeliMission::StopHeliMission() {
    Show(HeliMission, false);
    Self().Hide();
}

Ref<CheckpointController> EnableHeliMission::GetCheckpointController() const {
    return HeliMission ? HeliMission->Get<CheckpointController>() : Ref<CheckpointController>();
}

void DecideHelicopterMissions::Enabled() {
    Show(MissionPoints, true);
    // By the time of the search the points are switched on, and those of flown routes have hidden
    // themselves.
    CallAfter(searchDelay, &DecideHelicopterMissions::GetPoints);
}

void DecideHelicopterMissions::Query() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    // Cleared first, so that a query without a hero leaves nothing from an earlier one.
    positions = {};
    t = 0;
    if (!hub || !hub->player) return;
    const std::vector<Ref<Collider>> found =
        OverlapSphere(hub->player->Position(), radius, ignoreMask, Triggers::Include);
    // At most five hits fit in `positions`. `t` counts those kept, not those found, which keeps
    // the loop in `SelectAndEnableMission` inside the array.
    const size_t count = std::min(found.size(), positions.size());
    std::copy_n(found.begin(), count, positions.begin());
    t = static_cast<float>(count);
}

void DecideHelicopterMissions::GetPoints() {
    // Whatever an earlier mission chose is flown or given up by now.
    MaxCol = {};
    enableHeliMission = {};
    Query();
    if (t == 0) AgainSelectPointIfNotWorking();
    SelectAndEnableMission();
}

void DecideHelicopterMissions::AgainSelectPointIfNotWorking() {
    for (float factor : widening) {
        // Stops at the first radius that finds something. If even the last finds nothing, `t`
        // stays 0 and the selection ends with its log line.
        if (t > 0) return;
        radius *= factor;
        Query();
    }
}

void DecideHelicopterMissions::SelectAndEnableMission() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    for (size_t i = 0; hub && hub->player && i < static_cast<size_t>(t); ++i) {
        Dist = Distance(positions[i]->Self().Position(), hub->player->Position());
        // `min` still holds the distance of an earlier search, so the first point is taken
        // whatever its value, and later ones only if nearer.
        if (!MaxCol || Dist < min) {
            min = Dist;
            MaxCol = positions[i];
        }
    }
    enableHeliMission = MaxCol ? MaxCol->Self().Get<EnableHeliMission>() : Ref<EnableHeliMission>();
    // The helicopter finds this empty when it asks for its checkpoints, and stops the mission.
    if (!enableHeliMission) {
        Log::Info("There is some Problem in Heli Mission");
        return;
    }
    Log::Info("Start From Algo ... Heli Mission");
    enableHeliMission->StartHeliMission();
}

void DecideHelicopterMissions::OnCompleteMission() {
    if (enableHeliMission) enableHeliMission->CompleteMission();
}

void DecideHelicopterMissions::OnStopHeliMission() {
    if (enableHeliMission) enableHeliMission->StopHeliMission();
}

void CheckpointController::Enabled() {
    // Each time the route is switched on it begins again at its first checkpoint.
    CounterForPositions = 0;
    TotalCount = static_cast<int>(positions.size());
    if (TotalCount > 0 && positions[0]) {
        SetCheckpoint_Pos_Rot(*positions[0]);
        Show(checkpoint, true);
    }
    Show(CP_CounterObj, true);
    ShowCount(0);
}

void CheckpointController::Disabled() {
    Show(CP_CounterObj, false);
    Show(checkpoint, false);
}

void CheckpointController::SetCheckpoint_Pos_Rot(const Object& point) {
    if (checkpoint) checkpoint->SetPose(point.WorldPose());
}

void CheckpointController::ShowCount(int passed) {
    if (CP_Counter) CP_Counter->text = std::to_string(passed) + " / " + std::to_string(TotalCount);
}

void CheckpointController::GoToNextCheckpoint() {
    if (TotalCount <= 0) {
        Log::Info("Positions[] Array is Empty");
        return;
    }
    // With three checkpoints, the first pass moves the marker to `positions[1]` and shows "1 / 3",
    // the second moves it to `positions[2]` and shows "2 / 3", and the third goes on below and
    // shows "3 / 3".
    if (CounterForPositions + 1 != TotalCount) {
        ++CounterForPositions;
        // An empty entry leaves the marker where it is, but the count still advances.
        if (const Ref<Object>& next = positions[CounterForPositions]) SetCheckpoint_Pos_Rot(*next);
        PlayCollected();
        ShowCount(CounterForPositions);
        return;
    }
    Log::Info("MissionCompltete");
    Show(checkpoint, false);
    if (HeliPlayer) HeliPlayer->MissionComplete(HelicopterPlayer::completeDelay);
    PlayCollected();
    ShowCount(TotalCount);
}

void CheckpointController::ResetCheckpoints() {
    // Brings back the points that the helicopter hid as it passed them.
    for (const Ref<Object>& point : positions) Show(point, true);
    Show(checkpoint, false);
    Self().Hide();
}

}  // namespace kestrun::game
