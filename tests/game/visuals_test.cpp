/*
 * Runs small scene decorations, such as pulses, fades, billboards, scrolling textures and a
 * walking figure, through simulated time and reads back the scale, alpha, rotation, position or
 * material offset they leave behind. Objects come from the hub fixture's Spawn, NewObject or
 * Instantiate. Where a component needs references or listeners from the start, they are set inside
 * the spawning callback. Advance passes seconds and Frames passes single steps. The checks are
 * ranges or tolerances where a value depends on which frame it is read in.
 */
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/core/enable_events.h"
#include "game/core/pulse_animations.h"
#include "game/core/small_motions.h"
#include "hub_fixture.h"

namespace kestrun::game {
namespace {

TEST_F(HubTest, APulseGoesOnWhilePausedAndLeavesItsRestScaleWhenHidden) {
    ZScaleAnimation& plain = Spawn<ZScaleAnimation>();
    ZScaleAnimationCustomScale& custom = Spawn<ZScaleAnimationCustomScale>();
    // A scale of 0 stops game time, so any growth measured below must come from real time.
    Time::SetScale(0);
    Advance(0.15f);
    EXPECT_GT(plain.Self().LocalScale().x, 1.05f) << "real time";
    plain.Self().Hide();
    custom.Self().Hide();
    // Time passes after the hide as well, so a pulse that kept running would move the scale off
    // its rest value again.
    Advance(0.2f);
    EXPECT_THAT(plain.Self().LocalScale(), IsNear(Vec3{1}));
    EXPECT_THAT(custom.Self().LocalScale(), IsNear(Vec3{1.5f}));
}

TEST_F(HubTest, AFadeShownAgainAfterHidingFaintThrobsFromItsFirstAlphaAgain) {
    Object& mark = Instantiate([](Object& root) {
        auto& fade = root.Add<MAlphaAnimation>();
        fade.to = 0.2f;
        fade.time = 0.5f;
        fade.rect = root.Add<ui::Image>();
    });
    ui::Image& image = *mark.Get<ui::Image>();
    Advance(0.5f);
    EXPECT_NEAR(image.Alpha(), 0.2f, 0.05f) << "at the faint end";
    // Hidden at its faintest: a fade that took its present alpha as the start would then throb
    // from 0.2 to 0.2.
    image.Self().Hide();
    image.Self().Show();
    EXPECT_NEAR(image.Alpha(), 1, 0.01f);
    // Half of the 0.5 s way down; a straight line from 1 to 0.2 would stand at 0.6, so 0.8 leaves
    // room for easing.
    Advance(0.25f);
    EXPECT_LT(image.Alpha(), 0.8f) << "and on its way down again";
}

TEST_F(HubTest, ABillboardTurnsOnlyAboutTheVertical) {
    GameplayController& hub = Spawn<GameplayController>();
    // The hero is 30 m up and 10 m towards negative x, so a sign that tilted to face him would
    // lose its upright axis.
    hub.player = NewObject("Hero", {{0, 30, 10}, {}});
    BilboardLook& sign = Spawn<BilboardLook>({}, {{10, 0, 10}, {}});
    Frames(2);
    EXPECT_THAT(sign.Self().Up(), IsNear({0, 1, 0}));
    EXPECT_THAT(sign.Self().Forward(), IsNear({-1, 0, 0}));
}

TEST_F(HubTest, ARotationCycleMakesOneFullTurnThenRests) {
    RotationCycle& turntable = Spawn<RotationCycle>();
    // Degrees away from where it started, either way.
    const auto away = [&] { return 180 - std::abs(turntable.Self().Yaw() - 180); };
    // A yaw of 350 gives 180 - 170 = 10, the same as a yaw of 10. Half a second is half of a
    // one-second turn.
    Advance(0.5f);
    EXPECT_NEAR(away(), 180, 6);
    Advance(0.6f);
    EXPECT_NEAR(away(), 0, 1e-2f) << "one turn, back at its heading";
    // This brings the total to 3.6 s, still at rest; the last check at 4.6 s finds the next turn
    // under way.
    Advance(2.5f);
    EXPECT_NEAR(away(), 0, 1e-2f) << "resting";
    Advance(1);
    EXPECT_GT(away(), 10) << "turning again";
}

TEST_F(HubTest, ShowingAndHidingRaiseTheBoundLists) {
    std::vector<std::string> heard;
    Object& owner = NewObject("Listener");
    // The listeners are added inside the template because the first "shown" is raised during
    // Instantiate, before the caller holds the object.
    const Template cams = [&](Object& root) {
        EnableCams& events = root.Add<EnableCams>();
        events.OnEnableEvent.Add(owner, [&] { heard.push_back("shown"); });
        events.OnDisableEvent.Add(owner, [&] { heard.push_back("hidden"); });
        root.Add<OnDisableEvent>().OnDisableObject.Add(owner, [&] { heard.push_back("off"); });
    };
    Object& object = Instantiate(cams);
    object.Hide();
    EXPECT_THAT(heard, testing::ElementsAre("shown", "hidden", "off"));
}

TEST_F(HubTest, AScrollingTextureRunsWithGameTimeOnItsOwnCopyOfTheMaterial) {
    const auto shared = Material::Make();
    Object& other = NewObject("Other");
    other.Add<MeshRenderer>().Set(Mesh::Box(Vec3{1}), shared);
    Object& scrolled = Instantiate([&](Object& root) {
        root.Add<MeshRenderer>().Set(Mesh::Box(Vec3{1}), shared);
        root.Add<MoveOffset>();
    });
    Advance(2);
    const Material& own = *scrolled.Get<MeshRenderer>()->materials[0];
    // The offset grows by 0.5 per second of game time. Time::Now() is used instead of 2 so that
    // time from before the Advance counts too.
    EXPECT_NEAR(own.textureOffset.y, Time::Now() * 0.5f, 0.02f);
    EXPECT_EQ(own.textureOffset.x, 0);
    EXPECT_EQ(shared->textureOffset, Vec2(0)) << "what shares the material stays still";
}

TEST_F(HubTest, SpeedLinesJitterAlongTheirDepthOnlyAndMoveNothingInTheWorld) {
    // A separate copy of the generator's state: if the effect draws nothing from the shared one,
    // both give the same next number at the end.
    RandomSequence world = Random();
    SpeedEffect& effect = Spawn<SpeedEffect>([](SpeedEffect& lines) {
        for (float x : {-3.f, 0.f, 3.f}) lines.lines.push_back(lines.Self().AddChild("Line", {x, 2, 0}));
    });
    float least = 1e9f, most = -1e9f;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        for (const Ref<Object>& line : effect.lines) {
            const Vec3 at = line->LocalPosition();
            EXPECT_EQ(at.y, 2);
            least = std::min(least, at.z);
            most = std::max(most, at.z);
        }
    }
    EXPECT_GE(least, 9.5f);
    EXPECT_LE(most, 10.5f);
    EXPECT_GT(most - least, 0.5f) << "they jitter";
    EXPECT_EQ(Random().Int(0, 1 << 30), world.Int(0, 1 << 30)) << "the world's draws are its own";
}

TEST_F(HubTest, APresentationWalksOutTurnsBackAndFacesTheViewer) {
    Presentation& walker = Spawn<Presentation>({}, {{34, 0, 0}, YawRotation(180)});
    ASSERT_TRUE(AdvanceUntil([&] { return walker.rotated; }, 5));
    // `move` turns true when the walk is over, so the position read now must still hold a second
    // later.
    ASSERT_TRUE(AdvanceUntil([&] { return walker.move; }, 30));
    const Vec3 stopped = walker.Self().Position();
    EXPECT_NEAR(stopped.x, 20, 0.1f);
    Advance(1);
    EXPECT_THAT(walker.Self().Position(), IsNear(stopped));
}

}  // namespace
}  // namespace kestrun::game
