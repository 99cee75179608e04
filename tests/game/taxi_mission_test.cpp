/*
 * Plays taxi fares from choosing the pick-up and drop points to the next fare, and through the
 * ways a fare can be broken off. Contacts are made with Touch and time is moved with Advance, so
 * each test walks a timeline and looks just before and just after an event is due. A fare runs
 * from pick-up through boarding and drop to the complete popup, and the progress is saved under
 * "Taxi". After a fare is left, failed or given up, the story missions have to come back, about 9
 * s later.
 */
#include <gtest/gtest.h>

#include "vehicle_mission_fixture.h"

namespace kestrun::game {
namespace {

// Adds to the vehicle fixture the steps that belong to a taxi fare.
class TaxiMissionTest : public VehicleMissionTest {
protected:
    void Candidates(Object& mission, std::initializer_list<float> distances) {
        for (float distance : distances) AddCandidate(mission, distance);
    }
    // Offset from the player along x alone, which is directly comparable with the distances given
    // to Candidates.
    static float East(const Object& point) {
        return point.Position().x - GameplayController::Instance->player->Position().x;
    }
    // Looks in TaxiMission0 whichever fare is running, so this and PickUp serve the first fare
    // only.
    FollowTarget& Passenger() const { return *Named("TaxiMission0").Find("PickUp")->Get<TaxiTrigger>()->TaxiPassenger; }

