/*
 * Plays the ambulance mission series through its offer, pick-up, hospital, countdown, popups and
 * saved index. The tests load the jobs city, call the ambulance's methods as if the player got in
 * or out, and read the result from the active state of named objects and from the manager's flags.
 * A mission runs from the pick-up point to the hospital point, then through the complete popup to
 * the next mission, while giving up or staying away too long ends it. Time checks mostly come in
 * pairs, one just before a deadline and one just after it.
 */
#include <gtest/gtest.h>

#include "vehicle_mission_fixture.h"

namespace kestrun::game {
namespace {

using AmbulanceMissionTest = VehicleMissionTest;

TEST_F(AmbulanceMissionTest, GettingInOffersTheSeriesAndTheStartLoadsTheSavedMission) {
    // Saved before the city loads, so that the series takes up at mission 1.
    Prefs::SetInt("Ambulance", 1);
    LoadJobsCity();
    ASSERT_TRUE(StoryMissionsOn());
    Ambulance().StartMission();
    EXPECT_TRUE(Named("AmbulanceStart").IsActive());
    manager->CloseAmbuMissionStartScreen();
    EXPECT_FALSE(Named("AmbulanceStart").IsActive());
    EXPECT_TRUE(Named("AmbulanceOffer").IsActive()) << "the offer stays on the HUD";

    StartAmbulance();
    EXPECT_FALSE(Named("AmbulanceOffer").IsActive());
    EXPECT_TRUE(Named("AmbulanceMission1").IsActive()) << "the saved index, not the first";
    EXPECT_FALSE(Named("AmbulanceMission0").IsActive());
    EXPECT_TRUE(manager->isAmbulanceMissions);
    EXPECT_FALSE(StoryMissionsOn());
    EXPECT_TRUE(Clock().Self().IsActive());
    // One second and a little slack, so that exactly one tick has passed.
    Advance(1.05f);
    EXPECT_EQ(ClockText(), "03:58") << "from 3:59";

    // Nothing else is offered while it runs.
    Taxi().StartMission();
    EXPECT_FALSE(Named("TaxiStart").IsActive());
}

TEST_F(AmbulanceMissionTest, LeavingStartsTheCountdownAndComingBackInTimeGoesOn) {
    LoadJobsCity();
    StartAmbulance();
    Ambulance().OnLeaveAmbulanceDuringMission();
    EXPECT_TRUE(Named("AmbulanceCountdown").IsActive());
    EXPECT_EQ(manager->MsgText->text, "Get back into Ambulance before Count Down end");
    // The count starts at 5 and three ticks bring it to 2. The extra 0.05 s keeps the check clear
    // of the tick itself.
    Advance(3.05f);
    EXPECT_EQ(Named("AmbulanceCountdown").Get<AmbulanceMsgTimeCounter>()->Countertext->text, "2");
    const std::string clock = ClockText();

    // The call that offers the series from outside a mission means coming back while one is
    // running: it cancels the countdown and opens no new offer.
    Ambulance().StartMission();
    EXPECT_FALSE(Named("AmbulanceCountdown").IsActive());
    EXPECT_EQ(manager->MsgText->text, "Mission Continues");
    EXPECT_EQ(ClockText(), clock) << "the clock is not started again";
    // Longer than the whole count of five, so a countdown that was only hidden and not stopped
    // would have failed the mission by now.
    Advance(6);
    EXPECT_FALSE(Named("AmbulanceFail").IsActive());
    EXPECT_TRUE(manager->isAmbulanceMissions);
    EXPECT_TRUE(Named("Ambulance").IsActive());
}

// Killed at the wheel, the hero leaves it as he dies; the count waits until he is up again, revived where he fell,
// and the game goes on: the revive clears the death as its ad begins, with the game still paused.
TEST_F(AmbulanceMissionTest, TheCountdownWaitsWhileTheHeroLiesDeadAndTheGameIsPaused) {
    LoadJobsCity();
    StartAmbulance();
    // Raised before the hero leaves the ambulance, so the countdown opens while he already counts
    // as dead.
    GameplayController::isPlayerdied = true;
    Ambulance().OnLeaveAmbulanceDuringMission();
    // Twice the length of the count, and it must not lose a tick.
    Advance(10);
    EXPECT_TRUE(Named("AmbulanceCountdown").IsActive());
    EXPECT_FALSE(Named("AmbulanceFail").IsActive());
    GameplayController::isPlayerdied = false;
    // With the death cleared, the paused game alone has to hold the count. The 5 read below shows
    // that neither wait used up a tick.
    Time::SetScale(0);
    Advance(10);
    EXPECT_EQ(Named("AmbulanceCountdown").Get<AmbulanceMsgTimeCounter>()->Countertext->text, "5");
    Time::SetScale(1);
    Advance(3.05f);
    EXPECT_EQ(Named("AmbulanceCountdown").Get<AmbulanceMsgTimeCounter>()->Countertext->text, "2");
}

TEST_F(AmbulanceMissionTest, StayingAwayFailsAndTheStoryMissionsComeBackAtOnce) {
    LoadJobsCity();
    StartAmbulance();
    Ambulance().OnLeaveAmbulanceDuringMission();
    // The count ends at 5 s: at 4.9 s the ambulance is still there, and at 5.1 s the mission has
    // failed.
    Advance(4.9f);
    EXPECT_TRUE(Named("Ambulance").IsActive());
    EXPECT_TRUE(manager->MsgScreen->IsActive());
    Advance(0.2f);
    EXPECT_FALSE(Named("AmbulanceCountdown").IsActive());
    EXPECT_TRUE(Named("AmbulanceFail").IsActive());
    EXPECT_FALSE(manager->MsgScreen->IsActive()) << "no call back into an ambulance that is gone";
    EXPECT_FALSE(Named("Ambulance").IsActive()) << "the ambulance is switched off";
    EXPECT_FALSE(manager->isAmbulanceMissions);
    EXPECT_FALSE(Named("AmbulanceMission0").IsActive());
    EXPECT_FALSE(Clock().Self().IsActive());
    EXPECT_TRUE(StoryMissionsOn());

    // The fail popup only closes.
    Advance(popupTime + 0.1f);
    EXPECT_FALSE(Named("AmbulanceFail").IsActive());
    // A failure leaves the index where it was and has no next start pending, unlike a completed
    // mission.
    EXPECT_EQ(manager->AmbulanceMissionNo, 0);
    EXPECT_FALSE(manager->IsCallPending(&MissionManager::StartAmbulanceMission));
}

TEST_F(AmbulanceMissionTest, TheHospitalCompletesAndTheNextStartsUntilTheSeriesEnds) {
    LoadJobsCity();
    AmbulancePlayer& ambulance = Ambulance();
    StartAmbulance();
    const AmbulanceMissionController& run = *Named("AmbulanceMission0").Get<AmbulanceMissionController>();
    // The first point is the pick-up. Touching it takes the patient off the street, opens the
    // hospital point and holds the vehicle still.
    Touch(ambulance, run.StartPoint);
    EXPECT_FALSE(run.StartPoint->IsActive());
    EXPECT_FALSE(run.Patient->IsActive());
    EXPECT_TRUE(run.FinishPoint->IsActive());
    EXPECT_TRUE(Named("Ambulance").Get<Rigidbody>()->IsKinematic()) << "frozen for the cut scene";
    EXPECT_EQ(manager->MsgText->text, "Drop this Patient to Hospital");

    Touch(ambulance, run.FinishPoint);
    EXPECT_FALSE(Clock().Self().IsActive());
    EXPECT_FALSE(manager->isAmbulanceMissions);
    EXPECT_EQ(*MissionManager::completeType, MissionManager::CompleteType::AmbulanceMission);
    // The complete popup is due about 4 s after the hospital is reached, so it is looked for at
    // 3.9 s and at 4.1 s.
    Advance(3.9f);
    EXPECT_FALSE(Named("Complete").IsActive());
    Advance(0.2f);
    EXPECT_TRUE(Named("Complete").IsActive());
    EXPECT_EQ(CompleteWords(), "more");
    EXPECT_FALSE(Named("AmbulanceMission0").IsActive());
    EXPECT_FALSE(Named("Ambulance").Get<Rigidbody>()->IsKinematic());
    Advance(popupTime);
    EXPECT_FALSE(Named("Complete").IsActive());
    // The index is saved by the time the popup has closed, well before the next mission begins.
    EXPECT_EQ(Prefs::Int("Ambulance"), 1);
    // The next mission follows about 10 s after the popup closes, and the two waits of 9.8 s and
    // 0.3 s lie on either side of that moment.
    Advance(9.8f);
    EXPECT_FALSE(Named("AmbulanceMission1").IsActive());
    Advance(0.3f);
    EXPECT_TRUE(Named("AmbulanceMission1").IsActive()) << "started from the ambulance's registered load";
    EXPECT_TRUE(manager->isAmbulanceMissions);

    // The last one: the index stops at the series' end and no mission is read past it.
    const AmbulanceMissionController& last = *Named("AmbulanceMission1").Get<AmbulanceMissionController>();
    Touch(ambulance, last.StartPoint);
    Touch(ambulance, last.FinishPoint);
    Advance(4.1f);
    EXPECT_EQ(CompleteWords(), "done") << "nothing follows the last";
    // Long enough for the popup to close and for another mission to start, if one were still
    // wrongly scheduled.
    Advance(popupTime + 10.2f);
    EXPECT_EQ(Prefs::Int("Ambulance"), seriesLength);
    EXPECT_FALSE(manager->isAmbulanceMissions);
    // The series is over, but the player still sits in the ambulance, and that keeps the story
    // missions away. Leaving brings them back without a countdown, because no mission is running.
    EXPECT_FALSE(StoryMissionsOn());
    ambulance.OnLeaveAmbulanceDuringMission();
    EXPECT_FALSE(Named("AmbulanceCountdown").IsActive());
    EXPECT_TRUE(StoryMissionsOn()) << "they come back once the player is out";
    ambulance.StartMission();
    EXPECT_FALSE(Named("AmbulanceStart").IsActive()) << "nothing left to offer";
}

TEST_F(AmbulanceMissionTest, GivingUpInAnyPopupEndsTheMission) {
    LoadJobsCity();
    // Given up during the pick-up's cut scene, whose view would stay on, with the door it opened.
    Ambulance().CutScene1 = Named("Ambulance").AddChild("CutScene");
    Ambulance().Door1 = Named("Ambulance").AddChild("Door");
    // The passes share one city, so whatever a give-up left behind would disturb the next start.
    for (Event<>* giveUp : missionGiveUps) {
        StartAmbulance();
        Touch(Ambulance(), Named("AmbulanceMission0").Get<AmbulanceMissionController>()->StartPoint);
        ASSERT_TRUE(Ambulance().CutScene1->IsActive());
        // Turned away from its rest position, so that the reset checked below is a visible change.
        Ambulance().Door1->SetLocalRotation(YawRotation(80));
        giveUp->Raise();
        EXPECT_FALSE(manager->isAmbulanceMissions);
        EXPECT_FALSE(Named("AmbulanceMission0").IsActive());
        EXPECT_FALSE(Clock().Self().IsActive());
        EXPECT_TRUE(StoryMissionsOn());
        EXPECT_FALSE(Ambulance().CutScene1->IsActive());
        EXPECT_EQ(Ambulance().Door1->LocalRotation(), Quat{}) << "shut";
        EXPECT_FALSE(Named("Ambulance").Get<Rigidbody>()->IsKinematic()) << "free to drive again";
    }
}

TEST_F(AmbulanceMissionTest, ACompletePopupStartsOnlyTheSeriesLastCompleted) {
    LoadJobsCity();
    for (const auto kind :
         {MissionManager::CompleteType::MainStreamMission, MissionManager::CompleteType::TaxiMission}) {
        // Set by hand and the popup shown directly, so the popup has only this static value to
        // decide which series goes on.
        MissionManager::completeType = kind;
        Named("Complete").Show();
        Advance(popupTime + 0.1f);
        EXPECT_FALSE(Named("Complete").IsActive());
        EXPECT_EQ(manager->AmbulanceMissionNo, 0);
        EXPECT_EQ(manager->IsCallPending(&MissionManager::StartTaxiMission),
                  kind == MissionManager::CompleteType::TaxiMission);
    }
    // Only the taxi pass moves its index, from 0 to 1; the main-stream pass leaves both series
    // alone.
    EXPECT_EQ(manager->TaxiMissionNo, 1);
}

}  // namespace
}  // namespace kestrun::game
