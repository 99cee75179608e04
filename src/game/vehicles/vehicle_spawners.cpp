/*
 * Two endless routines move vehicles between a pool held by the gameplay hub and the ground around
 * the hero. Placement takes vehicles out of the pool, and Return puts back those left behind. They
 * work on the list that StockOf hands out, which together with the pool, the counter and the waits
 * is where the kinds of spawner differ. Either routine skips its round while the hub or its player
 * is absent.
 */
#include "game/vehicles/vehicle_spawners.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "game/core/gameplay_controller.h"
#include "game/core/tags.h"
#include "game/vehicles/drive_source.h"

namespace kestrun::game {

void VehicleSpawner::Started() {
    Run(Placement(), "Placement");
    Run(Return(), "Return");
}

std::vector<Ref<Object>> VehicleSpawner::FindPoints(const Object& hero) const {
    std::vector<Ref<Object>> points;
    for (const Ref<Collider>& collider : OverlapSphere(hero.Position(), radius, ignoreMask, Triggers::Include)) {
        points.push_back(collider->Self());
    }
    // Sorting comes before the cut, so of nine points found the nearest five stay.
    std::ranges::sort(points, {},
                      [&](const Ref<Object>& point) { return Distance(point->Position(), hero.Position()); });
    if (points.size() > mostPoints) points.resize(mostPoints);
    return points;
}

// The caller must have checked that the pool exists and has a child. Taking the vehicle out of the
// pool makes Child(0) another vehicle next time, and its entry in the placed list lets Return find
// it again.
void VehicleSpawner::PlaceOn(Object& point, Stock& stock) {
    Object& vehicle = stock.pool->Child(0);
    p = vehicle;
    vehicle.SetParent({}, Object::Keep::WorldPose);
    if (const Ref<DriveSource> source = vehicle.Get<DriveSource>()) source->ReservePoint(point);
    vehicle.SetPose(point.WorldPose());
    vehicle.Show();
    stock.placed->push_back(vehicle);
    ++*stock.counter;
}

Routine VehicleSpawner::Placement() {
    for (;;) {
        const Waits waits = Timing();
        co_await Seconds{waits.longWait};
        const Ref<GameplayController>& found = GameplayController::Instance;
        if (!found || !found->player) continue;
        GameplayController& hub = *found;
        const std::vector<Ref<Object>> points = FindPoints(*hub.player);
        t = static_cast<float>(points.size());
        for (const Ref<Object>& point : points) {
            // Points can vanish and the stock can run out during this wait, so both are looked at
            // afresh for each point. A short wait of 0, as for jetpacks, runs through the points
            // without a pause.
            if (waits.shortWait > 0) co_await Seconds{waits.shortWait};
            Stock stock = StockOf(hub);
            // With NumberOfVehicle at 3, counts 0 to 3 pass and placing stops at 4. A failure here
            // ends the round, while a switched-off point below loses only its own turn.
            if (!point || !hub.player || *stock.counter > NumberOfVehicle || !stock.pool ||
                stock.pool->ChildCount() == 0) {
                break;
            }
            if (!point->IsActiveInScene() || !point->Get<Collider>()->IsEnabled()) continue;
            if (MayPlaceAt(*point, *hub.player)) PlaceOn(*point, stock);
        }
    }
}

Routine VehicleSpawner::Return() {
    for (;;) {
        co_await Seconds{Timing().midWait};
        const Ref<GameplayController>& found = GameplayController::Instance;
        if (!found || !found->player) continue;
        Stock stock = StockOf(*found);
        const Vec3 hero = found->player->Position();
        // A vehicle that no longer exists leaves the list too. With a radius of 150, one at
        // exactly 150 m stays out and one at 151 m is hidden and, if the pool is there, becomes
        // its child again for PlaceOn to reuse.
        std::erase_if(*stock.placed, [&](const Ref<Object>& vehicle) {
            if (!vehicle) return true;
            if (Distance(vehicle->Position(), hero) <= radius) return false;
            if (stock.pool) vehicle->SetParent(*stock.pool, Object::Keep::WorldPose);
            vehicle->Hide();
            return true;
        });
    }
}

VehicleSpawner::Stock ZPlayerCarSpawner::StockOf(GameplayController& hub) {
    return {hub.playerCarPool, &hub.spawnedPlayerCars, &playerSpawnedCars};
}

bool ZPlayerCarSpawner::MayPlaceAt(const Object& point, const Object& hero) {
    // A point at exactly the closeness distance is still refused.
    if (Distance(point.Position(), hero.Position()) > closeness) return true;
    Log::Error("Car is not spawning because of player closeness");
    return false;
}

VehicleSpawner::Stock ZHeliSpawner::StockOf(GameplayController& hub) {
    return {hub.heliPool, &hub.spawnedHeliCount, &heliSpawned};
}

VehicleSpawner::Stock ZJetPackSpawner::StockOf(GameplayController& hub) {
    return {hub.jetPackCarPool, &hub.spawnedJetPacks, &jetSpawned};
}

void ZJetPack::TriggerEntered(const Contact& contact) {
    if (contact.other && contact.other->HasTag(tag::player)) Log::Info("Player   {}", contact.other->Name());
}

}  // namespace kestrun::game
