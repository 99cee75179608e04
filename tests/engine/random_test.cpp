/*
 * Checks the random sequence and the shared generator: ranges and their ends, evenness, shapes,
 * and repeatability from a seed. Each test seeds its own generator, so a statistical check gives
 * the same result on each run. The shared generator keeps its state between calls, so tests that
 * use it call SeedRandom first.
 */
#include "engine/math/random.h"

#include <climits>
#include <set>

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(RandomSequence, IntsComeFromTheHalfOpenRange) {
    struct Case {
        int min, max;
        std::set<int> all;  // every value that must turn up; nothing else may
    };
    // An empty range (5 to 5) and a reversed one (5 to 3) both give the minimum. Otherwise the
    // maximum is left out: -3 to 2 ends at 1.
    const Case cases[] = {{5, 5, {5}}, {5, 3, {5}}, {-3, 2, {-3, -2, -1, 0, 1}}, {7, 8, {7}}};
    RandomSequence random(3);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int draw = 0; draw < 500; ++draw) seen.insert(random.Int(c.min, c.max));
        EXPECT_EQ(seen, c.all) << c.min << " to " << c.max;
    }
    for (int draw = 0; draw < 1000; ++draw) {
        // The width of this range, 2^32 - 1, does not fit in an int, so a plain subtraction would
        // overflow.
        const int wide = random.Int(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(RandomSequence, IntsAreEven) {
    RandomSequence random(11);
    int counts[6] = {};
    constexpr int draws = 60000;
    for (int draw = 0; draw < draws; ++draw) ++counts[random.Int(0, 6)];
    // Each value is expected 10000 times, give or take 500, which is over five standard
    // deviations.
    for (int count : counts) EXPECT_NEAR(count, draws / 6, draws / 6 / 20);
}

TEST(RandomSequence, FloatsIncludeBothEnds) {
    RandomSequence random(5);
    float lowest = 1;
    float highest = 0;
    // A double, because a float sum near 524288 moves in steps of 1/16 and would spoil the mean.
    double sum = 0;
    constexpr int draws = 1 << 20;
    for (int draw = 0; draw < draws; ++draw) {
        const float value = random.Float(-2, 6);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 6);
        const float unit = random.Float();
        lowest = std::min(lowest, unit);
        highest = std::max(highest, unit);
        sum += unit;
    }
    // Of about a million draws some ten should fall below 1e-5, and as many within 1e-5 of 1.
    EXPECT_LT(lowest, 1e-5f);
    EXPECT_GT(highest, 1 - 1e-5f);
    EXPECT_NEAR(sum / draws, 0.5, 0.002);
    EXPECT_EQ(random.Float(4, 4), 4);
    const float reversed = random.Float(6, -2);
    EXPECT_TRUE(reversed >= -2 && reversed <= 6);
    // The span from -FLT_MAX to FLT_MAX is infinite as a float, yet the result must be finite.
    EXPECT_TRUE(std::isfinite(random.Float(-FLT_MAX, FLT_MAX)));
}

TEST(RandomSequence, ShapesStayInside) {
    RandomSequence random(9);
    for (int draw = 0; draw < 2000; ++draw) {
        ASSERT_LE(Length(random.InUnitCircle()), 1);
        ASSERT_LE(Length(random.InUnitSphere()), 1);
        ASSERT_NEAR(Length(random.Direction()), 1, 1e-5f);
    }
    const int list[] = {4, 8, 15};
    std::set<int> picked;
    for (int draw = 0; draw < 100; ++draw) picked.insert(random.Pick(list));
    EXPECT_EQ(picked, (std::set<int>{4, 8, 15}));
}

TEST(RandomSequence, SameSeedSameSequenceOnEveryMachine) {
    // The first output of SplitMix64 from seed 0 is the published 0xe220a8397b1dcdaf, whose top half, spread over
    // every int, lands here.
    EXPECT_EQ(RandomSequence(0).Int(INT_MIN, INT_MAX), 1646307384);

    RandomSequence a(42);
    RandomSequence b(42);
    RandomSequence other(43);
    int differences = 0;
    for (int draw = 0; draw < 100; ++draw) {
        const float value = a.Float(0, 100);
        ASSERT_EQ(value, b.Float(0, 100));
        // Counted rather than asserted, since two seeds may agree on a draw by chance.
        differences += value != other.Float(0, 100);
    }
    EXPECT_GT(differences, 90);

    SeedRandom(42);
    RandomSequence fresh(42);
    EXPECT_EQ(Random().Int(0, 1000000), fresh.Int(0, 1000000));
    // This matches only if the integer draw before it used up equally much of both sequences.
    EXPECT_EQ(Random().Direction(), fresh.Direction());
}

TEST(RandomSequence, AStreamFollowsTheSeedAloneNotTheGamesDraws) {
    SeedRandom(42);
    RandomSequence first = RandomStream(3);
    // These draws move the shared generator on. A stream made from its current state, not its
    // seed, would now differ.
    for (int draw = 0; draw < 50; ++draw) Random().Float();
    RandomSequence again = RandomStream(3);
    RandomSequence otherStream = RandomStream(4);
    SeedRandom(43);
    RandomSequence otherSeed = RandomStream(3);
    int differences = 0;
    for (int draw = 0; draw < 100; ++draw) {
        const int value = first.Int(0, 1000000);
        ASSERT_EQ(value, again.Int(0, 1000000));
        // Each pass adds up to 2, so 200 is the most there can be.
        differences += (value != otherStream.Int(0, 1000000)) + (value != otherSeed.Int(0, 1000000));
    }
    EXPECT_GT(differences, 190);
}

}  // namespace
}  // namespace kestrun
