/*
 * Counts cars in boxes of road and holds parked cars until a tagged object arrives. Refresh, run
 * on creation and every tick, publishes the box's pose under a lock and the car count as an
 * atomic; Contains and AllowedToSpawn read those instead of the car list. An event trigger flags
 * and pauses its car in SetCar, and Release undoes both.
 */
#include "kits/traffic/traffic_volumes.h"

#include <algorithm>

#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"

namespace kestrun::traffic {

void TSTrafficVolume::Created() { Refresh(); }

void TSTrafficVolume::Tick() { Refresh(); }

void TSTrafficVolume::Refresh() {
    std::erase_if(cars, [this](const Ref<TSTrafficAI>& car) {
        return !car || !car->IsEnabled() || !Contains(car->Self().Position());
    });
    carsOnSection = static_cast<int>(cars.size());
    // Taken only now because the erase above calls Contains, which locks the same mutex; holding
    // it there would deadlock.
    std::scoped_lock lock(guard);
    pose = Self().WorldPose();
}

bool TSTrafficVolume::Contains(Vec3 point) const {
    Vec3 local;
    {
        std::scoped_lock lock(guard);
        local = pose.ToLocal(point);
    }
    const Vec3 half = size / 2.f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

bool TSTrafficVolume::AllowedToSpawn() const { return spawningAllowed && (maxCars <= 0 || carsOnSection < maxCars); }

void TSTrafficVolume::AddCar(TSTrafficAI& added) {
    if (std::find(cars.begin(), cars.end(), Ref<TSTrafficAI>(added)) != cars.end()) return;
    cars.push_back(added);
    // Published at once, so that maxCars already counts this car for spawns before the next tick.
    carsOnSection = static_cast<int>(cars.size());
}

void TSEventTrigger::InitializeMe() {
    if (car) car->reservedForEventTrigger = false;
    car = {};
}

void TSEventTrigger::SetCar(TSTrafficAI& held) {
    car = held;
    held.reservedForEventTrigger = true;
    held.Enable();
    held.Pause();
}

void TSEventTrigger::Release() {
    if (!car) return;
    car->reservedForEventTrigger = false;
    car->Resume();
    car = {};
}

void TSEventTrigger::TriggerEntered(const Contact& contact) {
    if (!contact.other) return;
    const Object& entered = contact.body ? contact.body->Self() : *contact.other;
    if (entered.HasTag(triggerTag)) Release();
}

}  // namespace kestrun::traffic
