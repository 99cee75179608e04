#include <algorithm>
#include <map>
#include <optional>

#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/small_dialogs.h"
#include "game/vehicles/car_drive_source.h"
#include "vehicles_traffic_world.h"

namespace kestrun::game {
namespace {

constexpr float carGap = 3.5f;  // m between the middles of two cars that would have them inside one another

/// The closest two enabled cars come, in m.
float Closest(const std::vector<traffic::TSTrafficAI*>& cars) {
    float closest = 1e9f;
    for (size_t i = 0; i < cars.size(); ++i) {
        for (size_t j = i + 1; j < cars.size(); ++j) {
            closest = std::min(closest, Distance(cars[i]->Self().Position(), cars[j]->Self().Position()));
        }
    }
    return closest;
}

TEST_F(TrafficTest, PopulationPlacesAllButTheLastSlotsAndParksTheRestFarAway) {
    AddStreets(20);
    Scenes::Load("Streets");
    Frames(2);
    MTSTrafficSpawner& spawner = Spawner();
    ASSERT_EQ(spawner.TrafficCars().size(), 20u);
    for (size_t slot = 0; slot < 20; ++slot) {
        traffic::TSTrafficAI* car = spawner.TrafficCars()[slot];
        ASSERT_TRUE(car);
        EXPECT_EQ(car->Self().Get<ZCarIndex>()->myIndex, static_cast<int>(slot));
        // Slot 19 (amount - 1) and beyond start parked, whatever the lanes.
        if (slot == 19) {
            EXPECT_FALSE(car->IsEnabled());
        }
        if (!car->IsEnabled()) {
            EXPECT_THAT(car->Self().Position(), IsNear(spawner.unusedCarsPosition));
        }
    }
    EXPECT_EQ(spawner.totalFarCars(), 20 - static_cast<int>(EnabledCars().size()));
    EXPECT_NEAR(spawner.TrafficCars()[0].load()->CarDepth, 4.2f + 3, 0.01f) << "the car's length and its margin";
}

TEST_F(TrafficTest, ACarTheHeroLeftIsGivenBackEvenWhenItIsLostBeforeItsWatchSawHimGo) {
    AddStreets(10);
    Scenes::Load("Streets");
    Frames(2);
    MTSTrafficSpawner& spawner = Spawner();
    traffic::TSTrafficAI& taken = *EnabledCars().front();
    const int slot = taken.Self().Get<ZCarIndex>()->myIndex;
    auto& source = taken.Self().Add<VKC_CarControllerDriveSource>();
    Object& hero = Instantiate([](Object&) {}, {taken.Self().Position() + Vec3{3, 0, 0}, {}});
    source.EnterVehicle(hero);
    source.EnteredVehicle(hero);
    EXPECT_FALSE(spawner.TrafficCars()[slot].load()) << "out of its slot while the hero drives";
    source.ExitVehicle(hero);
    source.ExitedVehicle(hero);
    // Blown up beside the hero, it goes before its watch could find him 50 m away.
    taken.Self().Hide();
    Frames(2);
    EXPECT_EQ(spawner.TrafficCars()[slot].load(), &taken);
    EXPECT_THAT(taken.Self().Position(), IsNear(spawner.unusedCarsPosition));
}

TEST_F(TrafficTest, VolumesKeepCarsFromBeingPutDownInThemOrPastTheirLimit) {
    // The west half of the grid takes no new cars at all, the east half two at a time.
    const Vec3 west{100, 0, 200}, east{300, 0, 200}, half{200, 10, 420};
    AddStreets(50, [&](Object& root) {
        auto& closed = root.AddChild("Closed", west).Add<traffic::TSTrafficVolume>();
        closed.size = half;
        closed.spawningAllowed = false;
        auto& limited = root.AddChild("Limited", east).Add<traffic::TSTrafficVolume>();
        limited.size = half;
        limited.maxCars = 2;
    });
    Scenes::Load("Streets");
    Frames(2);
    const auto put = [&](const traffic::TSTrafficVolume& volume) {
        const auto cars = EnabledCars();
        return std::count_if(cars.begin(), cars.end(), [&](traffic::TSTrafficAI* car) {
            return car->Driven() < 0.5f && volume.Contains(car->Self().Position());
        });
    };
    auto& closed = *Scenes::Find("Closed")->Get<traffic::TSTrafficVolume>();
    auto& limited = *Scenes::Find("Limited")->Get<traffic::TSTrafficVolume>();
    EXPECT_EQ(put(closed), 0);
    EXPECT_EQ(put(limited), 2) << "its limit, of the twenty or so that its lanes would take";
    EXPECT_EQ(limited.Cars().size(), 2u);
    for (int second = 0; second < 60; ++second) {
        Advance(1);
        ASSERT_EQ(put(closed), 0) << "after " << second << " s";
        ASSERT_LE(limited.Cars().size(), 2u);
        for (const Ref<traffic::TSTrafficAI>& car : limited.Cars()) {
            // Where it stood a frame ago, when the volume last looked.
            const Vec3 before = car->Self().Position() - car->Self().Forward();
            ASSERT_TRUE(limited.Contains(before)) << "a car that drove out is no longer counted";
        }
    }
}

TEST_F(TrafficTest, AnEventTriggersCarWaitsAtItsStartUntilThePlayerComesBy) {
    const traffic::PointRef start{0, 8};
    AddStreets(20, [&](Object& root) {
        Object& gate = root.AddChild("Gate");
        gate.Add<BoxCollider>().SetTrigger(true);
        gate.Get<BoxCollider>()->SetSize({6, 4, 6});
        gate.Add<traffic::TSEventTrigger>().startingPoint = start;
    });
    Scenes::Load("Streets");
    Frames(2);
    auto& trigger = *Scenes::FindComponent<traffic::TSEventTrigger>();
    ASSERT_TRUE(trigger.HeldCar());
    traffic::TSTrafficAI& car = *trigger.HeldCar();
    const Vec3 waiting = car.Self().Position();
    const auto& lanes = *Scenes::FindComponent<traffic::TrafficLaneManager>();
    EXPECT_LT(Distance(waiting, lanes.lanes[start.lane].points[start.point].position), 10);
    trigger.Self().SetPosition(waiting);
    Advance(20);
    EXPECT_TRUE(car.IsEnabled() && car.Self().IsActiveInScene()) << "shown, and never parked";
    EXPECT_LT(Distance(car.Self().Position(), waiting), 0.5f);

    Object& player = NewObject("Player", {waiting + Vec3{30, 0, 0}});
    player.SetTag("Player");
    player.Add<BoxCollider>().SetSize({0.6f, 1.8f, 0.6f});
    player.Add<Rigidbody>().SetKinematic(true);
    Frames(2);
    player.SetPosition(waiting + Vec3{0, 0.5f, 0});
    Advance(3);
    EXPECT_FALSE(trigger.HeldCar());
    EXPECT_FALSE(car.reservedForEventTrigger);
    EXPECT_GT(car.Driven(), 5) << "off into the traffic";
}

TEST_F(TrafficTest, OverTenMinutesTheTrafficFlowsWithoutGridlockOrCrashes) {
    AddStreets();
    Scenes::Load("Streets");
    Frames(2);
    std::map<traffic::TSTrafficAI*, float> drivenAt;  // m each car had driven at the last look
    std::map<traffic::TSTrafficAI*, float> stillFor;  // s each car has stood
    float closest = 1e9f, longestStill = 0;
    int looks = 0;
    for (int second = 0; second < 600; ++second) {
        Advance(1);
        const std::vector<traffic::TSTrafficAI*> cars = EnabledCars();
        closest = std::min(closest, Closest(cars));
        for (traffic::TSTrafficAI* car : cars) {
            const float driven = car->Driven();
            float& still = stillFor[car];
            still = driven - drivenAt[car] < 0.5f ? still + 1 : 0;
            drivenAt[car] = driven;
            longestStill = std::max(longestStill, still);
            // A car is on the grid's streets: never outside it, never off the level of the lanes.
            const Vec3 at = car->Self().Position();
            ASSERT_TRUE(at.x > -10 && at.z > -10 && at.x < spacing * (side - 1) + 10 &&
                        at.z < spacing * (side - 1) + 10)
                << at.x << ", " << at.z;
            ASSERT_NEAR(at.y, 0.6f, 0.01f);
        }
        ++looks;
    }
    EXPECT_EQ(looks, 600);
    EXPECT_GT(closest, carGap);
    EXPECT_LT(longestStill, 45) << "no car waits longer than this at a junction";
    EXPECT_GT(EnabledCars().size(), 30u);
}

// A cheat car dropped just beside the hero may land inside the building he stands by; it is brought to a clear spot
// by the kerb instead, facing the way its lane runs.
TEST_F(TrafficTest, TheCheatCarIsBroughtToAClearSpotByTheKerb) {
    // The hero stands on the north pavement of the street east of the middle junction, against a building that
    // reaches over the pavement up to the kerb, with a car already parked at the kerb's spots in front of him.
    const Vec3 hero{250, 0, 205.5f};
    AddStreets(1, [](Object& root) {
        root.AddChild("Building", {250, 5, 220}).Add<BoxCollider>().SetSize({40, 10, 28});
        root.AddChild("Parked", {250, 1, 204.1f}).Add<BoxCollider>().SetSize({30, 1.4f, 1.8f});
    });
    Scenes::Load("Streets");
    Frames(2);
    auto& hub = NewObject("Hub").Add<GameplayController>();
    hub.player = NewObject("Hero", {hero, {}});
    auto& cheats = NewObject("Cheats").Add<MyCheatsSystem>();
    cheats.kerb.kerbSide = 2.1f;
    Object& car = NewObject("CheatCar");
    car.AddChild("Shell").Add<BoxCollider>().SetSize({1.8f, 1.4f, 4.2f});
    car.Hide();
    cheats.cars = car;
    MyCheatsSystem::rewardno = MyCheatsSystem::car;

    cheats.GetReward();
    // The south kerb of the eastbound lane, which runs 2 m right of the street's middle.
    EXPECT_NEAR(car.Position().z, 200 - laneOffset - 2.1f, 0.01f);
    EXPECT_NEAR(car.Position().y, MyCheatsSystem::lift, 0.01f);
    EXPECT_LT(FlatDistance(car.Position(), hero), 11) << "across the street from him";
    EXPECT_GT(Dot(car.Forward(), axis::right), 0.99f) << "facing east, the way the lane runs";
    EXPECT_TRUE(car.IsActiveInScene());
}

TEST_F(TrafficTest, AmountZeroSpawnsNothingNewAndAnInstantUpdateDisablesTheExcess) {
    AddStreets(30);
    Scenes::Load("Streets");
    Frames(2);
    MTSTrafficSpawner& spawner = Spawner();
    const size_t before = EnabledCars().size();
    spawner.amount = 0;
    Advance(5);
    EXPECT_LE(EnabledCars().size(), before);
    spawner.UpdateCarAmountInstantly(3);
    EXPECT_EQ(EnabledCars().size(), 3u);
    EXPECT_EQ(spawner.Amount(), 3);
}

TEST_F(TrafficTest, RefilledLanesHoldTheSameCarsInTheSamePlacesAtAnyFrameRate) {
    // Counted in physics steps from the scene's start, which falls on a frame: the lanes are emptied at one step and
    // where each slot's car means to be is taken down at a later one (its body follows within the frame's steps).
    constexpr int emptiedAt = 10, takenAt = 70;
    struct Watch final : Component {
        int steps = 0;
        std::vector<std::optional<Vec3>> places;
        void PhysicsTick() override {
            MTSTrafficSpawner& spawner = *Scenes::FindComponent<MTSTrafficSpawner>();
            if (++steps == emptiedAt) {
                spawner.UpdateCarAmountInstantly(0);
                spawner.amount = 30;
            }
            if (steps != takenAt) return;
            for (auto& slot : spawner.TrafficCars()) {
                const traffic::TSTrafficAI* car = slot.load();
                places.push_back(car && car->IsEnabled() ? std::optional(car->WantedPose().position) : std::nullopt);
            }
        }
    };
    const auto refill = [this](double rate) {
        framesPerSecond = rate;
        Restart();
        Device::Use(device);
        AddStreets(30, [](Object& root) { root.AddChild("Watch").Add<Watch>(); });
        Scenes::Load("Streets");
        Advance(2);
        return Scenes::FindComponent<Watch>()->places;
    };
    const std::vector<std::optional<Vec3>> slow = refill(20);
    ASSERT_GT(std::ranges::count_if(slow, [](const auto& place) { return place.has_value(); }), 5);
    for (const double rate : {60.0, 144.0}) {
        const std::vector<std::optional<Vec3>> fast = refill(rate);
        ASSERT_EQ(fast.size(), slow.size()) << rate << " frames a second";
        for (size_t slot = 0; slot < slow.size(); ++slot) {
            ASSERT_EQ(fast[slot].has_value(), slow[slot].has_value()) << rate << " frames a second, slot " << slot;
            if (slow[slot]) {
                EXPECT_THAT(*fast[slot], IsNear(*slow[slot], 0.01f)) << rate << " frames a second, slot " << slot;
            }
        }
    }
}

TEST_F(TrafficTest, TheWorkerDrivesThroughAPauseATakenCarAndTheSceneGoing) {
    device.count = 4;
    AddStreets();
    Scenes::Load("Streets");
    Frames(2);
    MTSTrafficSpawner& spawner = Spawner();
    ASSERT_TRUE(spawner.IsMultiThreaded());
    // The worker places cars through the main thread, and drives them.
    spawner.UpdateCarAmountInstantly(5);
    spawner.amount = 50;
    EXPECT_TRUE(WithWorker([&] { return EnabledCars().size() > 15; }));
    const std::vector<traffic::TSTrafficAI*> cars = EnabledCars();
    ASSERT_FALSE(cars.empty());
    EXPECT_TRUE(WithWorker([&] { return cars.front()->Driven() > 5; }));

    // Paused, the cars stand still, however long the worker runs.
    Time::SetScale(0);
    Frames(1);
    const Vec3 paused = cars.front()->Self().Position();
    const float driven = cars.front()->Driven();
    Advance(1);
    EXPECT_THAT(cars.front()->Self().Position(), IsNear(paused));
    EXPECT_NEAR(cars.front()->Driven(), driven, 0.01f);
    Time::SetScale(1);

    // Taken by the player: out of its slot and off the lanes, as a drive source takes it.
    traffic::TSTrafficAI& taken = *cars.front();
    const int slot = taken.Self().Get<ZCarIndex>()->myIndex;
    spawner.TrafficCars()[slot] = nullptr;
    taken.Disable(true);
    Advance(3);
    EXPECT_TRUE(taken.Self().IsActive());
    EXPECT_FALSE(taken.IsEnabled());
    spawner.TrafficCars()[slot] = &taken;

    Scenes::Load("Empty");
    Frames(2);
    EXPECT_FALSE(Scenes::FindComponent<MTSTrafficSpawner>());
}

}  // namespace
}  // namespace kestrun::game
