/// The mind of a traffic car: it keeps to its lane, holds the lane points ahead of it before it drives onto them
/// (which keeps its distance from the car in front), waits for the gate at a junction and takes a turn there, and
/// stops when paused or when its sensor sees something in the way. Its step may run on a worker thread: it touches
/// no object, and only `SimpleCar` moves the body on the main thread from the pose it works out.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/math/random.h"
#include "kits/traffic/traffic_lanes.h"

namespace kestrun::traffic {

class TSTrafficAI : public Component {
public:
    float acceleration = 3;    // m/s²
    float braking = 7;         // m/s² when it must stop short
    float gap = 2;             // m kept clear ahead of its bumper
    float turnSpeed = 7;       // m/s at most through a junction
    float rideHeight = 0.55f;  // m of its origin above the lane's surface
    float upsideDownTime = 2;  // s that it may lie on its side or roof before it asks to be recycled

    /// Bit index into a lane's `vehicleTypes`.
    int myVehicleType = 0;
    /// m from bumper to bumper, with room to spare.
    float CarDepth = 6;
    /// A scripted start holds it back from the spawner.
    bool reservedForEventTrigger = false;
    /// The lanes it drives, which outlive it.
    TrafficLaneManager* lanes = nullptr;
    /// Its step comes from a worker thread, not from its own physics step.
    std::atomic<bool> multiThreading = false;
    /// Given its lanes and ready to be placed.
    std::atomic<bool> initialized = false;
    /// Being placed by a spawner.
    std::atomic<bool> Spawning = false;

    /// Told at each step, if set, how it would drive: steering -1..1 (right positive), brake and throttle 0..1 (of
    /// the lane's limit), and whether it lies upside down. From the thread that steps it.
    std::function<void(float steering, float brake, float throttle, bool upsideDown)> OnAIUpdate;
    /// If set, its velocity in its own axes, which it then goes at instead of its own speed: a walker's legs set the
    /// pace. From the thread that steps it.
    std::function<Vec3()> UpdateSpeed;
    /// Told by whoever watches the camera's distance, if set.
    std::function<void()> OnCloserRange;
    std::function<void()> OnFarRange;

    TSTrafficAI();

    bool IsEnabled() const { return enabledFlag.load(std::memory_order_acquire); }
    int Id() const { return id; }

    /// Points that a spawner held for it; they become its own.
    void EnqueueReservedPoints(const std::deque<PointRef>& points);
    /// Starts it between the rear and the front points of a lane.
    void InitializeWaypoints(int lane, int frontPoint, int previousPoint, int rearPoint, bool respawnIfUpsideDown);
    /// Back on the road: at rest, shown, and driving.
    void Enable();
    /// Lets go of every point and gate and stops; hidden unless `keepShown`.
    void Disable(bool keepShown = false);
    /// Forgets its way, so that taking it up again starts afresh.
    void ResetRoute();
    void SetPointOffset(Vec3 offset);
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPaused() const { return paused; }

    /// One step of driving; from the worker thread or its own physics step.
    void FixedStep(float seconds);

    /// What the main thread tells it of its body each step: its rotation, and free metres ahead (infinite: clear).
    void Sense(Quat rotation, float clearAhead);
    /// Where it wants its body now.
    Pose WantedPose() const;
    float Speed() const;
    int CurrentLane() const;
    /// Metres it has driven since it was enabled.
    float Driven() const;

protected:
    void Disabled() override;

private:
    void Tick() override;
    void PhysicsTick() override;

    /// Holds points ahead up to `reach` m along its way; gives how far it may drive.
    float ExtendReservations(float reach);
    bool TakeJunction(int junctionLane);
    /// Distance from its position along its way to the given point.
    float RouteDistance(size_t routeIndex, int point) const;
    void ReleaseBehind();
    void ReleaseAll();
    int ChooseNext(int lane);
    Vec3 PointOnRoute(float distance) const;
    bool IsUpsideDown() const;

    mutable std::mutex guard;
    const int id;
    RandomSequence random;
    std::deque<int> route;      ///< lanes ahead, its own first
    float along = 0;            ///< m of its middle along `route.front()`
    float speed = 0;            // m/s
    float driven = 0;           // m
    std::deque<PointRef> held;  ///< nearest first
    int gate = -1;
    Vec3 pointOffset;
    Quat sensedRotation;
    float clearAhead = 1e9f;  // m
    float upsideDownFor = 0;  // s
    bool respawnIfUpsideDown = false;
    std::atomic<bool> enabledFlag = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> wantsRecycling = false;
};

}  // namespace kestrun::traffic
