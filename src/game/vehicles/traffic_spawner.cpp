/*
 * Builds the pool of cars, keeps its main-thread bookkeeping and parks cars that fall out of
 * range. Started settles the thread count, then InitializeMe gathers lanes, neighbouring spawners,
 * triggers and spheres before Populate fills the slots; its last step lets the worker act. From
 * then on each physics step copies positions and spheres for the worker, and at intervals
 * RecyclePass walks part of the pool and parks cars, which offers them to AddCar again. One slot
 * number ties together the parallel vectors of car, object, position and far flag.
 */
#include "game/vehicles/traffic_spawner.h"

#include <algorithm>
#include <deque>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "game/vehicles/kerb_spot.h"

namespace kestrun::game {
namespace {

/// The component of each active object that carries one.
template <class T>
std::vector<Ref<T>> FindEach() {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& carrier : Scenes::FindAll([](const Object& o) { return bool(o.Get<T>()); })) {
        found.push_back(carrier->Get<T>());
    }
    return found;
}

constexpr float carMargin = 3;         // m added to a car's length
constexpr float reservedShare = 1.5f;  // of a car's length held around it when it is placed
// Being above 1, it leaves a gap between placing and parking, so a car put down at the rim is not
// parked at once. With an outer radius of 290 m the limit is 1.2 * 84100 = 100920 m², about 318 m.
constexpr float farShare = 1.2f;       // of the outer radius squared beyond which a car is parked

}  // namespace

float MTSTrafficSpawner::RespawnUpSideDownTime() {
    const Ref<MTSTrafficSpawner>& spawner = mainInstance;
    return spawner ? spawner->respawnUpSideDownTime : 2;
}

// The worker reads this object's members, so it must be joined before they go; destroying a
// joinable std::thread would also end the program.
MTSTrafficSpawner::~MTSTrafficSpawner() { StopWorker(); }

void MTSTrafficSpawner::SetMaxDistance(float value) {
    maxDistance = value;
    ComputeRadii();
}

void MTSTrafficSpawner::SetOffset(float value) {
    offset = value;
    ComputeRadii();
}

// Must run after either distance changes, as the tests read just these squares. With 150 and 140
// the ring runs from 10 m to 290 m, giving 100 and 84100.
void MTSTrafficSpawner::ComputeRadii() {
    maxDistanceSQRMax = (maxDistance + offset) * (maxDistance + offset);
    maxDistanceSQRMin = (maxDistance - offset) * (maxDistance - offset);
}

void MTSTrafficSpawner::Started() {
    started = true;
    fixedTimeStep = Time::PhysicsStep();
    maxTimeStep = Time::longestFrame;
    const int processors = disableMultiThreading ? 0 : Device::ProcessorCount();
    // Settled before InitializeMe, because Populate hands it on to each car as multiThreading.
    // With 0, PhysicsTick does the scanning and placing itself.
    threadsCount = processors < 2 ? 0 : 1;
    if (initializeOnStart) InitializeMe();
    StartWorker();
}

void MTSTrafficSpawner::Enabled() {
    // Before Started has run the thread count is not settled, so the first start is left to
    // Started and this one serves later re-enabling.
    if (started) StartWorker();
}

void MTSTrafficSpawner::Disabled() { StopWorker(); }

