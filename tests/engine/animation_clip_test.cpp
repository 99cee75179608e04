/*
 * Checks how an animation clip turns a time into a pose, travel and events, in plain numbers with
 * no engine running. The first two tests share one track whose bone slides from z 0 to 2 and yaws
 * from 0 to 90 degrees in a second, so each expected value can be worked out by hand. The last
 * builds its own clip with events at its start, middle and end.
 */
#include <gtest/gtest.h>

#include "engine/animation/clip.h"

namespace kestrun {
namespace {

const BoneTrack slide{.path = "Hips",
                      .positions = {{0, {0, 1, 0}}, {0.5f, {0, 1, 1}}, {1, {0, 1, 2}}},
                      .rotations = EulerKeys({{0, {0, 0, 0}}, {1, {0, 90, 0}}})};

TEST(AnimationClipTest, SamplesBetweenKeysAndHoldsBeyondThem) {
    struct Case {
        float time;
        float z, yaw;
    };
    // Time 0.25 is halfway between the position keys at 0 and 0.5, so z is 0.5, but only a quarter
    // of the way to 90 degrees, so yaw is 22.5.
    const Case cases[] = {{-1, 0, 0}, {0, 0, 0}, {0.25f, 0.5f, 22.5f}, {0.75f, 1.5f, 67.5f}, {1, 2, 90}, {4, 2, 90}};
    for (const Case& c : cases) {
        BonePose pose;
        EXPECT_EQ(AnimationClip::Sample(slide, c.time, pose), positionChannel | rotationChannel);
        EXPECT_NEAR(pose.position.z, c.z, 1e-4f) << c.time;
        EXPECT_NEAR(EulerAngles(pose.rotation).y, c.yaw, 1e-2f) << c.time;
        EXPECT_EQ(pose.scale, Vec3{1});
    }
}

TEST(AnimationClipTest, LoopsWrapAndTravelCountsEveryPass) {
    const AnimationClip looping{.length = 1, .looping = true, .tracks = {slide}};
    const AnimationClip once{.length = 1, .looping = false, .tracks = {slide}};
    EXPECT_FLOAT_EQ(looping.ClipTime(2.25), 0.25f);
    EXPECT_FLOAT_EQ(looping.ClipTime(-0.25), 0.75f);
    EXPECT_FLOAT_EQ(once.ClipTime(2.25), 1);
    EXPECT_FLOAT_EQ(once.ClipTime(-1), 0);

    // 2 m a pass: from 0.5 into the first pass to 0.25 into the third is 1 + 2 + 0.5 m.
    EXPECT_NEAR(looping.Travel(slide, 0.5, 2.25).z, 3.5f, 1e-4f);
    // Crossing the seam adds 0.2 before it and 0.2 after, not the jump back from 2 to 0.
    EXPECT_NEAR(looping.Travel(slide, 0.9, 1.1).z, 0.4f, 1e-4f);
    EXPECT_NEAR(once.Travel(slide, 0.5, 2.25).z, 1, 1e-4f);
    EXPECT_EQ(looping.Travel(slide, 0.5, 2.25).y, 0);
}

TEST(AnimationClipTest, EventsComeOnceForEachPassOverTheirTime) {
    AnimationClip clip{.length = 1, .events = {{0, "Start"}, {0.5f, "Step"}, {1, "End"}}};
    const auto names = [&](double from, double to) {
        std::vector<ClipEvent> fired;
        clip.EventsBetween(from, to, fired);
        std::string all;
        for (const ClipEvent& event : fired) all += event.name + " ";
        return all;
    };
    // A loop's end is the next pass's start, so "End" and "Start" come together.
    EXPECT_EQ(names(0, 0.5), "Start ");
    EXPECT_EQ(names(0.5, 1), "Step ");
    EXPECT_EQ(names(0.9, 3.1), "End Start Step End Start Step End Start ");
    EXPECT_EQ(names(1, 1), "");
    clip.looping = false;
    EXPECT_EQ(names(0, 0.5), "Start ");
    // Without a loop no later pass would report the end, so the span that reaches it does.
    EXPECT_EQ(names(0.5, 1), "Step End ");
    EXPECT_EQ(names(0.9, 3.1), "End ");
    EXPECT_EQ(names(1, 3), "");
}

}  // namespace
}  // namespace kestrun
