/*
 * Takes a flying body through its toggle, its steering, an override by another behaviour and a
 * crash. FlyingHeroMethod() is the fly button: it makes the fly behaviour the manager's current
 * one or drops it again, and gravity, effects and the capsule's direction follow. A fast contact
 * gives gravity back and frees the ragdoll parts, and about 3 s later the body is lifted above a
 * point that the crash helper scanned. Flyer() wires all this up on a hidden body and keeps
 * references through which the tests read the outcome.
 */
#include "engine/input/controls.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "game/core/tags.h"
#include "game/hero/fly_behaviour.h"
#include "game/hero/ragdoll_helper.h"
#include "support/engine_test.h"

namespace kestrun::game {
namespace {

class SimpleFlyTest : public EngineTest {
protected:
    /// A body with the fly behaviour and the crash helper, two ragdoll parts, and an orbit camera looking along +z.
    FlyBehaviour& Flyer(Vec3 at = {0, 20, 0}) {
        Object& view = NewObject("view");
        view.Add<Camera>();
        camera = view.Add<flyer::OrbitCamera>();
        Object& body = NewObject("flyer", {at, {}});
        body.Hide();  // the crash helper takes its parts as it is shown
        body.Add<CapsuleCollider>();
        rigid = body.Add<Rigidbody>();
        rigid->SetMass(80);
        rigid->FreezeRotation(Rigidbody::all);
        rigid->SetUseGravity(false);  // held where it is put until it flies
        manager = body.Add<flyer::BehaviourManager>();
        FlyBehaviour& fly = body.Add<FlyBehaviour>();
        fly.LeftEffect = NewObject("left");
        fly.rightEffect = NewObject("right");
        fly.linesCameraEffect = NewObject("lines");
        // The effects start hidden, so one that is seen shown was switched on by the flight.
        for (Ref<Object>* effect : {&fly.LeftEffect, &fly.rightEffect, &fly.linesCameraEffect}) (*effect)->Hide();
        helper = body.Add<RagdollHelper>();
        for (const char* name : {"arm", "leg"}) {
            Object& part = body.AddChild(name);
            part.Add<SphereCollider>();
            part.Add<Rigidbody>();
            helper->RagdollObjects.push_back(part);
        }
        camera->player = body;
        // Shown only once the ragdoll parts are listed and the camera has its target. The two
        // frames let the components start before a test uses them.
        body.Show();
        Frames(2);
        return fly;
    }

    // Hands a street light contact straight to every component of the body instead of flying into
    // one, so the speed at the contact is exactly the one given.
    void Crash(float speed) {
        rigid->SetVelocity({0, 0, speed});
        Object& light = NewObject("light");
        light.SetTag(tag::streetLight);
        rigid->Self().Deliver([&](Component& each) { each.TriggerEntered(Contact{.other = light}); });
    }

    // True when every part moves freely and collides. A single held part makes it false, so a
    // false answer does not say that all parts are held.
    bool PartsFree() const {
        for (const Ref<Object>& part : helper->RagdollObjects) {
            if (part->Get<Rigidbody>()->IsKinematic() || !part->Get<Collider>()->IsEnabled()) return false;
        }
        return true;
    }