void MTSTrafficSpawner::InitializeMe() {
    if (!IsRunning() || _Initialized) return;
    {
        // Populate measures its clearance around the spawner from this copy, so it is filled here
        // without waiting for CopyWorld.
        std::scoped_lock lock(worldGuard);
        myPosition = Self().Position();
    }
    if (!manager) manager = Scenes::FindComponent<traffic::TrafficLaneManager>();
    // Only spawners of the same lanes share them out; the others' rings are none of its business.
    otherSpawners.clear();
    int spawners = 0;
    for (const Ref<MTSTrafficSpawner>& other : FindEach<MTSTrafficSpawner>()) {
        if (other->manager != manager) continue;
        ++spawners;
        if (&*other != this) otherSpawners.push_back({other});
    }
    otherSpawnersPresent = spawners >= 2;
    eventTriggers = FindEach<traffic::TSEventTrigger>();
    weHaveEventTriggers = !eventTriggers.empty();
    for (const Ref<traffic::TSEventTrigger>& trigger : eventTriggers) trigger->InitializeMe();
    if (carriesDrivableCars) mainInstance = Ref<MTSTrafficSpawner>(*this);
    trafficCarsParent = TrafficCarsContainer;
    // The ring starts out filled with lane 0, point 0. AddCar puts these entries through the same
    // tests as scanned ones, so they need no mark.
    pointsIndex.assign(ringLength, {});
    currentPointIndex = 0;
    // Populate's sphere test reads the copy made here, so this has to come first.
    RefreshSpheres();
    Populate();
    // Set last: the worker leaves lanes and pool alone until it reads true, so it cannot meet
    // vectors that are still being built.
    _Initialized = true;
}

// Doubles the longer overhang from the origin, so the length also covers a car whose origin is off
// centre. A box from -2 to 2.5 m along z gives 2 * 2.5 + 3 = 8 m.
float MTSTrafficSpawner::CarLength(Object& car) const {
    const Bounds box = SolidBoxBounds(car);
    return box.IsEmpty() ? carMargin : 2 * std::max(-box.min.z, box.max.z) + carMargin;
}

void MTSTrafficSpawner::PlaceOnPoint(traffic::TSTrafficAI& car, int lane, int point) {
    const traffic::TrafficLane& data = manager->lanes[lane];
    const Vec3 here = data.points[point].position + globalPointOffset;
    const int ahead = std::min(point + 1, static_cast<int>(data.points.size()) - 1);
    Vec3 toward = data.points[ahead].position + globalPointOffset - here;
    // The last point has no next one, so the heading comes from the point before it.
    if (ahead == point && point > 0) toward = here - data.points[point - 1].position - globalPointOffset;
    car.Self().SetPose({here + axis::up * respawnAltitude, LookRotation(toward)});
}

// The slot's far flag must be clear on entry: the count goes up unconditionally, and parking twice
// would count one car twice. The flag is raised after the car is off and moved, because AddCar on
// the worker looks for raised flags.
void MTSTrafficSpawner::Park(int slot) {
    traffic::TSTrafficAI* car = trafficCars[slot];
    car->Disable();
    car->Self().SetPosition(unusedCarsPosition);
    trafficCarsPositions[slot] = unusedCarsPosition;
    trafficCarsFarIndexes[slot] = true;
    ++_totalFarCars;
}

// For the main thread; the worker draws from workerRandom, so the two threads share no sequence.
RandomSequence& MTSTrafficSpawner::Draws() { return carriesDrivableCars ? Random() : ownRandom; }

