#include "engine/physics/joint.h"
#include "engine/physics/wheel_collider.h"
#include "physics_fixture.h"

namespace kestrun {
namespace {

/// Air pushes back on the car with 7 v² newtons.
class AirDrag : public Component {
public:
    Ref<Rigidbody> body;
    void PhysicsTick() override { body->AddForce(-body->Velocity() * Length(body->Velocity()) * 7.f); }
};

class PhysicsVehicleTest : public PhysicsTest {
protected:
    static constexpr float driveTorque = 2200 * 0.35f;  // N·m: 2200 N at the rim

    /// A 1200 kg car: a box above its centre of mass on four wheels, the rear ones driven.
    Rigidbody& Car(Vec3 position) {
        Object& car = NewObject("car", {position, {}});
        Object& shell = car.AddChild("shell", {0, 0.35f, 0});
        shell.Add<BoxCollider>().SetSize({1.8f, 1, 4.2f});
        auto& body = car.Add<Rigidbody>();
        body.SetMass(1200);
        body.SetAngularDrag(0.3f);
        for (float x : {-0.8f, 0.8f}) {
            for (float z : {-1.35f, 1.35f}) wheels.push_back(&car.AddChild("wheel", {x, 0.1f, z}).Add<WheelCollider>());
        }
        car.Add<AirDrag>().body = body;
        return body;
    }

    void Drive(float torque, float steer = 0, float brake = 0) {
        for (WheelCollider* wheel : wheels) {
            const bool front = wheel->Self().LocalPosition().z > 0;
            wheel->motorTorque = front ? 0 : torque;
            wheel->steerAngle = front ? steer : 0;
            wheel->brakeTorque = brake;
        }
    }

