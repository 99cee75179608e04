#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/core/health.h"
#include "game/vehicles/traffic_drivers.h"
#include "game/vehicles/vehicle_impacts.h"
#include "kits/vehicle_world.h"

namespace kestrun::game {
namespace {

/// A car backing at speed along -z, and people whose walk moves them as nothing can shove them.
class CarHitTest : public VehicleTest {
protected:
    CarHitTest() { Floor(); }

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
};

TEST_F(CarHitTest, ACarBackingIntoAWalkingDriverKnocksHimDownAndGoesOn) {
    car::CarController& car = Parked();
    Object& man = Walker("TDriverMale", {0, 0, -12});
    auto& driver = man.Add<ZTrafficDriver>();
    // Out of the car and walking, on the body his walk gives him.
    Advance(ZTrafficDriver::screamDelay + ZTrafficDriver::walkDelay + 0.1f);
    ASSERT_TRUE(driver.rigid && driver.rigid->IsKinematic());
    car.input.throttle = -1;
    float before = 0;
    while (car.Self().Position().z > man.Position().z + 4 && Time::Now() < 20) {
        before = Length(car.Body()->Velocity());
        Frames(1);
    }
    ASSERT_GT(before, CarImpacts::hurtSpeed) << "the car reached him backing at speed";
    Advance(0.5f);
    EXPECT_GT(Length(car.Body()->Velocity()), before * 0.8f) << "a man does not stop a car dead";
    EXPECT_LT(car.Self().Position().z, man.Position().z) << "the car went on past where he fell";
    EXPECT_FALSE(man.Get<CapsuleCollider>()->IsEnabled());
    EXPECT_FALSE(driver.rigid);
    Advance(ZTrafficDriver::poolDelay);
    EXPECT_FALSE(man.IsActive()) << "back in his pool when his walk would have ended";
}

TEST_F(CarHitTest, APedestrianRunDownDiesAndTheCarKeepsAllButHisShareOfItsSpeed) {
    car::CarController& car = Parked();
    car.input.throttle = -1;
    Object& man = Walker("Pedestrain", {0, 0, -12});
    man.Add<Rigidbody>().SetKinematic(true);
    auto& health = man.Add<Health>();
    float before = 0;
    while (health.HealthValue() > 0 && Time::Now() < 20) {
        before = Length(car.Body()->Velocity());
        Frames(1);
    }
    ASSERT_LE(health.HealthValue(), 0);
    const float kept = CarImpacts::personMass / (car.Body()->Mass() + CarImpacts::personMass);
    EXPECT_NEAR(Length(car.Body()->Velocity()), before * (1 - kept), before * 0.05f);
}

}  // namespace
}  // namespace kestrun::game
