/*
 * Plays out police chases against PoliceWantedLevelController: kills raise a counter, the counter
 * crosses bands that set stars and progress, and progress picks the record from which men, cars
 * and helicopters are released. The tests register unit templates first, then Load a controller
 * with its records and spawn points, and either kill spawned units or set the progress by hand
 * before calling InvokePatchRelease. Releases and the star display take effect over time, so the
 * lists and stars are read after an Advance. GameplayController holds state shared with the
 * controller, such as the player's flight and death.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/missions/mission_manager.h"
#include "police_world.h"

namespace kestrun::game {
namespace {

// Spawns a registered template and makes sure that it is active. The name must have been added
// beforehand with AddUnit or Templates::Add. The returned Ref turns false once the object is
// destroyed, which the test of the episode's end relies on.
Ref<Object> Make(const char* name, Vec3 at = {}) {
    Object& made = Instantiate(Templates::Find(name), {at, {}});
    made.Show();
    return made;
}

TEST_F(PoliceTest, KillsClimbTheCounterBandsToThreeStarsAndNoFurther) {
    AddUnit("Victim", false);
    PoliceWantedLevelController& wanted = Load();
    // What is expected after one more kill; `counter` is the running total, not the amount added.
    struct Step {
        int counter;
        float progress;
        int stars;
    };
    // Police men count 6 each; the third kill stays in the second band, which has called already.
    const Step steps[] = {{6, 0.2f, 1}, {12, 0.4f, 2}, {18, 0.4f, 2}, {24, 0.6f, 3}, {30, 0.6f, 3}};
    // A fresh victim is made for each step, with a frame to start up before it is killed. The
    // total goes 6, 12, 18, 24, 30, and only 6, 12 and 24 enter a new band.
    for (const Step& step : steps) {
        const Ref<Object> victim = Make("Victim");
        Frames(1);
        Kill(victim);
        EXPECT_EQ(wanted.PoliceCallCouner, step.counter);
        EXPECT_FLOAT_EQ(wanted.currentProgress, step.progress) << "at " << step.counter;
        // Counter and progress are set by the kill itself, while the displayed stars need this
        // time to catch up.
        Advance(0.45f);
        EXPECT_EQ(StarsShown(wanted), step.stars) << "at " << step.counter;
    }
    EXPECT_TRUE(Logged("-----PoliceCallByCivillian-----"));
}

TEST_F(PoliceTest, WhatALowCounterAMissionAFlyingPlayerAndAChopperLeaveUnchanged) {
    AddUnit("Civilian", false, AgentTypes::Civilian);
    AddUnit("Chopper", false, AgentTypes::Chopper);
    PoliceWantedLevelController& wanted = Load([](PoliceWantedLevelController& level) {
        // A civilian counts 1, so the first kill reaches the first threshold and the ninth the
        // second. The limit of 1000 stays out of reach.
        level.DeathCounterForStars = {1, 9, 19, 1000};
    });
    const Ref<Object> chopper = Make("Chopper");
    Frames(1);
    // Killed with no mission active and the player not flying, so the zero comes from the kind of
    // unit alone.
    Kill(chopper);
    EXPECT_EQ(wanted.PoliceCallCouner, 0);

    MissionManager& missions = wanted.Self().Add<MissionManager>();
    missions.isCurrentMissionActive = true;
    Ref<Object> civilian = Make("Civilian");
    Frames(1);
    Kill(civilian);
    EXPECT_EQ(wanted.PoliceCallCouner, 0) << "nothing counts during a mission";
    // Cleared before the next case, so that flying alone must account for the counter staying at
    // 0.
    missions.isCurrentMissionActive = false;

    GameplayController::Instance->isPlayerFlying = true;
    civilian = Make("Civilian");
    Frames(1);
    Kill(civilian);
    EXPECT_EQ(wanted.PoliceCallCouner, 0) << "nothing counts from a helicopter";

    // A crossing below 3 calls the police but sets no progress; the next crossing does.
    GameplayController::Instance->isPlayerFlying = false;
    civilian = Make("Civilian");
    Frames(1);
    Kill(civilian);
    EXPECT_EQ(wanted.PoliceCallCouner, 1);
    EXPECT_TRUE(wanted.Stars[0]);
    EXPECT_TRUE(wanted.IsPoliceCallActive);
    EXPECT_EQ(wanted.currentProgress, 0);
    // Eight more at 1 each take the counter from 1 to 9, the second threshold. That crossing sets
    // the progress to 0.4, and the call made at the first crossing is over by then.
    for (int i = 0; i < 8; ++i) {
        civilian = Make("Civilian");
        Frames(1);
        Kill(civilian);
    }
    EXPECT_EQ(wanted.PoliceCallCouner, 9);
    EXPECT_FLOAT_EQ(wanted.currentProgress, 0.4f);
    EXPECT_FALSE(wanted.IsPoliceCallActive);
}

TEST_F(PoliceTest, AReleasePlacesMenBeyondTwentyMetresAndTakesTheListPastItsCap) {
    AddUnit("Officer", false);
    PoliceWantedLevelController& wanted =
        Load([](PoliceWantedLevelController& level) { level.progressConfigurations = {Record(0.1f, 1, 3)}; });
    // Two men already listed far away at 500 m; the released ones are appended after them.
    wanted.currentPoliceAgents = {Make("Officer", {500, 0, 0}), Make("Officer", {500, 0, 0})};
    // Set by hand in place of kills. It lies within the record's band, whereas the 0.05 used in a
    // later test lies in none.
    wanted.currentProgress = 0.2f;
    wanted.InvokePatchRelease();
    EXPECT_TRUE(Logged("Star-1 Invoked"));
    // InvokePatchRelease only starts the release; the men are listed by the end of this time.
    Advance(0.4f);
    ASSERT_EQ(wanted.currentPoliceAgents.size(), 5u);
    std::set<float> taken;
    // Starts at 2 to skip the men listed by hand. With points every 20 m, 40 is the first beyond
    // 20 and is passed over, which leaves 60, 80 and 100.
    for (size_t i = 2; i < 5; ++i) {
        const float x = wanted.currentPoliceAgents[i]->Position().x;
        EXPECT_TRUE(x >= 60 && x <= 100) << "drawn from the three points after the first beyond 20 m: " << x;
        taken.insert(x);
    }
    EXPECT_EQ(taken.size(), 3u) << "the men of one release share out the points rather than stand on each other";
    // Once current, the record does not release again unless chance allows it.
    wanted.InvokePatchRelease();
    Advance(0.4f);
    EXPECT_EQ(wanted.currentPoliceAgents.size(), 5u);
}

TEST_F(PoliceTest, TheCapOnMenCountsOnlyThoseStillInTheChase) {
    AddUnit("Officer", false);
    struct Case {
        const char* second;  ///< what became of the second of two listed men
        // Applied to the second man between two frames. It also gets the controller because the
        // death case has to change its stars.
        std::function<void(PoliceWantedLevelController&, const Ref<Object>&)> befall;
        size_t listed;  ///< after a release of one more
    };
    // The cap is two men and the release would add one. A man still in the chase blocks it, so the
    // list stays at 2. A lost man frees a place but his entry remains, so the list grows to 3.
    const Case cases[] = {
        {"stands", [](PoliceWantedLevelController&, const Ref<Object>&) {}, 2},
        {"fell far behind and hid", [](PoliceWantedLevelController&, const Ref<Object>& man) { man->Hide(); }, 3},
        {"lies dead",
         [](PoliceWantedLevelController& wanted, const Ref<Object>& man) {
             // Every band has called already, so the death leaves the list alone.
             wanted.Stars.assign(3, true);
             // Keeps the corpse active; if it were deactivated, this case would be the same as
             // that of the hidden man.
             man->Get<Health>()->deactivateOnDeath = false;
             Kill(man);
         },
         3},
        {"is gone", [](PoliceWantedLevelController&, const Ref<Object>& man) { man->Destroy(); }, 3},
    };
    for (const Case& with : cases) {
        PoliceWantedLevelController& wanted = Load([](PoliceWantedLevelController& level) {
            level.progressConfigurations = {Record(0.1f, 1, 1)};
            level.maxAllowedPoliceAgents = 2;
        });
        wanted.currentPoliceAgents = {Make("Officer", {500, 0, 0}), Make("Officer", {500, 0, 0})};
        Frames(1);
        with.befall(wanted, wanted.currentPoliceAgents[1]);
        // Lets the hide, death or destruction take effect before the release counts the men.
        Frames(1);
        wanted.currentProgress = 0.2f;
        wanted.InvokePatchRelease();
        Advance(0.4f);
        EXPECT_EQ(wanted.currentPoliceAgents.size(), with.listed) << "the second " << with.second;
    }
}

TEST_F(PoliceTest, CarsComeOutBeyondSixtyMetresOrNotAtAll) {
    AddUnit("Cruiser", false, AgentTypes::PoliceCar);
    const auto record = [](PoliceWantedLevelController& level) { level.progressConfigurations = {CarsRecord(2, 3)}; };
    for (const bool farEnough : {true, false}) {
        // The short row ends at 40 m, so no point lies beyond 60 m and no car may appear.
        PoliceWantedLevelController& wanted =
            Load(record, farEnough ? std::vector<float>{20, 40, 60, 80, 100, 120, 140} : std::vector<float>{20, 40});
        wanted.currentProgress = 0.2f;
        wanted.InvokePatchRelease();
        Advance(0.4f);
        ASSERT_EQ(wanted.currentPoliceAgentCars.size(), farEnough ? 2u : 0u);
        for (size_t k = 0; k < wanted.currentPoliceAgentCars.size(); ++k) {
            const float x = wanted.currentPoliceAgentCars[k]->Position().x;
            // The range moves on by one point per car: car 0 stands between 80 and 120, car 1
            // between 100 and 140.
            EXPECT_TRUE(x >= 80 + 20 * k && x <= 120 + 20 * k) << "car " << k << " at " << x;
        }
    }
}

TEST_F(PoliceTest, ACarPassesOverPointsWhereSomethingStandsForTheNextFree) {
    AddUnit("Cruiser", false, AgentTypes::PoliceCar);
    // Only a collider of a car's size, with no unit behind it: taking up room is enough to block a
    // point.
    Templates::Add("Parked", [](Object& root) { root.Add<BoxCollider>().SetSize({1.8f, 1.4f, 4.2f}); });
    const auto record = [](PoliceWantedLevelController& level) { level.progressConfigurations = {CarsRecord(1, 2)}; };
    // Cars waiting on the points that the car is drawn from: it comes out at the next free one, or nowhere.
    for (const float lastTaken : {120.f, 140.f}) {
        PoliceWantedLevelController& wanted = Load(record);
        // Blocks 80, 100 and 120, or 140 as well. Set 1 m off along z, the 4.2 m box still reaches
        // from -1.1 to 3.1 and so covers z 0.
        for (float x = 80; x <= lastTaken; x += 20) Make("Parked", {x, 0.5f, 1});
        Frames(1);
        wanted.currentProgress = 0.2f;
        wanted.InvokePatchRelease();
        Advance(0.4f);
        // With the last point taken too, the car is left out rather than placed on top of
        // something.
        if (lastTaken == 140) {
            EXPECT_TRUE(wanted.currentPoliceAgentCars.empty());
            continue;
        }
        ASSERT_EQ(wanted.currentPoliceAgentCars.size(), 1u);
        EXPECT_FLOAT_EQ(wanted.currentPoliceAgentCars[0]->Position().x, 140);
    }
}

TEST_F(PoliceTest, NoPointFarEnoughNoRecordOrADeadPlayerPlacesNobody) {
    AddUnit("Officer", false);
    const auto record = [](PoliceWantedLevelController& level) { level.progressConfigurations = {Record(0.1f, 1, 2)}; };
    {
        // The farthest point is at 20 m, which is not beyond 20 m. The release is still logged,
        // although it places nobody.
        PoliceWantedLevelController& wanted = Load(record, {5, 10, 15, 20});
        wanted.currentProgress = 0.2f;
        wanted.InvokePatchRelease();
        Advance(0.4f);
        EXPECT_TRUE(Logged("Release Patch:::"));
        EXPECT_TRUE(wanted.currentPoliceAgents.empty());
    }
    {
        // The progress lies in no band, and none was ever current.
        PoliceWantedLevelController& wanted = Load(record);
        wanted.currentProgress = 0.05f;
        wanted.InvokePatchRelease();
        Advance(0.4f);
        EXPECT_EQ(wanted.currentWantedProgressionConfiguratoin, nullptr);
        EXPECT_TRUE(wanted.currentPoliceAgents.empty());
    }
    {
        PoliceWantedLevelController& wanted = Load(record);
        // The flag is static and reaches past this controller, so the case comes last; set
        // earlier, it could by itself explain the empty lists above.
        GameplayController::isPlayerdied = true;
        wanted.currentProgress = 0.2f;
        wanted.InvokePatchRelease();
        Advance(0.4f);
        EXPECT_TRUE(wanted.currentPoliceAgents.empty());
    }
}

TEST_F(PoliceTest, AHelicopterWithNoMenSentLooksForItsOwnPoints) {
    AddUnit("Chopper", true, AgentTypes::Chopper);
    PoliceWantedLevelController& wanted = Load([](PoliceWantedLevelController& level) {
        // No quantity of men is given here, so the helicopter's place cannot come from points
        // chosen for men.
        WantedProgressionConfiguration record = Record(0.1f, 1);
        record.choppers = {Templates::Find("Chopper")};
        record.minChopperQuantity = 1;
        level.progressConfigurations = {record};
    });
    wanted.currentProgress = 0.2f;
    wanted.InvokePatchRelease();
    Advance(0.4f);
    ASSERT_EQ(wanted.currentHelisAgents.size(), 1u);
    const float x = wanted.currentHelisAgents[0]->Position().x;
    EXPECT_TRUE(x >= 80 && x <= 100) << "one of the two points after the first beyond 40 m: " << x;
    EXPECT_TRUE(Logged("Chopper Released"));
}

TEST_F(PoliceTest, TheLastCountedUnitGoneEndsTheEpisodeAndClearsTheRest) {
    AddUnit("Officer", true);
    AddUnit("Bystander", false);
    PoliceWantedLevelController& wanted = Load();
    const Ref<Object> first = Make("Officer"), second = Make("Officer");
    const Ref<Object> driver = Make("Bystander"), straggler = Make("Bystander");
    // This component alone puts the object among the drivers; it is not in the list of agents set
    // below.
    driver->Add<PoliceDriverPool>();
    Frames(1);
    // The straggler is listed although it does not count as a police man, so the clean-up has
    // someone left to remove.
    wanted.currentPoliceAgents = {first, second, straggler};
    // Only the two officers count here, while IsPoliceActive counts all four units. The episode
    // hangs on the first number.
    EXPECT_EQ(wanted.AnyPoliceManActive, 2);
    EXPECT_EQ(GameplayController::Instance->IsPoliceActive, 4);
    ASSERT_EQ(wanted.currentPoliceDrivers.size(), 1u);
    Kill(first);
    Frames(1);
    Advance(0.5f);
    EXPECT_EQ(StarsShown(wanted), 1) << "the kill of a police man raised the level";
    // With no counted man left, this kill clears the counter instead of adding to it, and stars
    // and progress go with it at once.
    Kill(second);
    Frames(1);
    EXPECT_EQ(wanted.PoliceCallCouner, 0);
    EXPECT_EQ(wanted.currentProgress, 0);
    EXPECT_THAT(wanted.Stars, testing::Each(false));
    EXPECT_TRUE(Logged("Player Eliminated Police Wave Successfully: "));
    Advance(0.45f);
    EXPECT_EQ(StarsShown(wanted), 0);
    // The remaining units are destroyed over time, not in the frame that ends the episode. A false
    // Ref below means destroyed, not just hidden.
    Advance(1);
    EXPECT_FALSE(driver) << "drivers go first";
    EXPECT_FALSE(straggler);
    EXPECT_TRUE(wanted.currentPoliceAgents.empty());
    EXPECT_TRUE(wanted.currentPoliceDrivers.empty());
    EXPECT_EQ(GameplayController::Instance->IsPoliceActive, 0);
}

TEST_F(PoliceTest, ThePlayersDeathStandsEveryListedUnitDown) {
    AddUnit("Bystander", false);
    PoliceWantedLevelController& wanted = Load();
    const Ref<Object> man = Make("Bystander"), car = Make("Bystander");
    wanted.currentPoliceAgents = {man};
    wanted.currentPoliceAgentCars = {car};
    Advance(0.6f);
    // Raised directly, so the player need not be killed. Unlike the end of an episode, this hides
    // the units and destroys none, which is why they can still be asked whether they are active.
    GameplayController::Instance->onPlayerDeathEvents.Raise();
    EXPECT_FALSE(man->IsActive());
    EXPECT_FALSE(car->IsActive());
    EXPECT_EQ(wanted.currentPoliceAgents.size(), 1u) << "the lists keep them";
}

TEST_F(PoliceTest, ProgressByAmountsNeedsFiveRecords) {
    for (const size_t records : {4u, 5u}) {
        PoliceWantedLevelController& wanted = Load([records](PoliceWantedLevelController& level) {
            // All the copies are alike, so the name "Star-4" or "Star-5" checked below must have
            // been given by position.
            level.progressConfigurations.assign(records, Record(2, 3));
            level.progressionDistribution = {{"Civilian", 0.05f, AgentTypes::Civilian}};
        });
        Frames(1);
        // With five records the civilian entry adds its 0.05; with four nothing is added. The
        // second call finds no entry for a police man, so it logs that and leaves the progress
        // alone.
        wanted.OnCivilianKilled();
        wanted.OnPolicemanKilled();
        EXPECT_FLOAT_EQ(wanted.currentProgress, records == 5 ? 0.05f : 0) << records << " records";
        EXPECT_TRUE(Logged("No Agent Found with name : PoliceMan"));
        EXPECT_EQ(wanted.progressConfigurations.back().name, "Star-" + std::to_string(records));
    }
}

}  // namespace
}  // namespace kestrun::game
