/*
 * Sets a story mission up when its object is shown: reward and clock first, then the spoken intro,
 * the spawning and the events that end it. The intro steps through the statement lines until they
 * run out, the player skips it or the mission goes, and each of these ways leads to `EndIntro`,
 * which hands the player back. Any of the end events hides the object, and hiding it removes the
 * handlers again. The car and stunt missions add their own spawning, which pairs templates with
 * places by index.
 */
#include "game/missions/mission_setups.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/base_game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_passed_popup.h"
#include "game/missions/objective_markers.h"
#include "game/missions/pausing_popups.h"
#include "game/world/dealers.h"
#include "game/world/gang_enemy.h"
#include "game/world/waypoint_group.h"

namespace kestrun::game {
namespace {

Ref<Object> DialogueBox(const GameplayController& hub) {
    return hub.dialogText ? hub.dialogText->Self().Parent() : Ref<Object>();
}

// The passed popup raises its event on opening and on closing; the first already hides the set-up,
// whose `Disabled` then drops the handler.
Event<>* const missionEnds[] = {&OutOfTimePopup::OnMissionFailed, &MissionPassedPopup::MissionPassedEvent,
                                &DeadPopup::OnMissionFailed, &PausePopup::OnMissionRestart};

/// Makes each template at the place of the same index, as far as both lists go.
std::vector<Ref<Object>> SpawnMatched(const std::vector<Template>& sources, const std::vector<Ref<Object>>& places) {
    // The result has no gaps: if the second of three pairs lacks a template or a place, two
    // objects come back and the third pair's is at index 1. Callers must not match it to the
    // source lists by index.
    std::vector<Ref<Object>> made;
    for (size_t i = 0; i < sources.size() && i < places.size(); ++i) {
        if (sources[i] && places[i]) made.emplace_back(Instantiate(sources[i], places[i]->WorldPose()));
    }
    return made;
}

}  // namespace

void MissionSetUp::Enabled() {
    ++run;
    // `MissionPassedPopup` reads this value when it opens, so it has to be set before the mission
    // can be passed.
    BaseGameManager::Instance().reward = reward;
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (hub) hub->SetTime(minutes, seconds);
    StartExtra();
    if (hub) {
        Show(DialogueBox(*hub), true);
        if (hub->dialogText) hub->dialogText->text.clear();
        if (hub->skipButton) {
            hub->skipButton->Self().Hide();
            hub->skipButton->onClick.Add(*this, &MissionSetUp::SkipIntro);
        }
    }
    CallAfter(skipButtonDelay, &MissionSetUp::ActivateSkipButton);
    index = 0;
    UpdateMissionStatment();
    // Must be true before the routine starts, since its loop runs only while this is set.
    introRunning = true;
    statement = Component::Run(Statement());
    Spawn();
    for (Event<>* end : missionEnds) end->Add(*this, &MissionSetUp::OnDisableMe);
}

void MissionSetUp::Disabled() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (hub && hub->skipButton) hub->skipButton->onClick.Remove(*this);
    for (Event<>* end : missionEnds) end->Remove(*this);
    // A later showing would otherwise inherit this call and get its skip button too early.
    CancelCalls(&MissionSetUp::ActivateSkipButton);
    // Given up during the statement, the player still gets the controls back.
    if (introRunning && !Self().IsSceneUnloading()) EndIntro();
}

void MissionSetUp::UpdateMissionStatment() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (index >= static_cast<int>(missionStatment.size())) return;
    if (hub && hub->dialogText) hub->dialogText->text = missionStatment[index];
    ++index;
}

// The first line is already up when this starts. With three lines, the second comes after `delay`,
// the third after `LaterDelay()`, and the intro ends one more `LaterDelay()` later, so the last
// line can be read too. An empty list ends the intro after `delay`.
Routine MissionSetUp::Statement() {
    float wait = delay;
    while (introRunning) {
        co_await Seconds{wait};
        if (index >= static_cast<int>(missionStatment.size())) break;
        UpdateMissionStatment();
        wait = LaterDelay();
    }
    EndIntro();
}

void MissionSetUp::EndIntro() {
    introRunning = false;
    ZDealers::DeActivateDealers();
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub) return;
    Show(DialogueBox(*hub), false);
    hub->DisableOrEnablePlayer(true);
}

void MissionSetUp::SkipIntro() {
    // Left waiting, the routine would wake, possibly write another line, and end the intro a
    // second time.
    statement.Stop();
    EndIntro();
}

void MissionSetUp::ActivateSkipButton() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    // The delayed call is not cancelled when the intro ends, so a short or skipped intro may be
    // over by now.
    if (introRunning && hub && hub->skipButton) hub->skipButton->Self().Show();
}

void MissionSetUp::OnDisableMe() { Self().Hide(); }

void CSMission::SpawnEnemies() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    for (const Ref<Object>& car : SpawnMatched(cars, spawnPoint)) {
        if (hub) hub->InitScreenIndicator(*car);
    }
    if (!doHaveGuards) return;
    const Ref<MissionController> mission = Self().GetInParents<MissionController>();
    // Guards keep their own loop because the path is matched by the same index and each guard is
    // placed under its spawn point. With four guards, three points and one path, three guards
    // appear and only the first gets a path.
    for (size_t i = 0; i < guards.size() && i < spawnPoints.size(); ++i) {
        if (!guards[i] || !spawnPoints[i]) continue;
        Object& guard = InstantiateUnder(guards[i], *spawnPoints[i]);
        guard.Show();
        const Ref<MEnemyAI> enemy = guard.Get<MEnemyAI>();
        if (enemy && i < guardsPath.size() && guardsPath[i]) enemy->SetMe(*guardsPath[i]);
        if (mission) mission->AddEnemy(guard);
    }
}

// The number of cars parked picks the next point: 0 takes the first. Old indicators go even when
// no point is left, and a negative count turns into a huge index that the range check rejects.
void CSMission::SpawnParkPoint() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (hub) hub->DestroyIndicators();
    const size_t at = static_cast<size_t>(carParkedCount);
    if (at >= parkingPrefab.size() || at >= parkingSpawnPoint.size()) return;
    for (const Ref<Object>& marker : SpawnMatched({parkingPrefab[at]}, {parkingSpawnPoint[at]})) {
        if (hub) hub->InitScreenIndicator(*marker);
    }
}

void CStuntMission::StartExtra() { BaseGameManager::Instance().totalPointsToCapture = totalPointsToCapture; }

void CStuntMission::SpawnCapturePoints() {
    points.clear();
    for (const Ref<Object>& point : SpawnMatched(capturePointPrefab, capturePointSpawnPoint)) {
        if (const Ref<StuntPoint> stunt = point->Get<StuntPoint>()) {
            // The point has to know its mission before it is kept and marked.
            stunt->Belong(*this);
            points.push_back(stunt);
        }
    }
    MarkNext();
}

// Shows the mark of the first point not yet taken and hides those of the later ones, so the points
// are led through in list order. With the first of three taken, the second is marked and the third
// is not.
void CStuntMission::MarkNext() {
    bool marked = false;
    for (const Ref<StuntPoint>& point : points) {
        if (!point || point->Taken()) continue;
        Show(point->mark, !marked);
        marked = true;
    }
}

}  // namespace kestrun::game
