/// Brings a character back after death: at its start location, at a free spawn point of its grouping, or where it
/// stands, after a random delay.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun::walker {

/// A place to appear at. Free while nothing on its blocking layers stands in the ball of `size` above it.
class SpawnPoint : public Component {
public:
    int grouping = -1;  ///< -1 serves every respawner
    float size = 1;     // m around it that must be clear
    LayerMask blockingLayers = everyLayer;

    bool IsFree(const Object& arriving) const;
    /// The points that are enabled now, in the order they were enabled.
    static std::vector<Ref<SpawnPoint>> All();

protected:
    void Enabled() override;
    void Disabled() override;
};

class Respawner : public Component {
public:
    enum class Positioning { InPlace, StartLocation, SpawnPoint };

    Positioning positioning = Positioning::StartLocation;
    int grouping = -1;           ///< of the spawn points it takes; -1 for any
    float minRespawnTime = 2;    // s of game time
    float maxRespawnTime = 2;    // s of game time
    bool respawnOnDeath = true;  ///< when its object's `Health` dies

    Event<> onRespawn;

    /// Resets the object's `Health`, then places and shows it; with no free spawn point it tries again after a
    /// random delay.
    void Respawn();
    /// Respawns after a random delay between the two times.
    void ScheduleRespawn();
    Pose StartLocation() const { return start; }

protected:
    void Created() override;

private:
    void OnDeath();
    bool Place();

    Pose start;
};

}  // namespace kestrun::walker
