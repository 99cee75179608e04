/*
 * Switching a pooled item off lowers the hub's count for its kind, if it has one, and for player
 * cars, helicopters and cheat items books the move back under the pool's root. Police items are
 * only counted: AddInPool has no root for them and leaves them where they are.
 */
#include "game/core/pooler.h"

#include <algorithm>

#include "game/core/gameplay_controller.h"

namespace kestrun::game {

void ZPooler::Disabled() {
    if (Self().IsSceneUnloading()) return;
    GameplayController& hub = *GameplayController::Instance;
    switch (poolName) {
        case PoolName::PoliceCarPool:
        // Stops at zero: a police item switched off at a count of 0 leaves 0, not -1.
        case PoolName::PoliceDriverPool: hub.policeCarCount = std::max(0, hub.policeCarCount - 1); break;
        case PoolName::PlayerCarPool:
            --hub.spawnedPlayerCars;
            CallAfter(vehicleReturnDelay, &ZPooler::AddInPool);
            break;
        case PoolName::HeliPool:
            --hub.spawnedHeliCount;
            CallAfter(vehicleReturnDelay, &ZPooler::AddInPool);
            break;
        case PoolName::CheatsPool: CallAfter(cheatsReturnDelay, &ZPooler::AddInPool); break;
    }
}

void ZPooler::AddInPool() {
    GameplayController& hub = *GameplayController::Instance;
    const Ref<Object> root = poolName == PoolName::PlayerCarPool ? hub.playerCarPool
                             : poolName == PoolName::HeliPool    ? hub.heliPool
                             : poolName == PoolName::CheatsPool  ? hub.CheatsPool
                                                                 : Ref<Object>();
    if (root) hub.AddInPool(Self(), *root);
}

}  // namespace kestrun::game