    /// Picks the passenger up, who walks to the door and gets in.
    void PickUp() {
        Touch(Taxi(), Named("TaxiMission0").Find("PickUp"));
        Touch(Passenger(), Taxi().EntryPointPassenger);
        // Boarding frees the taxi within 1.3 s, but the drop point shows only by 2.1 s, so this
        // wait leaves the fare ready for its drop.
        Advance(2.1f);
    }
};

TEST_F(TaxiMissionTest, ThePickUpIsTheNearestCandidateAndTheDropTheFarthest) {
    LoadJobsCity();
    // With 40, 25 and 60 the pick-up goes to 25 and the drop to 60. A lone candidate at 30 has to
    // serve as both.
    const struct {
        std::initializer_list<float> distances;
        float pick, drop;
    } cases[] = {{{40, 25, 60}, 25, 60}, {{30}, 30, 30}};
    // The case is picked by mission number, so the table needs a row for each mission of the
    // series.
    for (int i = 0; i < seriesLength; ++i) {
        Object& mission = Named("TaxiMission" + std::to_string(i));
        mission.Show();
        Advance(0.2f);
        EXPECT_FALSE(mission.Find("PickUp")->IsActive()) << "no pick-up while no candidate is in reach";
        Candidates(mission, cases[i].distances);
        // The first search found nothing, so the points are chosen only when the mission looks
        // again after its retry delay.
        Advance(DecideTaxiPickDropPoints::retryDelay);
        const Object& drop = *mission.Find("Drop");
        EXPECT_NEAR(East(*mission.Find("PickUp")), cases[i].pick, 0.01f);
        EXPECT_NEAR(East(drop), cases[i].drop, 0.01f);
        EXPECT_TRUE(mission.Find("PickUp")->IsActive());
        for (Object* candidate : mission.Find("Points")->Children()) {
            const bool underDrop = std::abs(candidate->Position().x - drop.Position().x) < 0.01f;
            EXPECT_EQ(candidate->IsActive(), !underDrop) << "only the one under the drop point is hidden";
        }
        // Switched on again, the mission counts every candidate afresh.
        mission.Hide();
        mission.Show();
        Advance(0.2f);
        // The first choice hid the candidate at 60. Were hidden ones passed over this time, the
        // drop would move to 40.
        EXPECT_NEAR(East(drop), cases[i].drop, 0.01f);
        mission.Hide();
    }
}

// Covers one whole fare, with the taxi held still and invincible from pick-up, and the reset flag
// up from the drop until the next fare begins.
TEST_F(TaxiMissionTest, ThePassengerRidesToTheDropAndTheNextFareFollows) {
    LoadJobsCity();
    TaxiPlayer& taxi = Taxi();
    StartTaxi();
    EXPECT_TRUE(manager->isTaxiMissions);
    EXPECT_FALSE(StoryMissionsOn());
    EXPECT_FALSE(Clock().Self().IsActive()) << "no clock";

    Touch(taxi, Named("TaxiMission0").Find("PickUp"));
    // The taxi is held kinematic so that it cannot drive off while the passenger walks to the
    // door.
    EXPECT_TRUE(Named("Taxi").Get<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(Passenger().Self().IsActive());
    EXPECT_TRUE(Named("Taxi").Get<Health>()->invincible);
    EXPECT_EQ(manager->MsgText->text, "Drop this Passenger to Dentination.");
    Touch(Passenger(), taxi.EntryPointPassenger);
    EXPECT_TRUE(Passenger().Self().IsWithin(Named("Taxi")));
    EXPECT_FALSE(taxi.EntryPointPassenger->IsActive());
    Advance(1.3f);
    EXPECT_FALSE(Named("Taxi").Get<Rigidbody>()->IsKinematic()) << "free to go once the passenger is in";
    EXPECT_FALSE(Named("TaxiMission0").Find("Drop")->IsActive());
    Advance(0.8f);
    EXPECT_TRUE(Named("TaxiMission0").Find("Drop")->IsActive());

    Touch(taxi, Named("TaxiMission0").Find("Drop"));
    EXPECT_TRUE(manager->IsResetTaxiNextMission);
    EXPECT_FALSE(Passenger().Self().IsWithin(Named("Taxi")));
    Advance(3.6f);
    // The passenger is gone before the complete popup is looked for, 4.1 s after the drop.
    EXPECT_FALSE(Passenger().Self().IsActive());
    Advance(0.5f);
    EXPECT_TRUE(Named("Complete").IsActive());
    EXPECT_FALSE(Named("Taxi").Get<Health>()->invincible);
    Advance(popupTime + 10.1f);
    EXPECT_EQ(Prefs::Int("Taxi"), 1);
    EXPECT_TRUE(Named("TaxiMission1").IsActive());
    EXPECT_FALSE(manager->IsResetTaxiNextMission);
}

TEST_F(TaxiMissionTest, LeavingAfterTheDropStopsQuietlyAndTheStoryMissionsWin) {
    // Out while the complete popup shows, and out just before the next fare would have started.
    for (const float leftAfter : {5.f, popupTime + 12.f}) {
        SCOPED_TRACE(leftAfter);
        // Each round starts over, so the second does not carry on from the fare the first one
        // broke off.
        Restart();
        LoadJobsCity();
        StartTaxi();
        PickUp();
        Touch(Taxi(), Named("TaxiMission0").Find("Drop"));
        Advance(leftAfter);
        Taxi().OnLeaveTaxiDuringMission();
        EXPECT_FALSE(Named("TaxiCountdown").IsActive());
        EXPECT_FALSE(manager->isTaxiMissions);
        Advance(8.8f);
        EXPECT_FALSE(StoryMissionsOn());
        // After a drop the next fare is due at about popupTime + 14.2 s. In the second round the
        // player leaves at popupTime + 12, so that moment has already passed here.
        EXPECT_FALSE(Named("TaxiMission1").IsActive()) << "no fare starts with the player gone";
        Advance(0.3f);
        // 8.8 s and 0.3 s bracket the return of the story missions at about 9 s after leaving.
        EXPECT_TRUE(StoryMissionsOn());
        Advance(10);
        EXPECT_FALSE(Named("TaxiMission1").IsActive());
    }
}

TEST_F(TaxiMissionTest, StayingAwayWithThePassengerAboardFails) {
    LoadJobsCity();
    StartTaxi();
    PickUp();
    Taxi().OnLeaveTaxiDuringMission();
    EXPECT_TRUE(Named("TaxiCountdown").IsActive());
    EXPECT_EQ(manager->MsgText->text, "Get back into Taxi before Count Down end");
    // The countdown allows 8 s, so this is just past its end.
    Advance(8.1f);
    EXPECT_TRUE(Named("TaxiFail").IsActive());
    EXPECT_FALSE(manager->isTaxiMissions);
    EXPECT_FALSE(Passenger().Self().IsActive());
    // While riding, the passenger was a child of the taxi. Back under its mission, it is hidden
    // and shown with that mission again.
    EXPECT_TRUE(Passenger().Self().IsWithin(Named("TaxiMission0"))) << "put back with the mission";
    EXPECT_TRUE(Passenger().Self().Get<Rigidbody>());
    EXPECT_TRUE(Named("Taxi").IsActive()) << "the taxi stays where it was left";
    Advance(9);
    EXPECT_TRUE(StoryMissionsOn());
}

TEST_F(TaxiMissionTest, GivingUpInThePauseWithThePlayerOutStopsTheCountAndTheFare) {
    LoadJobsCity();
    StartTaxi();
    // Given up just after the pick-up, before the drop shows.
    Touch(Taxi(), Named("TaxiMission0").Find("PickUp"));
    Taxi().OnLeaveTaxiDuringMission();
    PausePopup::OnMissionRestart.Raise();
    EXPECT_FALSE(manager->isTaxiMissions);
    EXPECT_FALSE(Named("TaxiMission0").IsActive());
    EXPECT_FALSE(Named("TaxiCountdown").IsActive());
    EXPECT_FALSE(manager->MsgScreen->IsActive()) << "nobody is asked back into the taxi";
    EXPECT_FALSE(Passenger().Self().IsActive());
    // Longer than the 8 s countdown, so a count still running would have brought up the fail
    // screen by now.
    Advance(9);
    EXPECT_FALSE(Named("TaxiFail").IsActive()) << "given up, not failed";
    EXPECT_TRUE(StoryMissionsOn());
    StartTaxi();
    EXPECT_FALSE(Named("TaxiMission0").Find("Drop")->IsActive()) << "the fare begins anew, with no drop to reach";
}

TEST_F(TaxiMissionTest, AfterTheLastFareLeavingTheTaxiBringsTheStoryMissionsBack) {
    // One fare short of the full series, so the start loads the last one, TaxiMission1.
    Prefs::SetInt("Taxi", seriesLength - 1);
    LoadJobsCity();
    StartTaxi();
    Touch(Taxi(), Named("TaxiMission1").Find("PickUp"));
    Advance(2.1f);
    Touch(Taxi(), Named("TaxiMission1").Find("Drop"));
    // The same waits as in the full ride: 4.1 s to the complete popup, then popupTime + 10.1 s to
    // the point where a next fare would load.
    Advance(4.1f + popupTime + 10.1f);
    EXPECT_EQ(Prefs::Int("Taxi"), seriesLength);
    EXPECT_FALSE(manager->isTaxiMissions) << "the start found nothing left to load";
    Taxi().OnLeaveTaxiDuringMission();
    EXPECT_FALSE(Named("TaxiCountdown").IsActive());
    Advance(9.1f);
    EXPECT_TRUE(StoryMissionsOn());
    // With the whole series done, even a direct start must not bring up the start screen.
    Taxi().StartMission();
    EXPECT_FALSE(Named("TaxiStart").IsActive());
}

}  // namespace
}  // namespace kestrun::game
