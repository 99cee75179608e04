/// The taxi mission's people and places: the passenger who walks to the taxi, the pick-up that names them, and the
/// chooser that puts the pick-up near the player and the drop point far off among a mission's candidate points.
#pragma once

#include <array>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun {
class Animator;
class Collider;
}  // namespace kestrun

namespace kestrun::game {

class TaxiPlayer;

class FollowTarget final : public Component {
public:
    static constexpr const char* doorTag = "dogstoper";

    /// Where to walk.
    Ref<Object> target;
    Ref<Animator> animator;
    Ref<TaxiPlayer> taxiPlayer;
    /// Where the passenger waits.
    Ref<Object> PassengerInitialPos;
    float walkSpeed = 1.4f;  ///< m/s of the walk to the door

    void StartFollowingTaxi();
    void ResetTransforms();

protected:
    void Created() override;
    void Enabled() override;
    void Tick() override;
    void TriggerEntered(const Contact& contact) override;

private:
    bool walking = false;
};

/// On the pick-up.
class TaxiTrigger final : public Component {
public:
    Ref<FollowTarget> TaxiPassenger;
    Ref<Object> DropPoint;
};

/// Within each taxi mission; works whenever the mission is switched on.
class DecideTaxiPickDropPoints final : public Component {
public:
    static constexpr float chooseDelay = 0.1f;  // s after the mission is switched on
    static constexpr float retryDelay = 1;      // s until it looks again when it found none
    static constexpr int most = 5;              ///< candidates looked at

    /// Holds the candidate points' colliders.
    Ref<Object> MissionPoints;
    Ref<Object> PickPoint, DropPoint;
    float radius = 300;  ///< m around the player within which candidates count
    LayerMask ignoreMask = 0;
    std::array<Ref<Collider>, most> positions;
    float t = 0;  ///< candidates found
    float min = 0, max = 0, Dist = 0;
    /// The farthest candidate, under the drop point.
    Ref<Collider> MaxCol;
    /// The taxi's HUD while the mission is on.
    Ref<Object> TaxiCanvas;

    void GetPoints();

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun::game