void MTSTrafficSpawner::Populate() {
    if (cars.empty() || !manager || manager->lanes.empty()) return;
    totalAmountOfCars = std::max(totalAmountOfCars, amount.load());
    ComputeRadii();
    trafficVolumes = FindEach<traffic::TSTrafficVolume>();
    int frequencies = 0;
    for (const TSSpawnVehicles& kind : cars) frequencies += kind.frequency;
    // Leaves room for the listed frequencies even when the wished total is smaller: with
    // frequencies 2 and 3 and a total of 5 there are max(5, 2 + 5) = 7 slots.
    const int count = std::max(totalAmountOfCars, static_cast<int>(cars.size()) + frequencies);
    // Atomics can be neither copied nor moved, so a vector of full size is built and moved in
    // whole instead of being resized.
    trafficCars = std::vector<std::atomic<traffic::TSTrafficAI*>>(count);
    trafficCarsFarIndexes = std::vector<std::atomic<bool>>(count);
    trafficCarsTransform.assign(count, {});
    trafficCarsPositions.assign(count, {});

    const int lanes = static_cast<int>(manager->lanes.size());
    int kind = 0;
    bool firstBeyond = true;  // the first car past the listed ones takes the first kind, later ones any
    int triggerIndex = 0;     // moves on once a slot, whether or not that slot went to a trigger
    for (int slot = 0; slot < count; ++slot) {
        // Deals the slots out kind by kind, passing over a frequency of 0. With frequencies 2 and
        // 3, slots 0 and 1 take kind 0, slots 2 to 4 kind 1, slot 5 kind 0 again, and later slots
        // a drawn kind.
        while (kind < static_cast<int>(cars.size()) && currentAmountOfCar >= cars[kind].frequency) {
            ++kind;
            currentAmountOfCar = 0;
        }
        int chosen = kind;
        if (kind >= static_cast<int>(cars.size())) {
            chosen = firstBeyond ? 0 : Draws().Int(0, static_cast<int>(cars.size()));
            firstBeyond = false;
        }
        ++currentAmountOfCar;
        chosen = std::clamp(chosen, 0, static_cast<int>(cars.size()) - 1);

        Object& made = Instantiate(cars[chosen].cars, {}, TrafficCarsContainer);
        const Ref<traffic::TSTrafficAI> ai = made.Get<traffic::TSTrafficAI>();
        // A template without the driving component leaves its slot null, which is one reason why
        // loops over the pool test the pointer.
        if (!ai) {
            made.Destroy();
            continue;
        }
        const float length = CarLength(made);
        ai->CarDepth = length;
        ai->lanes = &*manager;
        ai->multiThreading = threadsCount > 0;
        ai->upsideDownTime = respawnUpSideDownTime;
        ai->initialized = true;
        made.Add<ZCarIndex>().myIndex = slot;
        trafficCars[slot] = &*ai;
        trafficCarsTransform[slot] = made;
        ++trafficarLastAdded;

        int lane = Draws().Int(0, lanes - 1);
        int point = Draws().Int(0, static_cast<int>(manager->lanes[lane].points.size()) - 1);
        // A draw near the lane's end is repeated once. The second is taken as it comes, since the
        // length test below can still refuse it.
        if (static_cast<float>(manager->lanes[lane].points.size()) - length <= static_cast<float>(point)) {
            lane = Draws().Int(0, lanes - 1);
            point = Draws().Int(0, static_cast<int>(manager->lanes[lane].points.size()) - 1);
        }
        Ref<traffic::TSEventTrigger> trigger;
        if (weHaveEventTriggers && triggerIndex < static_cast<int>(eventTriggers.size())) {
            for (size_t k = triggerIndex; k < eventTriggers.size() && !trigger; ++k) {
                const Ref<traffic::TSEventTrigger>& candidate = eventTriggers[k];
                if (!candidate || !candidate->spawnCarOnStartingPoint) continue;
                const traffic::PointRef start = candidate->startingPoint;
                // A starting point off the lanes would put the car nowhere.
                if (start.lane < 0 || start.lane >= lanes || start.point < 0 ||
                    start.point >= static_cast<int>(manager->lanes[start.lane].points.size())) {
                    continue;
                }
                trigger = candidate;
                lane = start.lane;
                point = start.point;
            }
        }
        ++triggerIndex;
        const traffic::TrafficLane& data = manager->lanes[lane];
        const Vec3 at = data.points[point].position + globalPointOffset;
        std::deque<traffic::PointRef> reserved;
        const bool fits = data.Length() - data.points[point].distance >= reservedShare * length;
        int currentVolume = -1;
        // ReserveLane stands last because it claims points: it is reached once the other tests
        // have passed, so a car refused by them holds no lane. vehicleTypes is a bit mask, where
        // type 2 needs bit 2 set.
        const bool placed = slot < amount - 1 && fits && (data.vehicleTypes >> ai->myVehicleType & 1) &&
                            !InNoSpawnSphere(at) && !ForbiddenByVolume(at, currentVolume) &&
                            SquaredLength(at - Where()) >= initialNotSpawningRadius * initialNotSpawningRadius &&
                            manager->ReserveLane(lane, ai->Id(), point, reservedShare * length, reserved);
        if (!placed) {
            Park(slot);
            continue;
        }
        const int held = static_cast<int>(reserved.size());
        ai->EnqueueReservedPoints(reserved);
        // The car stands in the middle of its held points: with 7 held from point 10 it goes to 10
        // + 6 / 2 = 13, and the last one held is 16.
        PlaceOnPoint(*ai, lane, point + (held - 1) / 2);
        trafficCarsPositions[slot] = made.Position();
        ai->InitializeWaypoints(lane, point + held - 1, point + held - 2, point, respawnIfUpSideDown);
        trafficCarsFarIndexes[slot] = false;
        if (trigger) {
            trigger->SetCar(*ai);
        } else {
            ai->Enable();
        }
        CountInVolume(currentVolume, *ai);
    }
}

