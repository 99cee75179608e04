/*
 * Moves a vehicle between the traffic and the hero by switching two opposed sets of parts and by
 * emptying or refilling its slot in the spawner's list. The slot doubles as the record of which
 * state the vehicle is in, which IsOutOfTraffic reads back. SeatDriver fills the seat, from a pool
 * before a template.
 */
#include "game/vehicles/traffic_hand_over.h"

#include "engine/physics/colliders.h"
#include "game/core/showing.h"
#include "game/vehicles/traffic_spawner.h"
#include "kits/traffic/simple_car.h"

namespace kestrun::game {
namespace {

void SwitchTraffic(const TrafficSeat& parts, bool traffic) {
    Switch(parts.m_TSSimpleCar, traffic);
    Switch(parts.m_TSTrafficAI, traffic);
    Switch(parts.m_SensorBoxCollider, traffic);
    Switch(parts.m_MeshCollider, !traffic);
    Show(parts.trafficCarObject, traffic);
}

}  // namespace

void LeaveTraffic(Object& vehicle, const TrafficSeat& parts) {
    if (parts.m_TSTrafficAI) {
        // The route is reset and the lane let go while the traffic mind is still switched on;
        // SwitchTraffic turns it off last.
        parts.m_TSTrafficAI->ResetRoute();
        const Ref<ZCarIndex> index = vehicle.Get<ZCarIndex>();
        if (const Ref<MTSTrafficSpawner> spawner = MTSTrafficSpawner::mainInstance; spawner && index) {
            spawner->TrafficCars()[index->myIndex] = nullptr;
        }
        parts.m_TSTrafficAI->Disable(true);
    }
    SwitchTraffic(parts, false);
}

void JoinTraffic(Object& vehicle, const TrafficSeat& parts) {
    SwitchTraffic(parts, true);
    const Ref<ZCarIndex> index = vehicle.Get<ZCarIndex>();
    if (const Ref<MTSTrafficSpawner> spawner = MTSTrafficSpawner::mainInstance;
        spawner && index && parts.m_TSTrafficAI) {
        // Filled only after the parts are on, so that whoever finds the vehicle through its slot
        // meets a running traffic mind.
        spawner->TrafficCars()[index->myIndex] = &*parts.m_TSTrafficAI;
    }
}

bool IsOutOfTraffic(const Object& vehicle, const TrafficSeat& parts) {
    const Ref<ZCarIndex> index = vehicle.Get<ZCarIndex>();
    const Ref<MTSTrafficSpawner> spawner = MTSTrafficSpawner::mainInstance;
    if (!spawner || !index || !parts.m_TSTrafficAI || index->myIndex < 0 ||
        index->myIndex >= std::ssize(spawner->TrafficCars())) {
        return false;
    }
    // An empty slot and one holding another vehicle both count as out; a vehicle without a valid
    // slot was already answered with false.
    return spawner->TrafficCars()[index->myIndex].load() != &*parts.m_TSTrafficAI;
}

Ref<Object> SeatDriver(const Ref<Object>& pool, const std::vector<Template>& templates, Object& seat, bool* madeAnew) {
    if (madeAnew) *madeAnew = false;
    const Pose pose = seat.WorldPose();
    if (pool && pool->ChildCount() > 0) {
        // Reparenting takes the driver out of the pool, so the next call gets a different child.
        Object& driver = pool->Child(0);
        driver.SetParent(seat, Object::Keep::WorldPose);
        driver.SetPose(pose);
        driver.Show();
        return driver;
    }
    if (templates.empty()) return {};
    if (madeAnew) *madeAnew = true;
    return Instantiate(Random().Pick(templates), pose, seat);
}

}  // namespace kestrun::game
