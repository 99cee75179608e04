// The cost of the engine's core, each case beside `Floor`: a bare loop of 10,000 virtual calls that each add to a
// vector. Budgets are multiples of the floor measured in the same run.
#include <memory>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/scene/template.h"
#include "engine/time/clock_source.h"

namespace kestrun {
namespace {

constexpr int crowd = 10'000;

struct Appender {
    virtual ~Appender() = default;
    virtual void Call(std::vector<int>& into) { into.push_back(1); }
};

void Floor(benchmark::State& state) {
    std::vector<std::unique_ptr<Appender>> appenders;
    for (int i = 0; i < crowd; ++i) appenders.push_back(std::make_unique<Appender>());
    std::vector<int> into;
    into.reserve(crowd);
    for (auto _ : state) {
        into.clear();
        for (const auto& appender : appenders) appender->Call(into);
        benchmark::DoNotOptimize(into.data());
    }
}
BENCHMARK(Floor);

/// An engine on a simulated clock that runs at 60 frames a second.
struct Bench {
    SimulatedClock clock;
    std::optional<Engine> engine;

    Bench() { engine.emplace(clock); }
    void Frame() {
        clock.Advance(1.0 / 60);
        engine->RunFrame();
    }
};

struct Mover : Component {
    void Tick() override { Self().Move({0.01f, 0, 0}); }
};

/// Budget: 8 floors.
void Tick(benchmark::State& state) {
    Bench bench;
    for (int i = 0; i < crowd; ++i) NewObject("mover").Add<Mover>();
    bench.Frame();
    for (auto _ : state) bench.Frame();
}
BENCHMARK(Tick);

struct Waiter : Component {
    int wakes = 0;
    void Started() override { Run(WaitInALoop()); }
    Routine WaitInALoop() {
        while (true) {
            co_await Seconds{0.1f};
            ++wakes;
        }
    }
};

/// Budget: 15 floors.
void Routines(benchmark::State& state) {
    Bench bench;
    for (int i = 0; i < crowd; ++i) NewObject("waiter").Add<Waiter>();
    bench.Frame();
    for (auto _ : state) bench.Frame();
}
BENCHMARK(Routines);

struct Idle : Component {
    void Created() override {}
};

/// A tree of 20 objects in chains of four, with a component on each object but the root if asked for.
Template TreeOf20(bool withComponents) {
    return [withComponents](Object& root) {
        Object* parent = &root;
        for (int i = 1; i < 20; ++i) {
            Object& child = (i % 4 == 0 ? root : *parent).AddChild("part");
            if (withComponents) child.Add<Idle>();
            parent = &child;
        }
    };
}

/// Budget: half a floor, for a tree of 20 objects made and destroyed, with the frame that destroys it.
void Instantiate(benchmark::State& state) {
    Bench bench;
    const Template tree = TreeOf20(state.range(0) != 0);
    for (auto _ : state) {
        Object& copy = kestrun::Instantiate(tree);
        copy.Destroy();
        bench.Frame();
    }
}
BENCHMARK(Instantiate)->ArgName("components")->Arg(0)->Arg(1);

/// Inactive objects, and components that have no `Tick`, cost nothing per frame: this is an empty frame's cost.
void InactiveAndIdle(benchmark::State& state) {
    Bench bench;
    Object& hidden = NewObject("hidden");
    hidden.Hide();
    for (int i = 0; i < crowd; ++i) {
        hidden.AddChild("mover").Add<Mover>();
        NewObject("idle").Add<Idle>();
    }
    bench.Frame();
    for (auto _ : state) bench.Frame();
}
BENCHMARK(InactiveAndIdle);

struct Marker : Idle {};
struct Unused : Component {};

/// Budget: 50 floors, for 10,000 lookups that each pass two idle components and find nothing: the interface walks
/// its widgets' parents for canvases and groups this way every frame.
void FailedLookups(benchmark::State& state) {
    Bench bench;
    Object& holder = NewObject("holder");
    holder.Add<Idle>();
    holder.Add<Marker>();
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < crowd; ++i) found += holder.Get<Unused>() ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(FailedLookups);

void EmptyFrame(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) bench.Frame();
}
BENCHMARK(EmptyFrame);

}  // namespace
}  // namespace kestrun
