/*
 * Plays small hand-built controllers on a skeleton of bones and checks what the animator does with
 * them: blended poses, state changes, clip events, root motion, and when a body is posed at all.
 * The clips hold a bone still or slide it steadily, so the bone's position tells which clip plays
 * and how far it has got. Tests move time on through Frames and the Advance calls. An animator's
 * clock and its posing are separate: states and events go on while the bones of an unseen body are
 * left as they were.
 */
#include <gtest/gtest.h>

#include "animation_rig.h"
#include "engine/core/fault.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace kestrun {
namespace {

class AnimationAnimatorTest : public EngineTest {
protected:
    // This name hides the base's template, so calls to that one spell out EngineTest. The bones
    // are added before the controller whose clips name them.
    Animator& Spawn(std::shared_ptr<AnimatorController> controller) {
        return EngineTest::Spawn<Animator>([&](Animator& animator) {
            AddSkeleton(animator.Self());
            animator.SetController(controller);
        });
    }
    /// A skinned body `ahead` m along +z, whose hips sway from 0 to 1 along z through each second.
    Animator& SpawnSwayingBody(float ahead) {
        // The sway covers 1 m in a 1 s clip, so within its first pass z equals the normalized
        // time: 0.25 s in, the hips stand at 0.25. Tests below compare the two directly, which
        // holds only until the clip starts again.
        auto controller = std::make_shared<AnimatorController>();
        controller->layers = {{.states = {StateOf("Sway", Hold("Sway", "Hips", {0, 0, 0}, {0, 0, 1}))}}};
        return EngineTest::Spawn<Animator>(
            [&](Animator& animator) {
                AddSkeleton(animator.Self());
                animator.Self().AddChild("Body").Add<SkinnedMeshRenderer>().mesh = Mesh::Make();
                animator.SetController(controller);
            },
            {{0, 0, ahead}, {}});
    }
};

TEST_F(AnimationAnimatorTest, LayersBlendByWeightWithinTheirMasks) {
    auto controller = std::make_shared<AnimatorController>();
    const auto both = [](std::string name, Vec3 arm, Vec3 leg) {
        auto clip = Hold(name, "Hips/Spine/Arm", arm);
        clip->tracks.push_back({.path = "Hips/Leg", .positions = {{0, leg}}});
        return clip;
    };
    // Rises 1 m in 0.01 s and does not loop, so before the first check it has reached its end and
    // stays there; the additive layer adds that rise to whatever lies below.
    const auto lift = Hold("Lift", "Hips/Spine/Arm", {0, 0, 0}, {0, 1, 0}, 0.01f, false);
    controller->layers = {
        {.name = "Base", .states = {StateOf("Idle", both("Idle", {1, 0, 0}, {1, 0, 0}))}},
        {.name = "Upper",
         .weight = 0.5f,
         .mask = {"Hips/Spine"},
         .states = {StateOf("Wave", both("Wave", {3, 0, 0}, {3, 0, 0}))}},
        {.name = "Breath", .blending = LayerBlending::Additive, .states = {StateOf("Lift", lift)}},
    };
    Animator& animator = Spawn(controller);
    Frames(3);
    EXPECT_THAT(Bone(animator, "Arm").LocalPosition(), IsNear({2, 1, 0}));   // half of the upper layer, plus 1 up
    EXPECT_THAT(Bone(animator, "Leg").LocalPosition(), IsNear({1, 0, 0}));   // outside the upper layer's mask
    EXPECT_THAT(Bone(animator, "Hips").LocalPosition(), IsNear({0, 1, 0}));  // moved by no clip

    animator.SetLayerWeight(animator.LayerIndex("Upper"), 1);
    animator.SetLayerWeight(animator.LayerIndex("Breath"), 0);
    animator.SetLayerWeight(14, 1);  // a layer it lacks
    Frames(1);
    EXPECT_THAT(Bone(animator, "Arm").LocalPosition(), IsNear({3, 0, 0}));
}

TEST_F(AnimationAnimatorTest, ABlendTreeMixesItsClipsByAFloat) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Speed"}};
    controller->layers = {{.states = {{.name = "Move",
                                       .blendParameter = "Speed",
                                       .blend = {{0, Hold("Walk", "Hips", {0, 0, 0})},
                                                 {1, Hold("Jog", "Hips", {4, 0, 0})},
                                                 {3, Hold("Run", "Hips", {6, 0, 0})}}}}}};
    Animator& animator = Spawn(controller);
    // Below the first threshold and above the last, the end clip plays alone. Between them the
    // share is linear: 0.25 gives 0.25 x 4 = 1, and 2 lies halfway from 1 to 3, so (4 + 6) / 2 =
    // 5.
    const float cases[][2] = {{-1, 0}, {0.25f, 1}, {1, 4}, {2, 5}, {9, 6}};
    for (const auto& [speed, x] : cases) {
        animator.SetFloat("Speed", speed);
        Frames(1);
        EXPECT_NEAR(Bone(animator, "Hips").LocalPosition().x, x, 1e-3f) << speed;
    }
}