// Locks worldGuard, which is not recursive, so a caller must not hold it already; the same goes
// for InNoSpawnSphere.
Vec3 MTSTrafficSpawner::Where() const {
    std::scoped_lock lock(worldGuard);
    return myPosition;
}

bool MTSTrafficSpawner::InNoSpawnSphere(Vec3 point) const {
    std::scoped_lock lock(worldGuard);
    return std::any_of(spheres.begin(), spheres.end(), [&](const TransformsSpawningCheck& sphere) {
        return SquaredLength(point - sphere.Position) < sphere.sqrRadius;
    });
}

// Counts the other spawner's whole outer disc, its inner zone included. AddCar refuses points
// there, and RecyclePass leaves cars there unparked.
bool MTSTrafficSpawner::InOtherSpawner(Vec3 point) const {
    for (const OtherSpawners& other : otherSpawners) {
        const MTSTrafficSpawner* spawner = other.spawnerReference.Get();
        if (spawner && SquaredLength(point - spawner->Where()) < spawner->maxDistanceSQRMax) return true;
    }
    return false;
}

// Where volumes overlap, the first in the list wins.
int MTSTrafficSpawner::VolumeAt(Vec3 point) const {
    for (size_t i = 0; i < trafficVolumes.size(); ++i) {
        const traffic::TSTrafficVolume* volume = trafficVolumes[i].Get();
        if (volume && volume->Contains(point)) return static_cast<int>(i);
    }
    return -1;
}

// currentVolume is set on either outcome, so a caller that goes on to place the car can pass it to
// CountInVolume.
bool MTSTrafficSpawner::ForbiddenByVolume(Vec3 point, int& currentVolume) const {
    currentVolume = VolumeAt(point);
    return currentVolume >= 0 && !trafficVolumes[currentVolume]->AllowedToSpawn();
}

void MTSTrafficSpawner::CountInVolume(int currentVolume, traffic::TSTrafficAI& car) {
    if (currentVolume < 0) return;
    if (const Ref<traffic::TSTrafficVolume>& volume = trafficVolumes[currentVolume]) volume->AddCar(car);
}

void MTSTrafficSpawner::RefreshSpheres() {
    for (TransformsSpawningCheck& check : transformSpawningCheck) {
        // Picks up a radius changed at run time; the initial -1 differs from a real radius, so the
        // first call computes the square.
        if (check.lastinitialNotSpawningRadius != check.initialNotSpawningRadius) {
            check.sqrRadius = check.initialNotSpawningRadius * check.initialNotSpawningRadius;
            check.lastinitialNotSpawningRadius = check.initialNotSpawningRadius;
        }
        // A sphere whose object is gone stays where it last was.
        if (check.transform) check.Position = check.transform->Position();
    }
    std::scoped_lock lock(worldGuard);
    spheres = transformSpawningCheck;
}

