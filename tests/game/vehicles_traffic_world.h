/// A small grid of streets for the traffic's tests: two-way lanes between junctions 100 m apart, with a turn or a
/// crossing from every lane into every other way out of each junction, and a spawner with a pool of plain cars.
#pragma once

#include <chrono>
#include <thread>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "game/vehicles/traffic_spawner.h"
#include "kits/traffic/simple_car.h"
#include "support/engine_test.h"

namespace kestrun::game {

class TrafficTest : public EngineTest {
protected:
    static constexpr int side = 5;          ///< junctions along each side of the grid
    static constexpr float spacing = 100;   // m between junctions
    static constexpr float laneOffset = 2;  // m right of a street's middle
    static constexpr float stopBack = 8;    // m from a junction's middle to its lanes' ends

    /// Reports as many processors as it is told, so that the spawner runs its worker thread or not.
    class Processors final : public DeviceServices {
    public:
        int count = 1;
        bool IsOnline() const override { return true; }
        int MemoryMegabytes() const override { return 4096; }
        int ProcessorCount() const override { return count; }
        void SetScreenSleep(bool) override {}
        void OpenAcceptedLink(const std::string&) override {}
    };

    TrafficTest() {
        framesPerSecond = 50;
        Device::Use(device);
    }
    // The engine goes before the device it uses.
    ~TrafficTest() override { engine.reset(); }

    static Vec3 Junction(int index) { return {(index % side) * spacing, 0, (index / side) * spacing}; }

    /// The scene "Streets": the lanes, the spawner in the middle, `cars` plain cars, and what `extra` adds.
    void AddStreets(int cars = 50, std::function<void(Object& root)> extra = {}) {
        Scenes::Add("Streets", [cars, extra](Object& root) {
            auto& lanes = root.AddChild("Lanes").Add<traffic::TrafficLaneManager>();
            BuildGrid(lanes);
            auto& spawner = root.AddChild("Spawner", Junction(side * side / 2)).Add<MTSTrafficSpawner>();
            spawner.manager = lanes;
            spawner.TrafficCarsContainer = root.AddChild("Cars");
            spawner.totalAmountOfCars = spawner.amount = cars;
            spawner.cars = {{&CarTemplate, 1}};
            if (extra) extra(root);
        });
        Scenes::Add("Empty", [](Object&) {});
    }

    MTSTrafficSpawner& Spawner() { return *Scenes::FindComponent<MTSTrafficSpawner>(); }

    std::vector<traffic::TSTrafficAI*> EnabledCars() {
        std::vector<traffic::TSTrafficAI*> enabled;
        for (auto& slot : Spawner().TrafficCars()) {
            if (traffic::TSTrafficAI* car = slot.load(); car && car->IsEnabled()) enabled.push_back(car);
        }
        return enabled;
    }

    /// Frames, each with a moment of real time for the worker, until `done` holds; false if it never did.
    bool WithWorker(const std::function<bool()>& done) {
        constexpr int mostFrames = 5000;
        for (int frame = 0; frame < mostFrames; ++frame) {
            if (done()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    Processors device;

private:
    static void CarTemplate(Object& root) {
        root.SetName("TrafficCar");
        root.AddChild("Shell").Add<BoxCollider>().SetSize({1.8f, 1.4f, 4.2f});
        root.Add<Rigidbody>().SetKinematic(true);
        root.Add<traffic::TSTrafficAI>().rideHeight = 0.6f;
        root.Add<traffic::TSSimpleCar>();
        root.Hide();
    }

    static void BuildGrid(traffic::TrafficLaneManager& lanes) {
        struct Street {
            int from, to, lane;
        };
        std::vector<Street> streets;
        for (int j = 0; j < side * side; ++j) {
            const int x = j % side, z = j / side;
            for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                if (x + dx < 0 || x + dx >= side || z + dz < 0 || z + dz >= side) continue;
                const int k = j + dx + dz * side;
                const Vec3 along = Normalized(Junction(k) - Junction(j)), right = Cross(axis::up, along);
                const Vec3 a = Junction(j) + along * stopBack + right * laneOffset;
                const Vec3 b = Junction(k) - along * stopBack + right * laneOffset;
                streets.push_back({j, k, lanes.AddLane({a, b}, 14)});
            }
        }
        for (const Street& in : streets) {
            for (const Street& out : streets) {
                if (out.from != in.to || out.to == in.from) continue;
                const Vec3 start = lanes.lanes[in.lane].points.back().position;
                const Vec3 end = lanes.lanes[out.lane].points.front().position;
                const Vec3 bend = (start + end) / 2.f + (Junction(in.to) - (start + end) / 2.f) * 0.4f;
                const int turn = lanes.AddLane({start, bend, end}, 7, in.to);
                lanes.lanes[in.lane].next.push_back(turn);
                lanes.lanes[turn].next = {out.lane};
            }
        }
        lanes.Prepare();
    }
};

}  // namespace kestrun::game