TEST_F(AnimationAnimatorTest, TransitionsFollowParametersAndCrossFadesByName) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Moving", ParameterType::Bool}, {"Jump", ParameterType::Trigger}};
    AnimatorLayer layer{.name = "Base"};
    // Moving leads from idle to walking and back. The jump needs no condition to end: an exit time
    // of 1 leaves it after one whole pass, here 0.5 s.
    layer.states = {
        StateOf("Idle", Hold("Idle", "Hips", {0, 0, 0}), {{.to = "Walk", .conditions = {{"Moving"}}, .duration = 0}}),
        StateOf("Walk", Hold("Walk", "Hips", {4, 0, 0}),
                {{.to = "Idle", .conditions = {{"Moving", Comparison::False}}}}),
        StateOf("Jump", Hold("Jump", "Hips", {0, 2, 0}, {0, 2, 0}, 0.5f, false),
                {{.to = "Idle", .exitTime = 1, .duration = 0}}),
    };
    layer.states[2].tag = "Airborne";
    layer.fromAnyState = {{.to = "Jump", .conditions = {{"Jump"}}, .duration = 0}};
    controller->layers = {layer};
    Animator& animator = Spawn(controller);
    std::vector<std::string> told;
    animator.onStateEntered.Add(animator, [&](int, const std::string& state) { told.push_back("+" + state); });
    animator.onStateExited.Add(animator, [&](int, const std::string& state) { told.push_back("-" + state); });

    animator.SetFloat("Moving", 1);  // the wrong type, so ignored
    animator.SetBool("Missing", true);
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetBool("Moving", true);
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Walk"));
    EXPECT_THAT(Bone(animator, "Hips").LocalPosition(), IsNear({4, 0, 0}));

    animator.SetTrigger("Jump");
    Frames(2);
    EXPECT_TRUE(animator.HasTag("Airborne"));
    Advance(0.6f);  // the jump ends, and its trigger was used up
    EXPECT_TRUE(animator.IsInState("Walk"));
    // A new state's entry is told before the old one's exit. A jump trigger left set would add a
    // second +Jump.
    EXPECT_THAT(told,
                testing::ElementsAre("+Idle", "+Walk", "-Idle", "+Jump", "-Walk", "+Idle", "-Jump", "+Walk", "-Idle"));

    animator.CrossFade("Jump", 1);
    Advance(0.5f);
    EXPECT_TRUE(animator.IsInTransition());
    // Halfway through a 1 s fade from walking, at x 4 and y 0, to the jump, at x 0 and y 2.
    EXPECT_NEAR(Bone(animator, "Hips").LocalPosition().x, 2, 0.2f);
    EXPECT_NEAR(Bone(animator, "Hips").LocalPosition().y, 1, 0.1f);
    // A name no state has is ignored, and the fade under way goes on.
    animator.CrossFade("Nowhere", 1);
    Advance(0.6f);  // the fade ends long after the jump, which goes back to walking at once
    EXPECT_TRUE(animator.IsInState("Walk"));
}

