/// Authored places on the lanes that a spawner respects: volumes, boxes of road that no car may be put down in or
/// that hold only so many cars at once; and event triggers, which keep a car standing at a starting point until the
/// player comes by, then let it go into the traffic.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "kits/traffic/traffic_ai.h"

namespace kestrun::traffic {

/// A box about its object, in its axes. Its tests may come from a worker thread; they read what the main thread
/// last saw.
class TSTrafficVolume : public Component {
public:
    Vec3 size{20, 8, 20};         // m
    bool spawningAllowed = true;  ///< false: no car is ever put down inside it
    int maxCars = 0;              ///< cars on it beyond which no more are put down there; 0 for no limit

    bool Contains(Vec3 point) const;
    bool AllowedToSpawn() const;
    /// A car put down inside it, counted until it drives out or leaves the road. From the main thread.
    void AddCar(TSTrafficAI& car);
    /// The cars counted on it now.
    const std::vector<Ref<TSTrafficAI>>& Cars() const { return cars; }

protected:
    void Created() override;

private:
    void Tick() override;
    void Refresh();

    mutable std::mutex guard;
    Pose pose;
    std::vector<Ref<TSTrafficAI>> cars;
    std::atomic<int> carsOnSection = 0;
};

/// A car held at rest at its starting point, shown, until something of `triggerTag` enters the trigger collider on
/// the same object.
class TSEventTrigger : public Component {
public:
    /// The spawner puts a car at `startingPoint` for it when the traffic is first laid out.
    bool spawnCarOnStartingPoint = true;
    PointRef startingPoint;
    std::string triggerTag = "Player";

    /// Forgets any car it held, before a spawner lays out the traffic.
    void InitializeMe();
    /// Takes a car that stands placed at the starting point and holds it there.
    void SetCar(TSTrafficAI& car);
    /// Lets the held car drive off into the traffic.
    void Release();
    const Ref<TSTrafficAI>& HeldCar() const { return car; }

protected:
    void TriggerEntered(const Contact& contact) override;

private:
    Ref<TSTrafficAI> car;
};

}  // namespace kestrun::traffic
