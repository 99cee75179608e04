/*
 * Checks that an effect detached from its parent keeps its place in the world, and that a loop
 * change reaches only as many particle systems as are counted.
 */
#include "kits/flyer/effect_utilities.h"
#include "support/engine_test.h"

namespace kestrun::com::zarkel::games {
namespace {

using FlyerEffectsTest = EngineTest;

TEST_F(FlyerEffectsTest, AFreedEffectStaysWhereItWasAndOnlyTheCountedSystemsChangeTheirLoop) {
    Object& body = NewObject("body", {{5, 2, 0}, YawRotation(90)});
    Object& effect = body.AddChild("effect", {0, 1, 0});
    auto& free = effect.Add<zvRemoveParent>();
    int removed = 0;
    free.OnRemoved.Add(free, [&] { ++removed; });
    Frames(1);
    free.RemoveParent();
    // The old parent moves away to show that the link is cut. The effect stays at (5, 2, 0) + (0,
    // 1, 0), which the quarter turn about the vertical does not alter.
    body.SetPosition({50, 2, 0});
    Frames(1);
    EXPECT_FALSE(effect.Parent());
    EXPECT_NEAR(Distance(effect.Position(), {5, 3, 0}), 0, 1e-4f);
    EXPECT_EQ(removed, 1);

    Object& smoke = NewObject("smoke");
    auto& first = smoke.Add<ParticleSystem>();
    auto& second = smoke.AddChild("puff").Add<ParticleSystem>();
    auto& loop = smoke.Add<zvResetParticleLoop>();
    Frames(1);
    ASSERT_EQ(loop.particleCount, 2);
    // The count also takes in the child's system. Lowered by hand, it limits the change to the
    // first.
    loop.particleCount = 1;
    loop.ResetParticleLoop(false);
    EXPECT_FALSE(first.looping);
    EXPECT_TRUE(second.looping);
    loop.particleCount = 2;
    loop.ResetParticleLoop(false);
    EXPECT_FALSE(second.looping);
}

}  // namespace
}  // namespace kestrun::com::zarkel::games