TEST_F(AnimationAnimatorTest, ClipEventsFireOncePerPassAtAnyFrameRateDrawnOrNot) {
    auto stride = (Hold("Stride", "Hips", {0, 0, 0}, {0, 0, 1}));
    stride->events = {{0, "Start"}, {0.5f, "Step", "left"}, {0.95f, "Late"}};
    auto controller = std::make_shared<AnimatorController>();
    controller->layers = {{.states = {StateOf("Stride", stride)}}};
    // At 10 and 7 frames a second one frame covers more than the 0.05 s from the late event to the
    // next start, so events must be found by the span passed, not by the time landed on.
    for (const double rate : {60.0, 10.0, 7.0}) {
        for (const bool drawn : {true, false}) {
            framesPerSecond = rate;
            Animator& animator = Spawn(controller);
            std::map<std::string, int> counts;
            animator.onClipEvent.Add(animator, [&](const ClipEvent& event) { counts[event.name + event.argument]++; });
            // Always false, so AdvanceUntil runs its full time; it serves here to mark the
            // animator seen as the run goes on.
            const auto draw = [&] {
                if (drawn) animator.MarkSeen();
                return false;
            };
            animator.MarkSeen();
            // In 2.7 s the clip passes 0 and 0.5 three times, and 0.95 twice.
            AdvanceUntil(draw, 2.7f);
            EXPECT_EQ(counts, (std::map<std::string, int>{{"Start", 3}, {"Stepleft", 3}, {"Late", 2}}))
                << rate << (drawn ? " drawn" : " unseen");
            EXPECT_EQ(animator.IsPosing(), drawn);
            const float stride = Bone(animator, "Hips").LocalPosition().z;
            AdvanceUntil(draw, 0.2f);
            EXPECT_EQ(Bone(animator, "Hips").LocalPosition().z != stride, drawn);
            animator.Self().Destroy();
            Frames(1);
        }
    }
}

// Nothing draws here: what a camera sees decides, so that a run plays the same drawn or not.
TEST_F(AnimationAnimatorTest, ASkinnedBodyIsPosedOnlyWhileACameraSeesIt) {
    Animator& animator = SpawnSwayingBody(10);
    const auto sway = [&] { return Bone(animator, "Hips").LocalPosition().z; };
    Frames(Animator::unseenFrames);  // just shown, it counts as seen
    EXPECT_TRUE(animator.IsPosing());
    Frames(2);
    EXPECT_FALSE(animator.IsPosing());
    const float held = sway();
    Frames(3);
    EXPECT_EQ(sway(), held);
    EXPECT_GT(animator.NormalizedTime(), 7.5f / 60);  // its logic went on

    Camera& camera = EngineTest::Spawn<Camera>();  // at the origin, looking at it
    Frames(2);
    EXPECT_TRUE(animator.IsPosing());
    EXPECT_NEAR(sway(), animator.NormalizedTime(), 1e-4f);

    camera.Self().SetRotation(LookRotation(axis::back));
    // After its last sight a body still counts as seen for that many frames, so one more is
    // needed.
    Frames(Animator::unseenFrames + 1);
    EXPECT_FALSE(animator.IsPosing());

    // A body switched off in full view, as a driver in his car is, is posed in the very frame it is switched on
    // again, not first drawn in the pose it held.
    camera.Self().SetRotation({});
    SkinnedMeshRenderer& body = *animator.Self().GetInChildren<SkinnedMeshRenderer>();
    body.SetEnabled(false);
    Frames(Animator::unseenFrames + 1);
    EXPECT_FALSE(animator.IsPosing());
    body.SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(animator.IsPosing());
    EXPECT_NEAR(sway(), animator.NormalizedTime(), 1e-4f);
}

