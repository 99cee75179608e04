#include "engine/math/rotation.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct EulerCase {
    Vec3 angles;    // pitch, yaw, roll as given
    Vec3 probe;     // a direction to turn
    Vec3 turned;    // where it must end up
    Vec3 readBack;  // what EulerAngles gives
};

TEST(Rotation, EulerSignsOrderAndReadBack) {
    const float half = std::sqrt(0.5f);
    const EulerCase cases[] = {
        {{0, 90, 0}, axis::forward, axis::right, {0, 90, 0}},        // a positive yaw turns right
        {{0, -90, 0}, axis::forward, axis::left, {0, 270, 0}},       // read back in [0, 360)
        {{45, 0, 0}, axis::forward, {0, -half, half}, {45, 0, 0}},   // a positive pitch looks down
        {{-45, 0, 0}, axis::forward, {0, half, half}, {315, 0, 0}},  //
        {{0, 0, 90}, axis::right, axis::up, {0, 0, 90}},             // a positive roll lifts the right side
        {{90, 90, 0}, axis::forward, axis::down, {90, 90, 0}},       // pitch comes before yaw
        {{90, 0, 90}, axis::right, axis::forward, {90, 270, 0}},     // roll comes before pitch
        {{20, 30, 40}, axis::up, {-0.42567f, 0.71985f, 0.54829f}, {20, 30, 40}},
        {{0, -1e-6f, 0}, axis::forward, axis::forward, {0, 0, 0}},  // never 360
        {{0, 720 + 15, 0}, axis::forward, Heading(15), {0, 15, 0}},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angles.x << ", " << c.angles.y << ", " << c.angles.z);
        const Quat rotation = Euler(c.angles);
        ExpectNear(rotation * c.probe, c.turned);
        const Vec3 readBack = EulerAngles(rotation);
        // A gimbal lock leaves only yaw minus roll known, so compare the rotations there as well.
        EXPECT_LT(Angle(Euler(readBack), rotation), 0.01f);
        ExpectNear(readBack, c.readBack, 0.01f);
    }
}

TEST(Rotation, EulerRoundTripsEverywhereWithinRange) {
    for (float pitch = -180; pitch <= 180; pitch += 22.5f) {
        for (float yaw = -360; yaw <= 360; yaw += 37.5f) {
            for (float roll = -180; roll <= 180; roll += 45) {
                const Quat rotation = Euler(pitch, yaw, roll);
                const Vec3 angles = EulerAngles(rotation);
                for (int i = 0; i < 3; ++i) {
                    EXPECT_GE(angles[i], 0);
                    EXPECT_LT(angles[i], 360);
                }
                ASSERT_LT(Angle(Euler(angles), rotation), 0.02f) << pitch << ", " << yaw << ", " << roll;
            }
        }
    }
}

TEST(Rotation, DegenerateInputsGiveFiniteAnswers) {
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_EQ(LookRotation(Vec3{1e-6f, 0, 0}), Quat{});
    EXPECT_EQ(AngleAxis(30, {}), Quat{});
    EXPECT_EQ(FromToRotation({}, axis::up), Quat{});
    EXPECT_EQ(EulerAngles(Quat(0, 0, 0, 0)), Vec3{});

    // Looking along `up` leaves the roll open, but the forward direction must hold.
    for (Vec3 forward : {axis::up, axis::down, Vec3{0, 3, 1e-7f}}) {
        const Quat look = LookRotation(forward);
        ASSERT_TRUE(IsFinite(look));
        ExpectNear(look * axis::forward, Normalized(forward));
    }
    for (Vec3 from : {axis::forward, axis::up, Normalized(Vec3{1, 2, 3})}) {
        const Quat turn = FromToRotation(from, -from);
        ASSERT_TRUE(IsFinite(turn));
        ExpectNear(turn * from, -from);
        EXPECT_NEAR(Angle(FromToRotation(from, from), Quat{}), 0, 1e-3f);
    }
    // acos and asin would see these just outside their domain.
    const Quat almost = glm::normalize(Quat(1, 1e-8f, 0, 0));
    EXPECT_EQ(Angle(almost, almost), 0);
    EXPECT_TRUE(std::isfinite(EulerAngles(Quat(1.0000001f, 0, 0, 0)).x));
    EXPECT_NEAR(Angle(Euler(0, 10, 0), -Euler(0, 10, 0)), 0, 1e-3f);
}

TEST(Rotation, LookRotationFacesAndKeepsUp) {
    const Vec3 forward = Normalized(Vec3{2, -1, 3});
    const Quat look = LookRotation(forward);
    ExpectNear(look * axis::forward, forward);
    EXPECT_NEAR((look * axis::right).y, 0, 1e-5f);  // no roll: the right side stays level
    EXPECT_GT((look * axis::up).y, 0);
    ExpectNear(LookRotation(axis::right) * axis::forward, axis::right);
    EXPECT_NEAR(EulerAngles(LookRotation(axis::right)).y, 90, 1e-3f);
    ExpectNear(FromToRotation(axis::forward, forward) * axis::forward, forward);
}

TEST(Rotation, InterpolationsClampAndTurnTheShortWay) {
    const Quat from = Euler(0, 10, 0);
    const Quat to = Euler(0, 350, 0);
    EXPECT_NEAR(EulerAngles(Slerp(from, to, 0.5f)).y, 0, 1e-3f);
    EXPECT_NEAR(Angle(Slerp(from, to, 2), to), 0, 1e-3f);
    EXPECT_NEAR(Angle(Slerp(from, to, -1), from), 0, 1e-3f);
    EXPECT_NEAR(Angle(RotateTowards(from, to, 5), from), 5, 1e-2f);
    EXPECT_EQ(RotateTowards(from, to, 90), to);
    EXPECT_EQ(RotateTowards(from, to, -5), from);
}

TEST(Rotation, PoseConvertsBothWays) {
    const Pose pose{{1, 2, 3}, Euler(0, 90, 0)};
    ExpectNear(pose.Forward(), axis::right);
    ExpectNear(pose.ToWorld(axis::forward), {2, 2, 3});
    ExpectNear(pose.ToLocal(pose.ToWorld({4, 5, 6})), {4, 5, 6});
}

}  // namespace
}  // namespace kestrun
