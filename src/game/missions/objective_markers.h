/// The small objectives inside story missions: the capture point of a stunt mission, the marker that completes a
/// mission when reached, the parking point of the stolen-car mission, and the camera that shows an objective.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

class CStuntMission;

/// Counts when driven or flown through, and completes its mission with the last of them. A run given up takes its
/// points with it.
class StuntPoint final : public Component {
public:
    /// What leads the player to it, shown while it is the next of its run to drive through: the marks of points down
    /// one straight road would stand on one another, their distances over each other.
    Ref<Object> mark;

    /// The set-up run that made it; a point left over from an earlier run completes nothing.
    void Belong(CStuntMission& setUp);
    void OnDisableMe();
    void TriggerEntered(const Contact& contact) override;
    bool Taken() const { return taken; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    Ref<CStuntMission> owner;
    int ownerRun = 0;
    /// Taken already: a vehicle's parts may enter in several physics steps of the one frame before it goes.
    bool taken = false;
};

class ZMissionCompleteEvent final : public Component {
public:
    void MissionDone();
    void DestroyMe();

protected:
    void Enabled() override;
    void Disabled() override;
};

/// Marks a lift for the screen's edge.
class ZLift final : public Component {
protected:
    void Enabled() override;
};

class MParkingPoint final : public Component {
public:
    static constexpr const char* stolenCarMission = "MCarStollenDealer";

    void TriggerEntered(const Contact& contact) override;
};

/// Hovers up and down by a place and keeps looking at the objective.
class ZObjectiveCamera final : public Component {
public:
    Ref<Object> target;
    Ref<Object> camPosition;
    float upValue = 10;  // m of world height that it rises to
    float time = 5;      // s of each way

    void SetTarget(Object& t, Object& p);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void LateTick() override;
};

}  // namespace kestrun::game