TEST_F(AnimationAnimatorTest, ABodySeenOnlyFromFarIsPosedAtALowerRate) {
    Animator& animator = SpawnSwayingBody(2 * Animator::everyFrameWithin);
    EngineTest::Spawn<Camera>();  // at the origin, looking at it
    const auto posings = [&](int frames) {
        int count = 0;
        for (int i = 0; i < frames; ++i) {
            const float before = Bone(animator, "Hips").LocalPosition().z;
            Frames(1);
            count += Bone(animator, "Hips").LocalPosition().z != before;
        }
        return count;
    };
    // Long enough for four posings at the far rate, so a count of 4 means one in each
    // farPosingFrames.
    const int frames = 4 * Animator::farPosingFrames;
    Frames(2);
    EXPECT_EQ(posings(frames), 4);
    // A second camera near it sets the rate, though the first is farther.
    Camera& near = EngineTest::Spawn<Camera>({}, {{0, 0, Animator::everyFrameWithin}, {}});
    // The second camera stands at exactly everyFrameWithin from the body, so the limit itself
    // still counts as near.
    Frames(2);
    EXPECT_EQ(posings(frames), frames);
    near.Self().Destroy();
    Frames(2);
    EXPECT_EQ(posings(frames), 4);
}

TEST_F(AnimationAnimatorTest, AClipThatEndsTellsItsLastEventOnce) {
    auto close = (Hold("Close", "Hips", {0, 0, 0}, {0, 0, 1}, 0.5f, false));
    // The event lies on the clip's very end, where a clip that does not loop stays: it must be
    // told on arrival and not again in the 1.5 s after.
    close->events = {{0.5f, "Shut"}};
    auto controller = std::make_shared<AnimatorController>();
    controller->layers = {{.states = {StateOf("Close", close)}}};
    Animator& animator = Spawn(controller);
    int shut = 0;
    animator.onClipEvent.Add(animator, [&] { ++shut; });
    Advance(2);
    EXPECT_EQ(shut, 1);
}

TEST_F(AnimationAnimatorTest, RootMotionMovesTheBodyOrGoesToItsTaker) {
    auto controller = std::make_shared<AnimatorController>();
    // The hips slide 2 m along z in each pass while staying 1 up. Root motion takes the slide off
    // the bone and leaves the height.
    controller->layers = {{.states = {StateOf("Walk", Hold("Walk", "Hips", {0, 1, 0}, {0, 1, 2}))}}};
    Animator& walker = Spawn(controller);
    walker.applyRootMotion = true;
    walker.rootBone = "Hips";
    walker.Self().SetRotation(YawRotation(90));  // facing +x
    Animator& carried = Spawn(controller);
    carried.applyRootMotion = true;
    carried.rootBone = "Hips";
    Vec3 taken{};
    carried.rootMotionTaker = [&](Vec3 shift) { taken += shift; };
    Animator& inPlace = Spawn(controller);

    Advance(2.5f);  // 2 m a pass
    EXPECT_NEAR(walker.Self().Position().x, 5, 0.1f);
    EXPECT_NEAR(walker.Self().Position().z, 0, 1e-3f);
    EXPECT_THAT(Bone(walker, "Hips").LocalPosition(), IsNear({0, 1, 0}));
    EXPECT_NEAR(taken.z, 5, 0.1f);
    EXPECT_THAT(carried.Self().Position(), IsNear({0, 0, 0}));
    EXPECT_THAT(inPlace.Self().Position(), IsNear({0, 0, 0}));
    // Normalized time counts passes: near 2.5, twice that less the 4 m of two finished passes is
    // the 1 m reached in the third.
    EXPECT_NEAR(Bone(inPlace, "Hips").LocalPosition().z, 2 * inPlace.NormalizedTime() - 4, 0.05f);
}

