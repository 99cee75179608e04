/*
 * Runs the mission clock through simulated time and checks its text, its colour and what happens
 * when it ends. Each test loads the city, sets a time through the hub, advances and reads the
 * clock back through ClockText and Clock.
 */
#include <gtest/gtest.h>

#include "mission_fixture.h"

namespace kestrun::game {
namespace {

constexpr Color white{1, 1, 1, 1};

TEST_F(MissionTest, TheClockCountsDownAndReportsTheEnd) {
    GameplayController& hub = LoadCity();
    hub.SetTime(0, 5);
    EXPECT_EQ(ClockText(), "00:05") << "the starting time shows before the first tick";
    for (const char* shown : {"00:04", "00:03", "00:02", "00:01"}) {
        Advance(1);
        EXPECT_EQ(ClockText(), shown);
        EXPECT_EQ(Clock().mission_time_text->color, white) << "no warning without reaching 00:10";
    }
    EXPECT_FALSE(hub.outOfTimeDialog->IsActive());
    Advance(1);
    EXPECT_TRUE(hub.outOfTimeDialog->IsActive());
    EXPECT_FALSE(Clock().Self().IsActive());
    EXPECT_FALSE(Clock().isTimeStart);
}

TEST_F(MissionTest, TheClockRollsOverMinutesAndWarnsInTheLastTenSeconds) {
    GameplayController& hub = LoadCity();
    hub.SetTime(1, 11);
    Advance(1);
    EXPECT_EQ(ClockText(), "01:10");
    // From 01:10 to 00:59 takes ten seconds here, so 01:00 gets no second of its own; 49 more then
    // bring 00:10.
    Advance(10);
    EXPECT_EQ(ClockText(), "00:59") << "a minute's end rolls over, never below zero";
    Advance(49);
    EXPECT_EQ(ClockText(), "00:10");
    EXPECT_EQ(Clock().mission_time_text->color.WithAlpha(1), (Color{1, 0, 0, 1}));
    Advance(0.5f);
    EXPECT_LT(Clock().mission_time_text->Alpha(), 0.9f) << "it blinks";

    // More time ends the blink.
    hub.SetTime(1, 11);
    EXPECT_EQ(Clock().mission_time_text->color, white);
    // Gives one tick, 01:11 to 01:10, and stops half a second past it, where the blink above had
    // already dimmed the text. Full alpha here means that the blink has ended.
    Advance(1.5f);
    EXPECT_EQ(Clock().mission_time_text->Alpha(), 1);
    EXPECT_EQ(ClockText(), "01:10");
}

TEST_F(MissionTest, APausedGameLosesNoMissionTime) {
    GameplayController& hub = LoadCity();
    hub.SetTime(0, 30);
    Advance(2);
    EXPECT_EQ(ClockText(), "00:28");
    Time::SetScale(0);
    Advance(20);
    EXPECT_EQ(ClockText(), "00:28");
    Time::SetScale(1);
    Advance(1);
    EXPECT_EQ(ClockText(), "00:27");
}

}  // namespace
}  // namespace kestrun::game
