/// What a story mission prepares when its set-up object is switched on: the reward, the clock, the mission's
/// statement line by line in the dialogue box (with a skip button), and what the mission needs in the city. A
/// combat set-up brings enemy cars; a stunt set-up brings capture points to drive or fly through. Both go when any
/// mission-end event comes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace kestrun::game {

class MissionSetUp : public Component {
public:
    static constexpr float skipButtonDelay = 2;  // s of game time before the skip button shows

    std::vector<std::string> missionStatment;
    float delay = 3;                // s of game time before the second line
    int reward = 1000;              // coins the mission pays
    int minutes = 1, seconds = 30;  ///< of the clock at the start
    /// The next line to show; each start, also a retry after a give-up, begins at the first.
    int index = 0;

    void SkipIntro();
    void ActivateSkipButton();
    void OnDisableMe();
    void UpdateMissionStatment();

    /// Counts up each time the set-up starts, so that what an earlier run left behind can tell it is stale.
    int RunCount() const { return run; }

protected:
    void Enabled() override;
    void Disabled() override;

    virtual void Spawn() = 0;
    /// The wait before each later line.
    virtual float LaterDelay() const = 0;
    virtual void StartExtra() {}

private:
    Routine Statement();
    void EndIntro();

    RoutineHandle statement;
    bool introRunning = false;
    int run = 0;
};

class WaypointGroup;

class CSMission final : public MissionSetUp {
public:
    static constexpr float laterDelay = 3.5f;  // s of game time between later lines

    /// Each car is made at its place by the template of the same index.
    std::vector<Template> cars;
    std::vector<Ref<Object>> spawnPoint;
    /// Each marker is made at its place by the template of the same index; `carParkedCount` picks which.
    std::vector<Template> parkingPrefab;
    std::vector<Ref<Object>> parkingSpawnPoint;
    int carParkedCount = 0;
    bool doHaveGuards = false;
    /// Each guard is made by the template of the same index, inside its place, and walks the route of that index.
    /// A guard whose place is hidden waits there until the place is shown. The mission above counts them among its
    /// enemies.
    std::vector<Template> guards;
    std::vector<Ref<Object>> spawnPoints;
    std::vector<Ref<WaypointGroup>> guardsPath;

    void SpawnEnemies();
    void SpawnParkPoint();

private:
    void Spawn() override { SpawnEnemies(); }
    float LaterDelay() const override { return laterDelay; }
};

class StuntPoint;

class CStuntMission final : public MissionSetUp {
public:
    std::vector<Template> capturePointPrefab;
    /// Each point is made at its place by the template of the same index, in the order they are to be driven
    /// through.
    std::vector<Ref<Object>> capturePointSpawnPoint;
    int totalPointsToCapture = 3;

    void SpawnCapturePoints();
    /// Marks the first point of the run not yet driven through, and no other.
    void MarkNext();

private:
    void Spawn() override { SpawnCapturePoints(); }
    float LaterDelay() const override { return delay; }
    void StartExtra() override;

    std::vector<Ref<StuntPoint>> points;
};

}  // namespace kestrun::game
