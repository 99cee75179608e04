/*
 * Finds free lane points, matches them with parked cars and steps the driving cars. ScanLanes
 * feeds a ring of candidate points, AddCar draws one, tests it again and reserves lane for a
 * parked car, and Place puts that car on the road. WorkerLoop drives all this on its own thread;
 * without one, PhysicsTick calls ScanLanes and AddCar, and Place acts directly. StartWorker and
 * StopWorker belong to the main thread, and placementGuard settles who sees a stop or a waiting
 * placement first.
 */
#include <chrono>
#include <deque>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/time/clock_source.h"
#include "engine/time/time.h"
#include "game/vehicles/traffic_spawner.h"

namespace kestrun::game {
namespace {

constexpr int freeAhead = 3;           ///< points past a candidate that must be free too
constexpr float reservedShare = 1.5f;  ///< of a car's length held around it when it is placed

}  // namespace

void MTSTrafficSpawner::StartWorker() {
    if (threadsCount == 0 || threads.joinable()) return;
    // Cleared before the thread starts, or a restarted worker would leave its loop at once.
    close = false;
    threads = std::thread([this] { WorkerLoop(); });
}

void MTSTrafficSpawner::StopWorker() {
    // Raised before placementGuard is taken. Place checks it under that guard, so either Place
    // sees the stop and gives up, or its placement is already in pending and gets cancelled below;
    // the join cannot hang on it.
    close = true;
    {
        // A placement that waits for the main thread would wait for ever: this is the main thread.
        std::scoped_lock lock(placementGuard);
        if (pending) {
            std::scoped_lock placement(pending->lock);
            pending->cancelled = true;
            pending->done.notify_all();
        }
    }
    if (threads.joinable()) threads.join();
}

void MTSTrafficSpawner::WorkerLoop() {
    // The engine's clock, which a run without a window simulates: real time, and repeatable there.
    const ClockSource& clock = Time::Source();
    const double start = clock.Seconds();
    double accumulator = 0;
    double previous = 0;
    while (!close) {
        const double now = clock.Seconds() - start;
        // Caps what a long stall adds: with a cap of 1/3 s and a step of 0.02 s, a stall of 2 s
        // yields about 16 steps instead of 100.
        accumulator += std::min(now - previous, maxTimeStep);
        previous = now;
        if (_Initialized) {
            // An exception that left the thread function would end the program, so it is logged on
            // the main thread and the loop goes on.
            try {
                ScanLanes(scanBatch);
                if (now - nextActionTimeDouble > refreshTime) {
                    nextActionTimeDouble = now;
                    AddCar(workerRandom);
                }
                while (accumulator >= fixedTimeStep && !close) {
                    // Steps are counted in clock time and scaled here: at half speed a 0.02 s step
                    // drives 0.01 s, and at scale 0 FixedStep returns at once.
                    FixedStep(static_cast<float>(fixedTimeStep) * timeScale);
                    accumulator -= fixedTimeStep;
                }
            } catch (const std::exception& error) {
                MainThread::Post([message = std::string(error.what())] { Log::Error("{}\n", message); });
            }
        }
        std::this_thread::sleep_for(std::chrono::duration<float>(workerNap));
    }
}

void MTSTrafficSpawner::FixedStep(float seconds) {
    if (seconds <= 0) return;
    for (auto& slot : trafficCars) {
        // Loaded once, so the test and the call use the same pointer even if the main thread
        // empties the slot in between.
        traffic::TSTrafficAI* car = slot.load();
        if (car && car->initialized && car->IsEnabled()) car->FixedStep(seconds);
    }
}

void MTSTrafficSpawner::WriteCandidate(int lane, int point) {
    std::scoped_lock lock(lock2);
    pointsIndex[currentPointIndex] = {lane, point};
    currentPointIndex = (currentPointIndex + 1) % ringLength;
}

void MTSTrafficSpawner::ScanLanes(int batch) {
    const Vec3 here = Where();
    const auto& lanes = manager->lanes;
    while (laneIndex1 < static_cast<int>(lanes.size())) {
        const traffic::TrafficLane& lane = lanes[laneIndex1];
        while (pointIndex1 < static_cast<int>(lane.points.size())) {
            // Returns before the index moves, so no point is skipped: a batch of 501 tests 500
            // points, and the next call starts with the one after.
            if (++checkNearLanesTimer >= batch) {
                checkNearLanesTimer = 0;
                return;
            }
            const int i = pointIndex1++;
            const float distance = SquaredLength(lane.points[i].position + globalPointOffset - here);
            if (distance <= maxDistanceSQRMin || distance >= maxDistanceSQRMax) continue;
            // With 100 points the last candidate is 96, whose three followers end at 99.
            if (i + freeAhead >= static_cast<int>(lane.points.size())) continue;
            bool free = true;
            for (int k = 0; k <= freeAhead && free; ++k) free = !lane.points[i + k].IsReserved();
            if (free) WriteCandidate(laneIndex1, i);
        }
        pointIndex1 = 0;
        ++laneIndex1;
    }
    laneIndex1 = 0;
}

void MTSTrafficSpawner::AddCar(RandomSequence& random) {
    PointsIndex candidate;
    {
        std::scoped_lock lock(lock2);
        candidate = pointsIndex[random.Int(0, ringLength - 1)];
    }
    const traffic::TrafficLane& lane = manager->lanes[candidate.lane];
    if (candidate.point >= static_cast<int>(lane.points.size())) return;
    const Vec3 at = lane.points[candidate.point].position + globalPointOffset;
    const float distance = SquaredLength(at - Where());
    int currentVolume = -1;
    // The candidate may have waited in the ring while cars and spawner moved, so the scan's
    // distance and reservation tests are repeated.
    if (lane.TotalOccupation() >= lane.trafficDensity * 100 || InNoSpawnSphere(at) ||
        ForbiddenByVolume(at, currentVolume) || InOtherSpawner(at) || lane.points[candidate.point].IsReserved() ||
        distance < maxDistanceSQRMin || distance > maxDistanceSQRMax) {
        return;
    }
    const int count = static_cast<int>(trafficCars.size());
    const int far = _totalFarCars;
    // count - far is the number of slots not parked: with 60 slots and 12 far, 48 are out, and an
    // amount of 50 lets one more in. An empty pool has far 0 and stops here, before the draw
    // below.
    if (amount == 0 || far == 0 || count - far >= amount) return;
    const auto isFar = [this](int at) { return trafficCars[at].load() && trafficCarsFarIndexes[at]; };
    int slot = random.Int(0, count);
    int steps = 0;
    while (steps < count && !isFar(slot)) {
        slot = (slot + 1) % count;
        ++steps;
    }
    if (steps == count) return;
    // Unlike the search above, this one does not wrap: it looks for a parked car of an allowed
    // type up to the last slot, then gives up until a later call.
    while (!(lane.vehicleTypes >> trafficCars[slot].load()->myVehicleType & 1)) {
        do {
            if (++slot >= count) return;
        } while (!isFar(slot));
    }
    traffic::TSTrafficAI* car = trafficCars[slot];
    if (!car) return;
    // Its whole span must lie on the lane: cut short at a lane's end, it would stand out into the junction.
    if (lane.Length() - lane.points[candidate.point].distance < reservedShare * car->CarDepth) return;
    std::deque<traffic::PointRef> reserved;
    if (!car->initialized || car->Spawning || car->IsEnabled() ||
        !manager->ReserveLane(candidate.lane, car->Id(), candidate.point, reservedShare * car->CarDepth, reserved)) {
        return;
    }
    // Stays up until the placement has run, which keeps RecyclePass from parking the car and
    // AddCar from choosing it again.
    car->Spawning = true;
    car->EnqueueReservedPoints(reserved);
    const int held = static_cast<int>(reserved.size());
    car->InitializeWaypoints(candidate.lane, candidate.point + held - 1, candidate.point, candidate.point,
                             respawnIfUpSideDown);
    Place(slot, candidate.lane, candidate.point + (held - 1) / 2, currentVolume);
    --_totalFarCars;
}

void MTSTrafficSpawner::Place(int slot, int lane, int point, int currentVolume) {
    const auto put = [this, slot, lane, point, currentVolume] {
        traffic::TSTrafficAI* car = trafficCars[slot];
        if (!car) return;
        PlaceOnPoint(*car, lane, point);
        trafficCarsPositions[slot] = car->Self().Position();
        car->Enable();
        CountInVolume(currentVolume, *car);
        car->Spawning = false;
        trafficCarsFarIndexes[slot] = false;
    };
    // Without a worker this already is the main thread, and waiting for a posted placement would
    // block the very thread that has to run it.
    if (threadsCount == 0) return put();

    auto placement = std::make_shared<Placement>();
    {
        std::scoped_lock lock(placementGuard);
        if (close) return;
        pending = placement;
    }
    // The post shares ownership of the placement, so it may run after the wait was cancelled; it
    // then skips put and does not touch the spawner.
    MainThread::Post([placement, put] {
        std::scoped_lock lock(placement->lock);
        if (!placement->cancelled) put();
        placement->finished = true;
        placement->done.notify_all();
    });
    std::unique_lock lock(placement->lock);
    placement->done.wait(lock, [&] { return placement->finished || placement->cancelled; });
    // Released before placementGuard is taken, because StopWorker takes the two in the opposite
    // order and holding both here could deadlock.
    lock.unlock();
    std::scoped_lock clear(placementGuard);
    pending.reset();
}

}  // namespace kestrun::game
