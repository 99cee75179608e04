/// The city's traffic around the camera: a fixed pool of cars placed on free lane points within a ring about the
/// spawner, parked far away once they leave it, and placed again elsewhere. With two processors or more the lane scan,
/// the spawn decisions and the cars' driving steps run on one worker thread, and each placement is handed to the main
/// thread, which the worker waits for. The drive sources take a car out of the pool while the player drives it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/static.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "kits/traffic/traffic_ai.h"
#include "kits/traffic/traffic_volumes.h"

namespace kestrun::game {

/// A kind of car and how many of the pool are of it.
struct TSSpawnVehicles {
    Template cars;
    int frequency = 1;
};

/// No car is placed within this sphere around an object.
struct TransformsSpawningCheck {
    Ref<Object> transform;
    float initialNotSpawningRadius = 10;  // m
    float sqrRadius = 0;
    float lastinitialNotSpawningRadius = -1;
    Vec3 Position;
};

/// On each pooled car: its slot in the spawner.
class ZCarIndex : public Component {
public:
    int myIndex = 0;
};

struct PointsIndex {
    int lane = 0;
    int point = 0;
};

class MTSTrafficSpawner;

struct OtherSpawners {
    Ref<MTSTrafficSpawner> spawnerReference;
};

class MTSTrafficSpawner : public Component {
public:
    static constexpr int ringLength = 100;      ///< candidate points kept
    static constexpr int scanBatch = 501;       ///< points the worker tests in one pass
    static constexpr int stepBatch = 251;       ///< points the main thread tests in one pass
    static constexpr float workerNap = 0.002f;  // s the worker sleeps between passes

    static inline Static<Ref<MTSTrafficSpawner>> mainInstance;
    static float RespawnUpSideDownTime();

    Ref<Object> TrafficCarsContainer;
    bool initializeOnStart = true;
    std::vector<TSSpawnVehicles> cars;
    int totalAmountOfCars = 50;
    /// Cars allowed on the lanes at once; may be changed at any time.
    std::atomic<int> amount = 50;
    float maxDistance = 150;    // m: middle of the spawn ring
    float offset = 140;         // m: half its width
    float closerRange = 25;     // m: near and far notices
    float refreshTime = 0.02f;  // s between passes
    Ref<traffic::TrafficLaneManager> manager;
    Vec3 unusedCarsPosition{50000, 50000, 50000};
    bool respawnIfUpSideDown = false;
    float respawnUpSideDownTime = 2;  // s
    float respawnAltitude = 0.3f;     // m above the lane point
    bool disableMultiThreading = false;
    Vec3 globalPointOffset;
    int carsCheckedPerFrame = 50;
    float initialNotSpawningRadius = 10;  // m
    std::vector<TransformsSpawningCheck> transformSpawningCheck;
    /// The drive sources take their cars from it; a spawner of walkers has none to give.
    bool carriesDrivableCars = true;

    ~MTSTrafficSpawner() override;

    void InitializeMe();
    void DisableAllCars();
    void EnableCars(int count) { amount = count; }
    void EnableCars() { amount = _oldAmount; }
    void UpdateCarAmountInstantly(int count);

    /// A slot holds nothing while the player drives its car.
    std::vector<std::atomic<traffic::TSTrafficAI*>>& TrafficCars() { return trafficCars; }
    const std::vector<Ref<Object>>& TrafficCarsTransform() const { return trafficCarsTransform; }
    const std::vector<Vec3>& TrafficCarsPositions() const { return trafficCarsPositions; }
    const Ref<Object>& TrafficCarsParent() const { return trafficCarsParent; }
    int totalFarCars() const { return _totalFarCars; }
    int Amount() const { return amount; }
    void SetAmount(int value) { amount = value; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value);
    float Offset() const { return offset; }
    void SetOffset(float value);
    bool IsMultiThreaded() const { return threadsCount > 0; }
    bool IsInitialized() const { return _Initialized; }

protected:
    void Enabled() override;
    void Started() override;
    void Disabled() override;

private:
    /// A placement handed to the main thread, which the worker waits for.
    struct Placement {
        std::mutex lock;
        std::condition_variable done;
        bool finished = false;
        bool cancelled = false;
    };

    /// The worker's copy of the world, fresh each frame even while the game stands still.
    void Tick() override;
    /// Passes go with the physics steps, not the frames: the traffic comes out the same at any frame rate.
    void PhysicsTick() override;
    void CopyWorld();

    /// The game's own numbers for the traffic; a spawner of walkers draws its own, and leaves the traffic's alone.
    RandomSequence& Draws();
    void ComputeRadii();
    void Populate();
    void PlaceOnPoint(traffic::TSTrafficAI& car, int lane, int point);
    void Park(int slot);
    float CarLength(Object& car) const;
    bool InNoSpawnSphere(Vec3 point) const;
    bool InOtherSpawner(Vec3 point) const;
    /// The volume that holds the point, or -1.
    int VolumeAt(Vec3 point) const;
    /// Whether a volume holds the point and lets no car be put down there, giving the volume or -1.
    bool ForbiddenByVolume(Vec3 point, int& currentVolume) const;
    void CountInVolume(int currentVolume, traffic::TSTrafficAI& car);
    Vec3 Where() const;
    void RefreshSpheres();
    void RecyclePass();
    void AddCar(RandomSequence& random);
    void Place(int slot, int lane, int point, int currentVolume);
    void WriteCandidate(int lane, int point);

    void StartWorker();
    void StopWorker();
    void WorkerLoop();
    /// Tests the next `batch` lane points for candidates, going on where the last call stopped.
    void ScanLanes(int batch);
    void FixedStep(float seconds);

    std::vector<std::atomic<traffic::TSTrafficAI*>> trafficCars;
    std::vector<Ref<Object>> trafficCarsTransform;
    std::vector<Vec3> trafficCarsPositions;
    std::vector<std::atomic<bool>> trafficCarsFarIndexes;
    Ref<Object> trafficCarsParent;
    std::vector<PointsIndex> pointsIndex;
    int currentPointIndex = 0;
    std::atomic<int> _totalFarCars = 0;
    int trafficarLastAdded = 0;
    std::atomic<float> maxDistanceSQRMax = 0, maxDistanceSQRMin = 0;  // m²
    std::vector<OtherSpawners> otherSpawners;
    std::vector<Ref<traffic::TSTrafficVolume>> trafficVolumes;
    std::vector<Ref<traffic::TSEventTrigger>> eventTriggers;
    bool weHaveEventTriggers = false;
    bool otherSpawnersPresent = false;

    // What the worker reads of the main thread's world, copied each frame and step under `worldGuard`.
    mutable std::mutex worldGuard;
    Vec3 myPosition;
    std::vector<TransformsSpawningCheck> spheres;
    std::atomic<float> timeScale = 1;

    int threadsCount = 0;
    std::thread threads;
    std::atomic<bool> close = false;
    std::mutex lock2;
    std::mutex placementGuard;
    std::shared_ptr<Placement> pending;
    std::atomic<bool> _Initialized = false;
    bool started = false;
    double fixedTimeStep = 0.02;   // s
    double maxTimeStep = 1.f / 3;  // s
    double nextActionTimeDouble = 0;
    float sinceAction = 0;  // s of game time since the last pass

    int laneIndex1 = 0, pointIndex1 = 0, checkNearLanesTimer = 0;
    int currentFarCar = 0, time = 0;
    int currentAmountOfCar = 0;
    int _oldAmount = 0;
    RandomSequence workerRandom{7};
    RandomSequence ownRandom{11};
};

}  // namespace kestrun::game