    static constexpr int roofLayer = 9;
    Ref<flyer::OrbitCamera> camera;
    Ref<Rigidbody> rigid;
    Ref<flyer::BehaviourManager> manager;
    Ref<RagdollHelper> helper;
};

TEST_F(SimpleFlyTest, TheFlyButtonTogglesFlightItsGravityAndItsEffects) {
    FlyBehaviour& fly = Flyer();
    fly.UpdateFly();
    EXPECT_FALSE(fly.fly) << "only the fly button arms it";
    fly.FlyingHeroMethod();
    EXPECT_TRUE(fly.fly);
    EXPECT_TRUE(manager->IsCurrentBehaviour(fly.BehaviourCode()));
    EXPECT_FALSE(rigid->UsesGravity());
    EXPECT_TRUE(fly.LeftEffect->IsActive() && fly.rightEffect->IsActive());
    EXPECT_TRUE(Logged("Fly mode"));
    const float height = rigid->Position().y;
    Advance(1);
    EXPECT_NEAR(rigid->Position().y, height, 1e-3f) << "hovering with the stick at rest";
    // The speed lines belong to moving, not to flying as such: they stay hidden in a hover and
    // show in the next test, where the stick is pushed.
    EXPECT_FALSE(fly.linesCameraEffect->IsActive());

    fly.FlyingHeroMethod();
    EXPECT_FALSE(fly.fly);
    EXPECT_TRUE(manager->IsCurrentBehaviour(flyer::BehaviourManager::noBehaviour));
    EXPECT_TRUE(rigid->UsesGravity());
    EXPECT_FALSE(fly.LeftEffect->IsActive() || fly.rightEffect->IsActive());
    EXPECT_TRUE(Logged("not Fly mode"));
}

TEST_F(SimpleFlyTest, TheStickPushesAlongTheViewAndTheSprintPushesHarder) {
    FlyBehaviour& fly = Flyer();
    fly.FlyingHeroMethod();
    Controls::SetAxis("Vertical", 1);
    Advance(0.5f);
    const Vec3 walked = rigid->Velocity();
    // 400 m/s² over 0.5 s would give 200 m/s if nothing were lost, so the bound of 50 leaves
    // plenty of room.
    EXPECT_GT(walked.z, 50) << "4 x 100 m/s² for half a second";
    EXPECT_NEAR(walked.x, 0, 1e-3f);
    EXPECT_TRUE(fly.linesCameraEffect->IsActive());
    EXPECT_EQ(fly.col->Direction(), CapsuleCollider::Axis::Z) << "the capsule lies along the flight";
    // The sprint also starts from rest and also lasts half a second, so the ratio of the two
    // speeds is the ratio of the two pushes.
    rigid->SetVelocity({});
    Controls::PressButton("Sprint");
    Advance(0.5f);
    EXPECT_NEAR(rigid->Velocity().z / walked.z, fly.sprintFactor, 0.1f);
    Controls::ReleaseButton("Sprint");
    Controls::SetAxis("Vertical", 0);
}

TEST_F(SimpleFlyTest, AnOverridingBehaviourOrALockBlocksTheToggle) {
    FlyBehaviour& fly = Flyer();
    // A second behaviour of the same class plays the rival. It gets a frame to start before the
    // manager is given its code.
    FlyBehaviour& other = rigid->Self().Add<FlyBehaviour>();
    Frames(1);
    manager->LockTempBehaviour(other.BehaviourCode());
    fly.FlyingHeroMethod();
    EXPECT_FALSE(fly.fly) << "locked by another behaviour";
    manager->UnlockTempBehaviour(other.BehaviourCode());
    fly.FlyingHeroMethod();
    ASSERT_TRUE(fly.fly);
    EXPECT_TRUE(manager->OverrideWithBehaviour(other));
    EXPECT_EQ(fly.col->Direction(), CapsuleCollider::Axis::Y) << "overridden, it stands the capsule up";
    // Fly is still the current behaviour under the override. A press that went through would drop
    // it, and the check below would fail.
    fly.FlyingHeroMethod();
    EXPECT_TRUE(manager->IsCurrentBehaviour(fly.BehaviourCode())) << "no toggle while overridden";
}

TEST_F(SimpleFlyTest, AFastCrashDropsTheBodyAndLiftsItOverTheScannedPoint) {
    Object& roof = NewObject("roof", {{4, 0, 4}, {}});
    roof.SetLayer(roofLayer);
    roof.Add<BoxCollider>().SetSize({2, 2, 2});
    FlyBehaviour& fly = Flyer({0, 10, 0});
    fly.FlyingHeroMethod();
    // Despite its name the mask names the layer to scan: with only the roof's bit set, the helper
    // must find points. The roof's centre is about 11.5 m from the body at (0, 10, 0), inside the
    // radius of 15.
    helper->ignoreMask = LayerBit(roofLayer);
    helper->radius = 15;
    Advance(0.1f);
    ASSERT_FALSE(helper->positions.empty());

    // The hit is logged at 1.5 m/s too, but only the faster one at 12 frees the parts.
    Crash(1.5f);
    EXPECT_TRUE(Logged("Flying Hit: 1.5"));
    EXPECT_FALSE(PartsFree()) << "too slow to crash";

    Crash(12);
    EXPECT_TRUE(rigid->UsesGravity());
    // Held in x and z, the body falls straight down.
    EXPECT_EQ(rigid->FrozenPosition(), Rigidbody::x | Rigidbody::z);
    EXPECT_TRUE(PartsFree());
    Advance(1.5f);
    Crash(12);  // a second crash while falling schedules its own lift
    // This is 3.1 s after the first crash but only 1.6 s after the second, so the lift seen here
    // is the first one's.
    Advance(1.6f);
    const Vec3 lifted = helper->positions.front()->Self().Position() + Vec3{0, FlyBehaviour::resetHeight, 0};
    EXPECT_NEAR(Distance(rigid->Position(), lifted), 0, 0.2f);
    EXPECT_FALSE(rigid->UsesGravity());
    EXPECT_FALSE(PartsFree());
    // Moved away, the body can only be back at the lifted place if the second crash's own lift,
    // due 1.4 s from now, still happens.
    rigid->Self().SetPosition({0, 12, 0});  // still within reach of the roof
    Advance(1.5f);
    EXPECT_NEAR(Distance(rigid->Position(), lifted), 0, 0.2f) << "the second crash lifts it again";
}

}  // namespace
}  // namespace kestrun::game
