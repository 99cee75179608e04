/*
 * Checks the scalar and vector helpers mostly at their edges: angles that cross 0 or 360, factors
 * outside 0 to 1, zero-length vectors and zero time steps. The damping functions keep their speed
 * in a variable the caller passes back in, so the tests run them frame by frame as a game would.
 */
#include <gtest/gtest.h>

#include "engine/math/vector.h"

namespace kestrun {
namespace {

TEST(Scalar, AnglesWrapIntoTheirRanges) {
    struct Case {
        float from, to, delta;
    };
    // From 350 to 10 the short way is 20 upwards across 0. A half turn gives 180 whichever sign
    // the target has, and tiny differences must not be rounded away.
    const Case cases[] = {{10, 350, -20}, {350, 10, 20},     {0, 180, 180},      {0, -180, 180},
                          {-720, 45, 45}, {0, 1e-7f, 1e-7f}, {0, -1e-7f, -1e-7f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DeltaAngle(c.from, c.to), c.delta) << c.from << " to " << c.to;

    // Adding 360 to -1e-7f rounds to exactly 360 in a float, which would fall outside the range.
    for (float value : {-1e-7f, -360.f, 360.f, 719.99999f, -0.f, 1e30f}) {
        const float wrapped = Repeat(value, 360);
        EXPECT_GE(wrapped, 0) << value;
        EXPECT_LT(wrapped, 360) << value;
    }
    EXPECT_EQ(Repeat(5, 0), 0);
    EXPECT_FLOAT_EQ(PingPong(7, 5), 3);
    // The result is not wrapped: half of the 20 degrees from 350 gives 360, not 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 50), 10);
}

TEST(Scalar, InterpolationsClampTheirFactor) {
    EXPECT_EQ(Lerp(2.f, 4.f, 1.5f), 4);
    EXPECT_EQ(Lerp(2.f, 4.f, -1), 2);
    EXPECT_EQ(Lerp(Vec3{}, Vec3{2}, 3), Vec3{2});
    EXPECT_EQ(InverseLerp(3, 3, 3), 0);
    EXPECT_EQ(InverseLerp(0, 10, 20), 1);
    EXPECT_EQ(Clamp(NAN, 1, 2), 1);
}

TEST(Scalar, SmoothDampSettlesWithoutOvershootOrNaN) {
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 10, velocity, 0.3f, 1.f / 60);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 0.01f);

    // A frame of no time, a target already reached and a zero smoothing time are all ordinary.
    velocity = 0;
    EXPECT_EQ(SmoothDamp(5, 5, velocity, 0.3f, 0), 5);
    EXPECT_EQ(SmoothDamp(5, 5, velocity, 0.3f, 1.f / 60), 5);
    EXPECT_TRUE(std::isfinite(SmoothDamp(0, 1, velocity, 0, 1.f / 60)));
    EXPECT_TRUE(std::isfinite(velocity));

    float turn = 0;
    // The target is met at 370 when going up from 350, so a value below 365 is still short of it.
    EXPECT_LT(SmoothDampAngle(350, 10, turn, 0.2f, 0.1f), 365);
    EXPECT_GT(turn, 0);  // across 0 the short way, which is upwards
}

TEST(Vector, ShortVectorsHaveNoDirection) {
    // A length of 9e-6 has no direction and 2e-5 has one, so the limit lies between them.
    EXPECT_EQ(Normalized(Vec3{1e-6f, 0, 0}), Vec3{});
    EXPECT_EQ(Normalized(Vec2{0, 9e-6f}), Vec2{});
    EXPECT_FLOAT_EQ(Length(Normalized(Vec3{0, 2e-5f, 0})), 1);
    EXPECT_EQ(Angle(Vec3{}, axis::up), 0);
    EXPECT_EQ(Project(axis::up, {}), Vec3{});
    EXPECT_EQ(ProjectOnPlane(axis::up, {}), axis::up);
    EXPECT_EQ(MoveTowards(Vec3{1}, Vec3{1}, 0), Vec3{1});
    EXPECT_EQ(ClampLength(Vec3{}, 0), Vec3{});
    EXPECT_EQ(YawOf({}), 0);
    EXPECT_EQ(PitchOf({}), 0);
}

TEST(Vector, AnglesAndHeadingsFollowTheAxes) {
    EXPECT_FLOAT_EQ(SignedAngle(axis::forward, axis::right), 90);
    EXPECT_FLOAT_EQ(SignedAngle(axis::forward, axis::left), -90);
    EXPECT_FLOAT_EQ(YawOf(axis::right), 90);
    EXPECT_FLOAT_EQ(YawOf(axis::back), 180);
    EXPECT_FLOAT_EQ(YawOf({-0.f, 0, -1}), 180);  // never -180
    EXPECT_FLOAT_EQ(PitchOf(axis::down), 90);
    EXPECT_FLOAT_EQ(PitchOf(Vec3{0, 1, 1}), -45);
    for (float yaw : {-135.f, -30.f, 0.f, 60.f, 179.f}) EXPECT_NEAR(YawOf(Heading(yaw)), yaw, 1e-4f);

    // Nearly equal and nearly opposite directions are where a dot product leaves acos's domain.
    const Vec3 tilted = Normalized(Vec3{1, 1e-4f, 0});
    // The cosine of 1e-4 radians is about 1 - 5e-9, which a float rounds to 1, so an angle taken
    // from the dot product alone would be 0.
    EXPECT_NEAR(Angle(axis::right, tilted), Degrees(1e-4f), 1e-5f);
    EXPECT_NEAR(Angle(axis::right, -tilted), 180 - Degrees(1e-4f), 1e-4f);
    EXPECT_FLOAT_EQ(Angle(Vec3{3, 0, 0}, Vec3{0, 0, 0.5f}), 90);
}

TEST(Vector, MovesAndProjects) {
    EXPECT_EQ(MoveTowards(Vec3{}, Vec3{10, 0, 0}, 4), Vec3(4, 0, 0));
    EXPECT_EQ(MoveTowards(Vec3{}, Vec3{3, 0, 0}, 4), Vec3(3, 0, 0));
    EXPECT_EQ(Project(Vec3{2, 3, 0}, Vec3{5, 0, 0}), Vec3(2, 0, 0));
    EXPECT_EQ(ProjectOnPlane(Vec3{2, 3, 0}, axis::up), Vec3(2, 0, 0));
    EXPECT_EQ(ClampLength(Vec3{0, 0, 10}, 2), Vec3(0, 0, 2));

    Vec3 velocity{};
    Vec3 position{};
    for (int frame = 0; frame < 180; ++frame) position = SmoothDamp(position, {3, 0, 4}, velocity, 0.5f, 1.f / 60);
    EXPECT_NEAR(Distance(position, {3, 0, 4}), 0, 0.01f);
    // The target is 5 from the origin, so a greater length would be an overshoot.
    EXPECT_LE(Length(position), 5);
}

}  // namespace
}  // namespace kestrun