    std::vector<WheelCollider*> wheels;
};

TEST_F(PhysicsVehicleTest, ACarRestsLevelOnItsSprings) {
    Floor();
    Rigidbody& car = Car({0, 1, 0});
    Advance(4);
    for (WheelCollider* wheel : wheels) EXPECT_TRUE(wheel->Hit().grounded);
    // Each spring carries a quarter of 1200 kg: 2943 N over 48000 N/m is 6.1 cm below its rest length.
    const float compressed = 0.35f - 1200 * 9.81f / 4 / 48000;
    EXPECT_NEAR(wheels.front()->SuspensionLength(), compressed, 0.005f);
    EXPECT_NEAR(car.Position().y, 0.35f + compressed - 0.1f, 0.01f);
    EXPECT_GT(Dot(car.Rotation() * axis::up, axis::up), 0.9999f);
    EXPECT_LT(Length(car.Velocity()), 0.01f);
}

TEST_F(PhysicsVehicleTest, WheelsFindADeckMovedThisFrame) {
    Object& deck = Box("deck", {0, -0.5f, 0}, {10, 1, 10});
    auto& body = deck.Add<Rigidbody>();
    body.SetKinematic(true);
    Rigidbody& car = Car({0, 1, 0});
    // Nothing reads the car between the moves and the probes.
    car.Self().Get<AirDrag>()->SetEnabled(false);
    Advance(2);
    // Deck and car go together, far beyond where the deck's box reached, and the wheels probe before the step.
    car.Self().SetPosition(car.Position() + Vec3{40, 0, 0});
    body.MovePosition(deck.Position() + Vec3{40, 0, 0});
    Frames(1);
    for (WheelCollider* wheel : wheels) {
        EXPECT_TRUE(wheel->Hit().grounded);
        EXPECT_EQ(wheel->Hit().collider.Get(), deck.Get<BoxCollider>().Get());
    }
}

TEST_F(PhysicsVehicleTest, ACarDrivesCornersAndSlips) {
    Floor(400);
    Rigidbody& car = Car({0, 0.6f, -300});
    Advance(1);
    Drive(driveTorque);
    Advance(3);
    // 4400 N on 1200 kg gives 3.7 m/s², less the air's share.
    const float speed = Dot(car.Velocity(), car.Rotation() * axis::forward);
    EXPECT_GT(speed, 9);
    EXPECT_LT(speed, 11);
    EXPECT_NEAR(car.Position().x, 0, 0.05f);

    Drive(driveTorque / 2, 20);
    Advance(2);
    const float heading = YawOf(car.Rotation() * axis::forward);
    EXPECT_GT(heading, 30);
    EXPECT_GT(Dot(car.Rotation() * axis::up, axis::up), 0.98f);
    float sideways = 0;
    for (WheelCollider* wheel : wheels) sideways = std::max(sideways, std::abs(wheel->Hit().sidewaysSlip));
    EXPECT_GT(sideways, 0.05f);

    Drive(0, 0, 20000);
    Frames(3);
    EXPECT_LT(wheels.front()->Hit().forwardSlip, -1);
    AdvanceUntil([&] { return Length(car.Velocity()) < 0.05f; }, 4);
    EXPECT_LT(Length(car.Velocity()), 0.05f);

    for (WheelCollider* wheel : wheels) wheel->grip = 0.2f;
    Drive(driveTorque * 3);
    Frames(10);
    EXPECT_GT(wheels.front()->Hit().forwardSlip, 1);
}

TEST_F(PhysicsVehicleTest, AWheelStandsOnTriggersNeverAndOnBodiesToo) {
    Floor();
    Box("zone", {0, 0.5f, 0}, {6, 1, 6}, true);
    Rigidbody& car = Car({0, 1, 0});
    Advance(3);
    EXPECT_EQ(wheels.front()->Hit().collider->Self().Name(), "floor");
    EXPECT_NEAR(car.Position().y, 0.35f + 0.35f - 1200 * 9.81f / 4 / 48000 - 0.1f, 0.01f);
}

TEST_F(PhysicsVehicleTest, SomeoneNothingPushesPutAgainstACarNeitherFlingsItNorSinksIt) {
    // A person is put from beside the car, or from above it, to where he stands against or in its side. Measured over
    // that jump, he would meet the car at a hundred metres a second or more.
    Floor(400);
    for (const float across : {0.6f, 1.1f}) {
        for (const float above : {0.f, 3.f}) {
            Rigidbody& car = Car({0, 0.6f, 0});
            Object& person = NewObject("person", {{across + 3, above, 0.5f}, {}});
            auto& capsule = person.Add<CapsuleCollider>();
            capsule.SetCenter({0, 0.9f, 0});
            capsule.SetRadius(0.3f);
            capsule.SetHeight(1.8f);
            person.Add<Rigidbody>().SetKinematic(true);
            Advance(1);
            const Vec3 before = car.Position();
            person.SetPosition({across, 0, 0.5f});
            float lowest = before.y, furthest = 0;
            for (int frame = 0; frame < 100; ++frame) {
                Frames(1);
                lowest = std::min(lowest, car.Position().y);
                furthest = std::max(furthest, FlatDistance(car.Position(), before));
            }
            const std::string where = fmt::format("{} m across, from {} m up", across, above);
            EXPECT_GT(lowest, before.y - 0.1f) << where;
            EXPECT_LT(furthest, 2) << where;
            person.Destroy();
            car.Self().Destroy();
            wheels.clear();
            Frames(1);
        }
    }
}

TEST_F(PhysicsVehicleTest, ARagdollFallsAndSettles) {
    Floor();
    Rigidbody& torso = Ball("torso", {0, 3, 0}, 0.3f, 30);
    std::vector<Rigidbody*> limbs;
    for (float side : {-1.f, 1.f}) {
        Object& limb = NewObject("limb", {{side * 0.7f, 3, 0}, {}});
        auto& capsule = limb.Add<CapsuleCollider>();
        capsule.SetDirection(CapsuleCollider::Axis::X);
        capsule.SetRadius(0.1f);
        capsule.SetHeight(0.8f);
        auto& body = limb.Add<Rigidbody>();
        body.SetMass(5);
        auto& joint = limb.Add<Joint>();
        joint.SetType(side < 0 ? Joint::Kind::ConeTwist : Joint::Kind::Hinge);
        joint.SetAnchor({-side * 0.4f, 0, 0});
        joint.SetAxis(side < 0 ? axis::right : axis::forward);
        joint.SetConnectedBody(torso);
        limbs.push_back(&body);
    }
    Advance(5);
    EXPECT_LT(torso.Position().y, 0.5f);
    EXPECT_GT(torso.Position().y, 0.25f);
    for (Rigidbody* limb : limbs) {
        EXPECT_TRUE(limb->Self().Get<Joint>()->IsHolding());
        EXPECT_LT(Length(limb->Velocity()), 0.05f);
        EXPECT_GT(limb->Position().y, 0.05f);
        // The limb's inner end still meets the torso's surface.
        const Vec3 anchor = limb->Position() + limb->Rotation() * Vec3{-Sign(limb->Position().x) * 0.4f, 0, 0};
        EXPECT_LT(Distance(anchor, torso.Position()), 0.35f);
    }
}

}  // namespace
}  // namespace kestrun
