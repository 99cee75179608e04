#include <functional>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"
#include "game/core/health.h"
#include "game/vehicles/traffic_drivers.h"
#include "game/vehicles/vehicle_impacts.h"
#include "kits/vehicle_world.h"

namespace kestrun::game {
namespace {

/// A car backing at speed along -z or a bike riding along +z, and people whose walk moves them as nothing can shove
/// them.
class RunDownTest : public VehicleTest {
protected:
    static constexpr int fallenLayer = 18;  ///< of the dead, whom the vehicles (on layer 0 here) pass through

    RunDownTest() {
        Floor();
        NewObject("hub").Add<GameplayController>();
        Physics::SetLayersCollide(fallenLayer, 0, false);
    }

    car::CarController& Parked() {
        car::CarController& car = Car({0, 0.6f, 0});
        car.Self().Add<CarImpacts>();
        car.StartEngine();
        return car;
    }

    Object& Walker(const char* tag, Vec3 at) {
        Object& person = NewObject(tag, {at, {}});
        person.SetTag(tag);
        auto& capsule = person.Add<CapsuleCollider>();
        capsule.SetCenter({0, 0.9f, 0});
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        return person;
    }

    /// A man of the park, standing about on the body his walk gives him.
    Object& Loiterer(Vec3 at) {
        Object& man = Walker("Pedestrain", at);
        man.Add<Rigidbody>().SetKinematic(true);
        man.Add<Health>().deathLayer = LayerBit(fallenLayer);
        return man;
    }

    /// The speed of `body` in the frame before `down` holds.
    float SpeedUntil(const Rigidbody& body, const std::function<bool()>& down) {
        float before = 0;
        while (!down() && Time::Now() < 20) {
            before = Length(body.Velocity());
            Frames(1);
        }
        return before;
    }
};

TEST_F(RunDownTest, ACarBackingIntoAWalkingDriverKnocksHimDownAndGoesOn) {
    car::CarController& car = Parked();
    Object& man = Walker("TDriverMale", {0, 0, -12});
    auto& driver = man.Add<ZTrafficDriver>();
    // Out of the car and walking, on the body his walk gives him.
    Advance(ZTrafficDriver::screamDelay + ZTrafficDriver::walkDelay + 0.1f);
    ASSERT_TRUE(driver.rigid && driver.rigid->IsKinematic());
    car.input.throttle = -1;
    const float before = SpeedUntil(*car.Body(), [&] { return car.Self().Position().z <= man.Position().z + 4; });
    ASSERT_GT(before, CarImpacts::hurtSpeed) << "the car reached him backing at speed";
    Advance(0.5f);
    EXPECT_GT(Length(car.Body()->Velocity()), before * 0.8f) << "a man does not stop a car dead";
    EXPECT_LT(car.Self().Position().z, man.Position().z) << "the car went on past where he fell";
    EXPECT_FALSE(man.Get<CapsuleCollider>()->IsEnabled());
    EXPECT_FALSE(driver.rigid);
    Advance(ZTrafficDriver::poolDelay);
    EXPECT_FALSE(man.IsActive()) << "back in his pool when his walk would have ended";
}

TEST_F(RunDownTest, APedestrianRunDownDiesAndTheCarKeepsAllButHisShareOfItsSpeed) {
    car::CarController& car = Parked();
    car.input.throttle = -1;
    const Health& health = *Loiterer({0, 0, -12}).Get<Health>();
    const float before = SpeedUntil(*car.Body(), [&] { return health.HealthValue() <= 0; });
    ASSERT_LE(health.HealthValue(), 0);
    const float given = RunDown::personMass / (car.Body()->Mass() + RunDown::personMass);
    EXPECT_NEAR(Length(car.Body()->Velocity()), before * (1 - given), before * 0.05f);
}

TEST_F(RunDownTest, ABikeRunningALoitererDownKillsHimAndRidesOnWithAllButHisShareOfItsSpeed) {
    bike::BikeControl& bike = Bike({0, 0.8f, 0});
    bike.Self().Add<BikeImpacts>();
    bike.activeControl = true;
    // Already under way, on a steady throttle: from a standstill on full throttle it would rear up.
    bike.input.throttle = 0.3f;
    Frames(10);
    bike.Body()->SetVelocity({0, 0, 14});
    Object& man = Loiterer({0, 0, 20});
    const Health& health = *man.Get<Health>();
    const float before = SpeedUntil(*bike.Body(), [&] { return health.HealthValue() <= 0; });
    ASSERT_LE(health.HealthValue(), 0);
    ASSERT_GT(before, 8) << "the bike reached him at speed";
    const float given = RunDown::personMass / (bike.Body()->Mass() + RunDown::personMass);
    EXPECT_NEAR(Length(bike.Body()->Velocity()), before * (1 - given), before * 0.05f) << "he did not stop it dead";
    Advance(0.5f);
    EXPECT_GT(bike.Self().Position().z, man.Position().z) << "it rode on past where he fell";
}

}  // namespace
}  // namespace kestrun::game
