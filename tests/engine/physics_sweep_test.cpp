#include "physics_fixture.h"

namespace kestrun {
namespace {

class PhysicsSweepTest : public PhysicsTest {};

/// A fast body is stopped where its shape meets what it runs into, not where the sphere swept inside it does: at no
/// step does it stand deeper in than the solver's own slack, and it ends resting against it.
TEST_F(PhysicsSweepTest, AFastBodyStopsWithItsWholeShapeOutside) {
    enum class Against { floor, wall };
    struct Case {
        const char* name;
        Vec3 size;  // m of the box; for a capsule, its diameter and height
        bool capsule;
        Vec3 start, velocity;
        Against against;
    };
    const Case cases[] = {
        // The hero's capsule, its feet at the ground from the middle, landing out of a dive.
        {"landing capsule", {0.7f, 1.8f, 0.7f}, true, {0, 6, 0}, {0, -30, 0}, Against::floor},
        {"falling drone", {0.5f, 0.5f, 0.5f}, false, {3, 4, 2}, {0, -20, 0}, Against::floor},
        {"flat box", {1.2f, 0.2f, 1.2f}, false, {-3, 3, 1}, {0, -25, 0}, Against::floor},
        // A blown cone, thinner than the step it makes, thrown at a wall.
        {"thin cone", {0.3f, 0.6f, 0.3f}, false, {0, 1, 0}, {40, 0, 0}, Against::wall},
        {"resting box", {0.5f, 0.5f, 0.5f}, false, {0, 0.25f, 3}, {}, Against::floor},
    };
    Floor();
    constexpr float wallFace = 4.85f;  // m along x of the wall's near side
    Box("wall", {5, 2, 0}, {0.3f, 4, 40});
    for (const Case& test : cases) {
        Object& body = NewObject(test.name, {test.start, {}});
        if (test.capsule) {
            auto& capsule = body.Add<CapsuleCollider>();
            capsule.SetRadius(test.size.x / 2);
            capsule.SetHeight(test.size.y);
        } else {
            body.Add<BoxCollider>().SetSize(test.size);
        }
        auto& rigid = body.Add<Rigidbody>();
        rigid.SetMass(80);
        rigid.FreezeRotation(Rigidbody::all);
        rigid.SetUseGravity(test.against == Against::floor);
        Frames(1);
        rigid.SetVelocity(test.velocity);
        const auto inside = [&] {
            const Vec3 at = rigid.Position();
            return test.against == Against::floor ? test.size.y / 2 - at.y : at.x + test.size.x / 2 - wallFace;
        };
        float deepest = -INFINITY;
        for (int step = 0; step < 60; ++step) {
            Frames(1);
            deepest = std::max(deepest, inside());
        }
        EXPECT_LT(deepest, 0.01f) << test.name;
        EXPECT_NEAR(inside(), 0, 0.01f) << test.name;
        EXPECT_LT(Length(rigid.Velocity()), 0.1f) << test.name;
        body.Destroy();
        Frames(1);
    }
}

/// What a fast body is stopped at is touched on the next step and heard with the speed the body came at, whether its
/// shape is one shape or parts of a model, and whether what it meets stays still or is moved by hand.
TEST_F(PhysicsSweepTest, WhatAFastBodyIsStoppedAtIsHeardWithItsSpeed) {
    struct Case {
        const char* name;
        bool parts;      // the body's shape is a child's, as a car's model is
        bool kinematic;  // it meets a kinematic body's part rather than a static wall
    };
    const Case cases[] = {
        {"one shape at a wall", false, false},
        {"model at a wall", true, false},
        {"one shape at a moved body", false, true},
        {"model at a moved body", true, true},
    };
    constexpr float speed = 40;  // m/s, a rocket's
    for (const Case& test : cases) {
        Object& target = NewObject("target", {{0, 1, 10}, {}});
        if (test.kinematic) {
            target.Add<Rigidbody>().SetKinematic(true);
            target.AddChild("part").Add<CapsuleCollider>();
        } else {
            target.Add<BoxCollider>().SetSize({4, 4, 0.3f});
        }
        Object& body = NewObject("projectile", {{0, 1, 0}, {}});
        Object& shape = test.parts ? body.AddChild("model") : body;
        shape.Add<SphereCollider>().SetRadius(0.2f);
        auto& log = shape.Add<ContactLog>();
        auto& rigid = body.Add<Rigidbody>();
        rigid.SetUseGravity(false);
        Frames(1);
        rigid.SetVelocity({0, 0, speed});
        Advance(1);
        ASSERT_EQ(log.contacts.size(), 1u) << test.name;
        EXPECT_NEAR(log.contacts.front().relativeVelocity.z, -speed, 0.5f) << test.name;
        EXPECT_LT(body.Position().z, 10 - (test.kinematic ? 0.5f : 0.15f) - 0.19f) << test.name << " stays outside";
        EXPECT_LT(std::abs(rigid.Velocity().z), 0.5f) << test.name;
        body.Destroy();
        target.Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace kestrun