TEST_F(AnimationAnimatorTest, OffHoldsThePoseAndShownAgainStartsOver) {
    auto controller = std::make_shared<AnimatorController>();
    // A 4 s clip over 4 m moves the hips 1 m a second; one frame at 60 a second adds only about
    // 0.004 to the normalized time, inside the 0.01 allowed below.
    controller->layers = {{.states = {StateOf("Idle", Hold("Idle", "Hips", {0, 0, 0}, {0, 0, 4}, 4)),
                                      StateOf("Run", Hold("Run", "Hips", {9, 0, 0}))}}};
    Animator& animator = Spawn(controller);
    Advance(1);
    const float time = animator.NormalizedTime();
    const Vec3 held = Bone(animator, "Hips").LocalPosition();
    animator.SetEnabled(false);
    Advance(1);
    EXPECT_EQ(Bone(animator, "Hips").LocalPosition(), held);
    animator.SetEnabled(true);
    Frames(1);
    EXPECT_NEAR(animator.NormalizedTime(), time, 0.01f);

    // Leaves the first state, so that only a restart can explain finding it playing. No frame runs
    // between hiding and the check, so showing alone must reset it.
    animator.Play("Run");
    Frames(1);
    animator.Self().Hide();
    animator.Self().Show();
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_LT(animator.NormalizedTime(), 0.01f);
}

TEST_F(AnimationAnimatorTest, OverridesReplaceAClipForOneAnimator) {
    auto controller = std::make_shared<AnimatorController>();
    controller->layers = {{.states = {StateOf("Idle", Hold("Idle", "Hips", {1, 0, 0}))}}};
    // Both share one controller, so the replacement must be kept by the animator and not written
    // into what they share.
    Animator& plain = Spawn(controller);
    Animator& changed = Spawn(controller);
    changed.OverrideClip("Idle", Hold("Slouch", "Hips", {2, 0, 0}));
    Frames(2);
    EXPECT_THAT(Bone(plain, "Hips").LocalPosition(), IsNear({1, 0, 0}));
    EXPECT_THAT(Bone(changed, "Hips").LocalPosition(), IsNear({2, 0, 0}));
}

TEST_F(AnimationAnimatorTest, AControllerThatNamesWhatItLacksIsRefused) {
    auto controller = std::make_shared<AnimatorController>();
    controller->layers = {{.states = {StateOf("Idle", nullptr, {{.to = "Gone"}})}}};
    EXPECT_THROW(EngineTest::Spawn<Animator>().SetController(controller), std::invalid_argument);
    controller->layers = {{.states = {StateOf("Idle", nullptr, {{.to = "Idle", .conditions = {{"Gone"}}}})}}};
    EXPECT_THROW(EngineTest::Spawn<Animator>().SetController(controller), std::invalid_argument);
    // Speed now exists, so a lacking parameter is no longer what is refused; these thresholds run
    // down from 1 to 0, where a blend has to rise.
    controller->parameters = {{"Speed"}};
    controller->layers = {
        {.states = {{.name = "Move", .blendParameter = "Speed", .blend = {{1, nullptr}, {0, nullptr}}}}}};
    EXPECT_THROW(EngineTest::Spawn<Animator>().SetController(controller), std::invalid_argument);

    // A refused controller leaves the one before it playing.
    Animator& animator = Spawn(std::make_shared<AnimatorController>(
        AnimatorController{.layers = {{.states = {StateOf("Idle", Hold("Idle", "Hips", {1, 0, 0}))}}}}));
    // The controller still holds the falling blend from above. Checking has to come before
    // anything is replaced, or the state already playing would be lost.
    EXPECT_THROW(animator.SetController(controller), std::invalid_argument);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_THAT(Bone(animator, "Hips").LocalPosition(), IsNear({1, 0, 0}));
}

}  // namespace
}  // namespace kestrun
