/// Spawners that keep drivable vehicles waiting near the hero: cars and bikes, helicopters and jetpacks. Each finds
/// the spawn points (sphere colliders on its layers) within its radius, places free vehicles of its pool on them, and
/// parks those that end up farther away than the radius. The hub's counters cap how many are out at once.
#pragma once

#include <vector>

#include "engine/core/static.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun::game {

class GameplayController;

/// What the three share: the search, the placing and the parking.
class VehicleSpawner : public Component {
public:
    static constexpr int mostPoints = 5;  ///< spawn points used from one search

    float radius = 150;  // m
    LayerMask ignoreMask = 0;
    int NumberOfVehicle = 3;

protected:
    struct Waits {
        float longWait, midWait, shortWait;  // s of game time
    };
    /// The pool, the counter and the list that a kind uses.
    struct Stock {
        Ref<Object> pool;
        int* counter;
        std::vector<Ref<Object>>* placed;
    };

    virtual Waits Timing() const = 0;
    virtual Stock StockOf(GameplayController& hub) = 0;
    /// False while the next one may not be placed on this point, for a reason of its own.
    virtual bool MayPlaceAt(const Object& /*point*/, const Object& /*hero*/) { return true; }

    void Started() override;

    /// The spawn points around the hero, nearest first, at most `mostPoints`.
    std::vector<Ref<Object>> FindPoints(const Object& hero) const;
    void PlaceOn(Object& point, Stock& stock);

    /// The number of points found in the latest search.
    float t = 0;
    /// The vehicle being placed.
    Ref<Object> p;

private:
    Routine Placement();
    Routine Return();
};

class ZPlayerCarSpawner final : public VehicleSpawner {
public:
    static constexpr float closeness = 5;  // m from the hero within which no car appears
    static inline Static<Ref<ZPlayerCarSpawner>> inst;
    std::vector<Ref<Object>> playerSpawnedCars;
    float longWait = 2, midWait = 1, shortWait = 0.1f;  // s

protected:
    void Enabled() override { inst = Ref<ZPlayerCarSpawner>(*this); }

private:
    Waits Timing() const override { return {longWait, midWait, shortWait}; }
    Stock StockOf(GameplayController& hub) override;
    bool MayPlaceAt(const Object& point, const Object& hero) override;
};

class ZHeliSpawner final : public VehicleSpawner {
public:
    static inline Static<Ref<ZHeliSpawner>> inst;
    std::vector<Ref<Object>> heliSpawned;
    float longWait = 4, midWait = 2, shortWait = 0.12f;  // s

protected:
    void Enabled() override { inst = Ref<ZHeliSpawner>(*this); }

private:
    Waits Timing() const override { return {longWait, midWait, shortWait}; }
    Stock StockOf(GameplayController& hub) override;
};

/// Nothing lowers its counter, so at most four jetpacks are placed in one visit of the city; a jetpack left behind
/// flies home to where it was made instead.
class ZJetPackSpawner final : public VehicleSpawner {
public:
    std::vector<Ref<Object>> jetSpawned;

private:
    Waits Timing() const override { return {3, 2, 0}; }
    Stock StockOf(GameplayController& hub) override;
};

/// On a jetpack: notes who steps up to it.
class ZJetPack : public Component {
protected:
    void TriggerEntered(const Contact& contact) override;
};

}  // namespace kestrun::game
