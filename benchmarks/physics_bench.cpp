// The cost of a physics step in a city-sized world: 3,600 static shapes, 300 triggers and 80 movers, half of them
// rolling balls and half kinematic bodies driven round loops, with every contact delivered.
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "engine/time/clock_source.h"
#include "engine/time/time.h"

namespace kestrun {
namespace {

constexpr int blocksEachWay = 60;   // 3,600 static boxes
constexpr float blockSpacing = 16;  // m
constexpr int triggerCount = 300;
constexpr int moverCount = 80;

/// Counts what it hears, so that delivery is part of the cost.
struct Listener : Component {
    int heard = 0;
    void TriggerEntered(const Contact&) override { ++heard; }
    void TriggerExited(const Contact&) override { ++heard; }
    void Collided(const Contact&) override { ++heard; }
};

/// Drives its kinematic body round a loop through the streets.
struct Loop : Component {
    Ref<Rigidbody> body;
    Vec3 centre;
    float phase = 0;
    void PhysicsTick() override {
        phase += Time::Delta() * 0.8f;  // rad/s
        body->MovePosition(centre + Vec3{std::cos(phase), 0, std::sin(phase)} * (blockSpacing / 2));
    }
};

void City() {
    const float half = blocksEachWay * blockSpacing / 2;
    auto ground = std::make_shared<TriangleMesh>();
    ground->vertices = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
    ground->indices = {0, 1, 2, 0, 2, 3};
    NewObject("ground").Add<MeshCollider>().SetMesh(ground);
    for (int i = 0; i < blocksEachWay * blocksEachWay; ++i) {
        const Vec3 at{(i % blocksEachWay) * blockSpacing - half, 5, (i / blocksEachWay) * blockSpacing - half};
        NewObject("block", {at, {}}).Add<BoxCollider>().SetSize({10, 10, 10});
    }
    for (int i = 0; i < triggerCount; ++i) {
        const Vec3 at{(i % 20) * blockSpacing * 3 - half + blockSpacing / 2, 1, (i / 20) * blockSpacing * 4 - half};
        Object& zone = NewObject("zone", {at, {}});
        auto& box = zone.Add<BoxCollider>();
        box.SetSize({4, 2, 4});
        box.SetTrigger(true);
        zone.Add<Listener>();
    }
    for (int i = 0; i < moverCount; ++i) {
        const Vec3 street{(i % 10) * blockSpacing * 5 - half + blockSpacing / 2, 0.5f,
                          (i / 10) * blockSpacing * 6 - half + blockSpacing / 2};
        Object& mover = NewObject("mover", {street, {}});
        mover.Add<SphereCollider>().SetRadius(0.5f);
        auto& body = mover.Add<Rigidbody>();
        mover.Add<Listener>();
        if (i % 2 == 0) {
            body.SetVelocity({6, 0, 3});
        } else {
            body.SetKinematic(true);
            auto& loop = mover.Add<Loop>();
            loop.body = body;
            loop.centre = street;
        }
    }
}

/// Budget: 25 floors. One frame of exactly one step.
void Physics(benchmark::State& state) {
    SimulatedClock clock;
    std::optional<Engine> engine;
    engine.emplace(clock);
    City();
    const auto frame = [&] {
        clock.Advance(Time::PhysicsStep());
        engine->RunFrame();
    };
    for (int i = 0; i < 50; ++i) frame();
    for (auto _ : state) frame();
}
BENCHMARK(Physics);

}  // namespace
}  // namespace kestrun