void MTSTrafficSpawner::CopyWorld() {
    for (size_t slot = 0; slot < trafficCars.size(); ++slot) {
        // An empty slot keeps its last position.
        if (trafficCars[slot].load() && trafficCarsTransform[slot])
            trafficCarsPositions[slot] = trafficCarsTransform[slot]->Position();
    }
    RefreshSpheres();
    {
        std::scoped_lock lock(worldGuard);
        myPosition = Self().Position();
    }
    timeScale = Time::Scale();
}

void MTSTrafficSpawner::Tick() { CopyWorld(); }

void MTSTrafficSpawner::PhysicsTick() {
    CopyWorld();
    sinceAction += Time::Delta();
    if (sinceAction < refreshTime) return;
    // Time beyond the interval is dropped, so one physics step runs at most one pass.
    sinceAction = 0;
    RecyclePass();
    if (threadsCount == 0 && _Initialized) {
        ScanLanes(stepBatch);
        AddCar(Draws());
    }
}

void MTSTrafficSpawner::RecyclePass() {
    const Vec3 here = Where();
    const int count = static_cast<int>(trafficCars.size());
    // Both counters are members, so a pass resumes where the last one stopped. With a limit of 50
    // and a pool of 120 full slots, the passes cover slots 0 to 50, 51 to 101 and 102 to 119;
    // returning skips the increment, so the slot it stopped at comes first next time.
    for (; currentFarCar < count; ++currentFarCar, ++time) {
        traffic::TSTrafficAI* car = trafficCars[currentFarCar];
        if (!car) continue;
        car->SetPointOffset(globalPointOffset);
        if (time > carsCheckedPerFrame) {
            time = 0;
            return;
        }
        const Vec3 position = trafficCarsPositions[currentFarCar];
        const float distance = SquaredLength(position - here);
        const bool near =
            car->reservedForEventTrigger || (distance <= farShare * maxDistanceSQRMax && car->Self().IsActiveInScene());
        if (near) {
            // The exchange lowers the count just when the flag was really up, which keeps the two
            // in step.
            if (trafficCarsFarIndexes[currentFarCar].exchange(false)) --_totalFarCars;
        } else if (!trafficCarsFarIndexes[currentFarCar] && !car->Spawning && !InOtherSpawner(position)) {
            Park(currentFarCar);
        }
        // Sent each time a car is checked, not just when it crosses the range, so handlers must
        // bear repeats.
        const auto& notice = distance > closerRange * closerRange ? car->OnFarRange : car->OnCloserRange;
        if (notice) notice();
    }
    currentFarCar = 0;
    time = 0;
}

void MTSTrafficSpawner::DisableAllCars() {
    _oldAmount = amount;
    // The old amount is kept for EnableCars, and 0 makes AddCar place nothing more.
    amount = 0;
    for (auto& slot : trafficCars) {
        if (traffic::TSTrafficAI* car = slot.load(); car && car->IsEnabled()) car->Disable();
    }
}

void MTSTrafficSpawner::UpdateCarAmountInstantly(int count) {
    amount = std::clamp(count, 0, totalAmountOfCars);
    const auto enabled = [this] {
        return std::count_if(trafficCars.begin(), trafficCars.end(), [](auto& slot) {
            const traffic::TSTrafficAI* car = slot.load();
            return car && car->IsEnabled();
        });
    };
    // Switches off the first enabled car in slot order and counts again until the rest fit.
    // Raising the amount enables nothing here; AddCar fills up over later passes.
    while (enabled() > amount) {
        for (auto& slot : trafficCars) {
            if (traffic::TSTrafficAI* car = slot.load(); car && car->IsEnabled()) {
                car->Disable();
                break;
            }
        }
    }
}

}  // namespace kestrun::game
