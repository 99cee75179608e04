/*
 * Throws a flyer with an external push and follows its mass through the ragdoll's fall until it
 * stands again, then gives the same push to an object that has no ragdoll.
 */
#include "flyer_world.h"
#include "kits/flyer/external_ragdoll_force.h"

namespace kestrun::flyer {
namespace {

using ExternalRagdollForceTest = FlyerTest;
using com::zarkel::games::zvExternalRagdollForce;

TEST_F(ExternalRagdollForceTest, ThrowsTheBodyHeavierAndGivesItsMassBackOnceItStands) {
    Floor();
    Flight& flight = Flyer();
    Object& hero = flight.Self();
    zvExternalRagdollForce& push = hero.Add<zvExternalRagdollForce>();
    Frames(2);
    CharacterBody& body = *hero.Get<CharacterBody>();
    CharacterRagdoll& ragdoll = *hero.Get<CharacterRagdoll>();
    // Read before the push, so that the last mass check compares with the body's own value and not
    // with the 300 set by the push.
    const float mass = body.mass;
    EXPECT_TRUE(ragdoll.disableColliders);
    push.ApplyRagdollForce(Damage{.damageValue = 5, .activeRagdoll = true}, 300, {0, 1, 0}, 4);
    EXPECT_TRUE(push.IsOnAction());
    EXPECT_TRUE(ragdoll.IsActive());
    EXPECT_FLOAT_EQ(body.mass, 300);
    EXPECT_NEAR(body.Velocity().y, 4, 1e-3f);
    Advance(1);
    EXPECT_FLOAT_EQ(body.mass, 300) << "heavy while it lies";
    ASSERT_TRUE(AdvanceUntil([&] { return !ragdoll.IsActive(); }, 10));
    Frames(1);
    EXPECT_FLOAT_EQ(body.mass, mass);
    EXPECT_FALSE(push.IsOnAction());
}

TEST_F(ExternalRagdollForceTest, LeavesABodyWithoutARagdoll) {
    Object& crate = NewObject("crate");
    crate.Add<CharacterBody>();
    crate.Add<zvExternalRagdollForce>();
    // Within these frames the push has to take itself off the crate, as Get then finds none.
    Frames(3);
    EXPECT_FALSE(crate.Get<zvExternalRagdollForce>());
}

}  // namespace
}  // namespace kestrun::flyer
