#include "game/vehicles/traffic_hand_over.h"

#include "engine/physics/colliders.h"
#include "game/vehicles/traffic_spawner.h"
#include "kits/traffic/simple_car.h"

namespace kestrun::game {
namespace {

void Switch(const Ref<Component>& component, bool on) {
    if (component) component->SetEnabled(on);
}

void Switch(const TrafficParts& parts, bool traffic) {
    Switch(parts.simple, traffic);
    Switch(parts.ai, traffic);
    Switch(parts.sensor, traffic);
    Switch(parts.body, !traffic);
    if (parts.shown) parts.shown->SetActive(traffic);
}

}  // namespace

void LeaveTraffic(Object& vehicle, const TrafficParts& parts) {
    if (parts.ai) {
        parts.ai->ResetRoute();
        const Ref<ZCarIndex> index = vehicle.Get<ZCarIndex>();
        if (const Ref<MTSTrafficSpawner> spawner = MTSTrafficSpawner::mainInstance; spawner && index) {
            spawner->TrafficCars()[index->myIndex] = nullptr;
        }
        parts.ai->Disable(true);
    }
    Switch(parts, false);
}

void JoinTraffic(Object& vehicle, const TrafficParts& parts) {
    Switch(parts, true);
    const Ref<ZCarIndex> index = vehicle.Get<ZCarIndex>();
    if (const Ref<MTSTrafficSpawner> spawner = MTSTrafficSpawner::mainInstance; spawner && index && parts.ai) {
        spawner->TrafficCars()[index->myIndex] = &*parts.ai;
    }
}

Ref<Object> SeatDriver(const Ref<Object>& pool, const std::vector<Template>& templates, Object& seat, bool* madeAnew) {
    if (madeAnew) *madeAnew = false;
    const Pose pose = seat.WorldPose();
    if (pool && pool->ChildCount() > 0) {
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
