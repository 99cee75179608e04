/*
 * Checks how story missions are offered, started, passed and given up. The tests load the city,
 * let a second pass so that the offers appear, raise a mission's start trigger and then end it
 * through its controller, the hub or a popup's event. They read the outcome from the manager's two
 * running flags, from which mission roots are active and from the stored supp_missions index. The
 * last two check where a start from the map puts the hero and how long banner messages stay.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "game/missions/indicator_kinds.h"
#include "mission_fixture.h"

namespace kestrun::game {
namespace {

TEST_F(MissionTest, MissionsAreOfferedOnceTheIntroWasPlayed) {
    LoadCity(true);
    EXPECT_FALSE(Mission(Kind::Support, 0).IsActive());
    // At 0.2 s, after LoadCity, nothing was offered yet; by 1.2 s the first mission of each kind
    // must be.
    Advance(1);
    for (Kind kind : {Kind::Support, Kind::FBI, Kind::Rescue}) {
        EXPECT_TRUE(Mission(kind, 0).IsActive());
        EXPECT_FALSE(Mission(kind, 1).IsActive()) << "only the current one of each kind";
    }
}

TEST_F(MissionTest, StartingAMissionHidesTheOtherKindsAndMarksItRunning) {
    LoadCity();
    Advance(1);
    StartMission(Kind::FBI);
    EXPECT_TRUE(manager->isCurrentMissionActive) << "the start event comes before the trigger's action";
    EXPECT_TRUE(manager->isMainStreamMissions);
    EXPECT_EQ(manager->mission_type, Kind::FBI);
    EXPECT_FALSE(Mission(Kind::Support, 0).IsActive());
    EXPECT_FALSE(Mission(Kind::Rescue, 0).IsActive());
    Object& running = Mission(Kind::FBI, 0);
    EXPECT_TRUE(running.Find("SetUp")->IsActive());
    EXPECT_FALSE(running.Find("Start")->IsActive());
    EXPECT_TRUE(GameplayController::Instance->player->IsActive()) << "the cut scene's end brings the hero back";
}

TEST_F(MissionTest, APassedMissionGoesAndTheNextOfItsKindComesAfterNext) {
    LoadCity();
    Advance(1);
    StartMission(Kind::Support);
    Mission(Kind::Support, 0).Get<MissionController>()->MissionComplete(1);
    // MissionComplete was given a delay of 1 s: the dialog must still be hidden at 0.9 s and be
    // open by 1.3 s.
    Advance(0.9f);
    EXPECT_FALSE(GameplayController::Instance->missionCompleteDialog->IsActive());
    Advance(0.4f);
    EXPECT_TRUE(GameplayController::Instance->missionCompleteDialog->IsActive());
    EXPECT_FALSE(Mission(Kind::Support, 0).IsActive());
    EXPECT_FALSE(manager->isMainStreamMissions);
    EXPECT_FALSE(manager->isCurrentMissionActive);

    manager->NextMission();
    EXPECT_EQ(Prefs::Int("supp_missions"), 1);
    // The index is stored at once, but the next offer waits about 10 s: it is absent at 9.9 s and
    // there at 10.1 s.
    Advance(9.9f);
    EXPECT_FALSE(Mission(Kind::Support, 1).IsActive());
    Advance(0.2f);
    EXPECT_TRUE(Mission(Kind::Support, 1).IsActive());
    EXPECT_TRUE(Mission(Kind::FBI, 0).IsActive());

    // The last of the kind done: the index stays at the list's end and nothing more of the kind shows.
    manager->NextMission();
    // The call before took the index from 1 to 2, the size of the list. This one must leave it
    // there, not move it to 3.
    manager->NextMission();
    EXPECT_EQ(Prefs::Int("supp_missions"), 2);
    Advance(10.1f);
    EXPECT_FALSE(manager->CurrentMission(Kind::Support));
}

TEST_F(MissionTest, AMissionCompletedThroughTheHubEndsLikeOneCompletedByItsController) {
    GameplayController& hub = LoadCity();
    Advance(1);
    StartMission(Kind::Rescue);
    hub.SetTime(1, 0);
    // Set to another type first, so that the check below shows the hub's own completion path
    // changing it.
    MissionManager::completeType = MissionManager::CompleteType::TaxiMission;
    hub.MissionComplete();
    EXPECT_EQ(MissionManager::completeType, MissionManager::CompleteType::MainStreamMission);
    EXPECT_FALSE(hub.timer->Self().IsActive());
    // The type and the clock must change within the call itself, while the mission's root and the
    // two flags are given 0.3 s.
    Advance(0.3f);
    EXPECT_FALSE(Mission(Kind::Rescue, 0).IsActive());
    EXPECT_FALSE(manager->isMainStreamMissions);
    EXPECT_FALSE(manager->isCurrentMissionActive);
}

TEST_F(MissionTest, AGivenUpMissionIsOfferedAgainFromItsStart) {
    // The events are static members, so the table can hold their addresses across the Restart in
    // each round.
    const std::pair<const char*, Event<>*> giveUps[] = {{"death", &DeadPopup::OnMissionFailed},
                                                        {"out of time", &OutOfTimePopup::OnMissionFailed},
                                                        {"pause", &PausePopup::OnMissionRestart}};
    for (const auto& [name, event] : giveUps) {
        SCOPED_TRACE(name);
        Restart();
        GameplayController& hub = LoadCity();
        Advance(1);
        StartMission(Kind::Support);
        hub.SetTime(1, 0);
        hub.screenIndicator = [](Object& root) { root.Add<ScreenIndicator>(); };
        hub.InitScreenIndicator(Mission(Kind::Support, 0).AddChild("Objective"));
        // Guards the check further down: had no arrow been made, the holder would be empty there
        // for the wrong reason.
        ASSERT_EQ(hub.indicatorHolder.size(), 1u);
        hub.currentActiveMisson = "MCarStollenDealer";
        event->Raise();
        Object& mission = Mission(Kind::Support, 0);
        EXPECT_TRUE(hub.indicatorHolder.empty()) << "no arrow leads to what the mission left";
        EXPECT_FALSE(mission.IsActive());
        EXPECT_FALSE(manager->isMainStreamMissions);
        EXPECT_FALSE(manager->isCurrentMissionActive);
        EXPECT_FALSE(hub.timer->Self().IsActive());
        EXPECT_EQ(hub.currentActiveMisson, "") << "a later completion would count for the mission given up";
        // The root has to be hidden right after the event and offered again by 3.1 s, with the
        // start trigger showing and the set-up hidden, as before the first try.
        Advance(3.1f);
        EXPECT_TRUE(mission.IsActive());
        EXPECT_TRUE(Mission(Kind::FBI, 0).IsActive());
        EXPECT_TRUE(mission.Find("Start")->IsActive()) << "the start trigger waits again";
        EXPECT_FALSE(mission.Find("SetUp")->IsActive());
        EXPECT_EQ(Prefs::Int("supp_missions"), 0);
        // A second start must switch the set-up on again, which shows that the trigger was really
        // made ready and not just shown.
        StartMission(Kind::Support);
        EXPECT_TRUE(mission.Find("SetUp")->IsActive());
    }
}

TEST_F(MissionTest, StartedFromTheMapTheHeroStandsOnThatMissionsStartPad) {
    GameplayController& hub = LoadCity();
    Advance(1);
    for (Kind kind : {Kind::Support, Kind::FBI, Kind::Rescue}) {
        SCOPED_TRACE(int(kind));
        // MissionByReward takes no argument; it is told the kind through this field, so the field
        // has to be set first.
        manager->mission_type = kind;
        manager->MissionByReward();
        Frames(1);
        const Vec3 pad = Mission(kind, 0).Find("Start")->Position();
        EXPECT_LT(Distance(hub.player->Position(), pad), 0.5f) << "not the place the mission's start sends him to";
    }
    // An offer left from before a mission started: neither the running one nor a kind it sent off moves the hero.
    StartMission(Kind::FBI);
    // Taken after the start, which may itself have moved the hero, so that the loop below measures
    // only what the late offers do.
    const Vec3 playing = hub.player->Position();
    for (Kind kind : {Kind::FBI, Kind::Support}) {
        SCOPED_TRACE(int(kind));
        manager->mission_type = kind;
        manager->MissionByReward();
        Frames(1);
        EXPECT_LT(Distance(hub.player->Position(), playing), 0.5f);
        EXPECT_TRUE(manager->isCurrentMissionActive);
        EXPECT_TRUE(Mission(Kind::FBI, 0).Find("SetUp")->IsActive());
    }
}

TEST_F(MissionTest, EachBannerMessageStaysItsWholeTime) {
    LoadCity();
    manager->ThrowMessageToScreen("Ammo is Empty");
    Advance(2);
    manager->ThrowMessageToScreen("You Don't Have Enough Coins");
    // The messages came at 0 s and 2 s, and this reaches 4 s. One message is gone within 3.1 s, so
    // a hide left over from the first would already have closed the banner.
    Advance(2);
    EXPECT_TRUE(manager->MsgScreen->IsActive()) << "the first message's hide does not cut the second short";
    EXPECT_EQ(manager->MsgText->text, "You Don't Have Enough Coins");
    Advance(1.1f);
    EXPECT_FALSE(manager->MsgScreen->IsActive());
    manager->TimeAndThrowMissionMsgToScrn("Get back in", 5);
    // Here the caller chose 5 s, and the checks at 4.9 s and 5.1 s close in on it from both sides.
    Advance(4.9f);
    EXPECT_TRUE(manager->MsgScreen->IsActive());
    Advance(0.2f);
    EXPECT_FALSE(manager->MsgScreen->IsActive());
}

}  // namespace
}  // namespace kestrun::game
