/// The helicopter missions' routes: the start points spread over the city, of which the mission root picks the
/// nearest one not yet flown, and each route's checkpoints with the counter of those passed. A flown route is saved
/// under its object's name and is never offered again.
#pragma once

#include <array>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun {
class Collider;
}
namespace kestrun::ui {
class Text;
}

namespace kestrun::game {

class CheckpointController;
class HelicopterPlayer;

/// On a route's start point, whose collider the search finds.
class EnableHeliMission final : public Component {
public:
    /// The route, carrying its `CheckpointController`.
    Ref<Object> HeliMission;

    void StartHeliMission();
    /// Saved as flown; its point goes for good.
    void CompleteMission();
    /// Given up: the route and its point go until the city is loaded anew.
    void StopHeliMission();
    Ref<CheckpointController> GetCheckpointController() const;

protected:
    /// A flown route's point takes itself away.
    void Enabled() override;
};

/// On the helicopter mission root: once it is switched on, it starts the nearest route not yet flown.
class DecideHelicopterMissions final : public Component {
public:
    static constexpr float searchDelay = 0.1f;  // s of game time after the root is switched on

    /// The parent of the start points.
    Ref<Object> MissionPoints;
    float radius = 200;        ///< m of the first search; searches that find nothing widen it for good
    LayerMask ignoreMask = 0;  ///< the start points' layers
    std::array<Ref<Collider>, 5> positions;
    float t = 0;              ///< points found by the last query
    float min = 0, Dist = 0;  // m
    Ref<Collider> MaxCol;     ///< the chosen, nearest start point
    Ref<EnableHeliMission> enableHeliMission;

    void GetPoints();
    /// Widens the search until something is found: twice, twice again, then half as much again.
    void AgainSelectPointIfNotWorking();
    void SelectAndEnableMission();
    void OnCompleteMission();
    void OnStopHeliMission();

protected:
    void Enabled() override;

private:
    void Query();
};

/// On a route: the marker shows the next checkpoint, and the counter the checkpoints passed of the route's total.
class CheckpointController final : public Component {
public:
    /// The marker, placed on the next checkpoint.
    Ref<Object> checkpoint;
    /// The route's checkpoints in flying order, each a trigger tagged "Stop".
    std::vector<Ref<Object>> positions;
    Ref<HelicopterPlayer> HeliPlayer;
    int CounterForPositions = 0;
    int TotalCount = 0;
    Ref<Object> CP_CounterObj;
    Ref<ui::Text> CP_Counter;

    void SetCheckpoint_Pos_Rot(const Object& point);
    /// A checkpoint was passed: the marker moves on, or the route is done.
    void GoToNextCheckpoint();
    /// Every checkpoint back, and the route off.
    void ResetCheckpoints();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void ShowCount(int passed);
};

}  // namespace kestrun::game
