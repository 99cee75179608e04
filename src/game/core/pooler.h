/// On a pooled vehicle or driver: when it is switched off, it counts itself back in with the hub and, after a while,
/// goes back under its pool's root, where inactive children are the free items.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

class ZPooler : public Component {
public:
    enum class PoolName { PoliceCarPool = 0, PoliceDriverPool = 1, PlayerCarPool = 2, HeliPool = 3, CheatsPool = 4 };

    static constexpr float vehicleReturnDelay = 12;  // s of game time, so that a car left behind is not taken at once
    static constexpr float cheatsReturnDelay = 2;    // s

    PoolName poolName = PoolName::PlayerCarPool;

    /// Puts the item under its pool's root.
    void AddInPool();

protected:
    void Disabled() override;
};

}  // namespace kestrun::game
