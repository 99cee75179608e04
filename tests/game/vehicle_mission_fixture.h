/// The missions' small city with the two series added: an ambulance and a taxi with their missions, the start
/// screens, the HUD's offers, the countdowns with their fail popups and the complete popup. Each series has two
/// missions, so that its last one is near.
#pragma once

#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "game/missions/ambulance_player.h"
#include "game/missions/mission_popups_vehicle.h"
#include "game/missions/taxi_passenger.h"
#include "game/missions/taxi_player.h"
#include "mission_fixture.h"

namespace kestrun::game {

// LoadJobsCity has to come first. It runs FillJobs, which puts the two vehicles, the offers and
// the countdowns into the shared `named` map that Ambulance(), Taxi() and Named() read.
// StartAmbulance and StartTaxi then go through both the vehicle's own component and the manager,
// as a mission needs both told.
class VehicleMissionTest : public MissionTest {
protected:
    static constexpr int seriesLength = 2;
    // Shared by AddCandidate, which puts its points on this layer, and by FillJobs, which gives
    // each chooser the same bit as its ignoreMask. Change it here, so that the two stay together.
    static constexpr int candidateLayer = 16;
    static constexpr int popupTime = 3;  // s of the fail and complete popups

    // FillJobs is handed to LoadCity as the filler of the scene, and the second that passes lets
    // the city settle before a test touches it.
    GameplayController& LoadJobsCity() {
        GameplayController& hub = LoadCity(true, &FillJobs);
        Advance(1);
        return hub;
    }

    // The CanvasGroup is looked up and not added, so this relies on Popup having put one on the
    // object. `complete` tells the one complete popup from the fail popups, which share the
    // component.
    static DiablePopup& TimedPopup(Object& root, const char* name, bool complete) {
        DiablePopup& popup = Popup(root, name).Add<DiablePopup>();
        popup.cGroup = popup.Self().Get<ui::CanvasGroup>();
        popup.IsCompleteScreen = complete;
        popup.WaitTime = popupTime;
        return popup;
    }

    template <class Counter>
    static Object& Countdown(Object& root, const char* name, const char* fail) {
        Object& countdown = root.AddChild(name);
        named[name] = countdown;
        Counter& counter = countdown.Add<Counter>();
        counter.Countertext = countdown.Add<ui::Text>();
        // The fail popup is made from root and not from the countdown, so hiding the countdown
        // does not take it along.
        counter.FailPopup = TimedPopup(root, fail, false).Self();
        countdown.Hide();
        return countdown;
    }

    static Object& Offer(Object& root, const char* name) {
        Object& offer = Popup(root, name);
        // Both series' offers carry this same component, the taxi's included.
        offer.Add<AmbulanceMissionPopup>().cGroup = offer.Get<ui::CanvasGroup>();
        return offer;
    }

    // Expects "Missions" with its MissionManager to be under root already, as it is dereferenced
    // unchecked. The links to the hub and the manager are made here, and tests depend on the names
    // as well as on the links.
    static void FillJobs(Object& root, GameplayController& hub) {
        MissionManager& missions = *root.Find("Missions")->Get<MissionManager>();
        hub.AmbulanceMissionStartScreen = Popup(root, "AmbulanceStart");
        hub.TaxiMissionStartScreen = Popup(root, "TaxiStart");
        missions.AmbuMissionPopup = Offer(root, "AmbulanceOffer");
        missions.TaxiMissionPopup = Offer(root, "TaxiOffer");
        missions.AmbuMsgTimer = Countdown<AmbulanceMsgTimeCounter>(root, "AmbulanceCountdown", "AmbulanceFail");
        missions.TaxiMsgTimer = Countdown<TaxiMsgTimeCounter>(root, "TaxiCountdown", "TaxiFail");
        DiablePopup& complete = TimedPopup(root, "Complete", true);
        // The text sits on the popup's own object, which is where CompleteWords looks for it.
        complete.Description = complete.Self().Add<ui::Text>();
        complete.moreToCome = "more";
        complete.seriesDone = "done";
        missions.CompleteScreen_JustPopup = complete.Self();

        Object& ambulance = root.AddChild("Ambulance", {-20, 0, 0}, {});
        named["Ambulance"] = ambulance;
        ambulance.Add<Rigidbody>();
        ambulance.Add<AmbulancePlayer>();
        Object& taxi = root.AddChild("Taxi", {20, 0, 0}, {});
        named["Taxi"] = taxi;
        taxi.Add<Rigidbody>();
        taxi.Add<Health>();
        // One object plays two parts: its tag marks it as a door for FollowTarget, and the taxi
        // holds it as the passenger's way in.
        Object& door = taxi.AddChild("Door");
        door.SetTag(FollowTarget::doorTag);
        taxi.Add<TaxiPlayer>().EntryPointPassenger = door;

        // Names and list positions agree because each pass appends one mission to each list: pass
        // 0 makes "AmbulanceMission0" and "TaxiMission0" at index 0, and pass 1 makes the last
        // ones at index 1.
        for (int i = 0; i < seriesLength; ++i) {
            const std::string number = std::to_string(i);
            Object& patientRun = Popup(root, ("AmbulanceMission" + number).c_str());
            patientRun.Add<MissionController>();
            AmbulanceMissionController& run = patientRun.Add<AmbulanceMissionController>();
            run.StartPoint = patientRun.AddChild("PickUp");
            run.StartPoint->SetTag(AmbulancePlayer::pickUpTag);
            run.FinishPoint = patientRun.AddChild("Hospital");
            run.FinishPoint->SetTag(AmbulancePlayer::hospitalTag);
            // An ambulance run opens with its pick-up showing and its hospital hidden, whereas a
            // taxi fare below opens with both its points and its passenger hidden.
            run.FinishPoint->Hide();
            run.Patient = patientRun.AddChild("Patient");
            missions.AmbulanceMission.push_back(patientRun);

            Object& fare = Popup(root, ("TaxiMission" + number).c_str());
            fare.Add<MissionController>();
            // Left without children here. AddCandidate finds it by this name and fills it.
            Object& points = fare.AddChild("Points");
            Object& pickUp = fare.AddChild("PickUp");
            pickUp.SetTag(TaxiPlayer::pickUpTag);
            pickUp.Hide();
            Object& drop = fare.AddChild("Drop");
            drop.SetTag(TaxiPlayer::dropTag);
            drop.Hide();
            Object& passenger = fare.AddChild("Passenger");
            passenger.Add<CapsuleCollider>();
            passenger.Hide();
            // The trigger sits on the pick-up point itself and holds what follows from reaching
            // it: the passenger and the drop. The chooser further down gets the same two points,
            // so both work on one pair.
            TaxiTrigger& trigger = pickUp.Add<TaxiTrigger>();
            trigger.TaxiPassenger = passenger.Add<FollowTarget>();
            trigger.DropPoint = drop;
            DecideTaxiPickDropPoints& chooser = fare.Add<DecideTaxiPickDropPoints>();
            chooser.MissionPoints = points;
            chooser.PickPoint = pickUp;
            chooser.DropPoint = drop;
            chooser.ignoreMask = LayerBit(candidateLayer);
            missions.TaxiMission.push_back(fare);
        }
    }

    // These lookups use at(), so a name that was not registered throws instead of adding an empty
    // entry to the map.
    AmbulancePlayer& Ambulance() const { return *named.at("Ambulance")->Get<AmbulancePlayer>(); }
    TaxiPlayer& Taxi() const { return *named.at("Taxi")->Get<TaxiPlayer>(); }
    Object& Named(const std::string& name) const { return *named.at(name); }
    const std::string& CompleteWords() const { return Named("Complete").Get<ui::Text>()->text; }

    /// The vehicle touching that point of the current mission.
    static void Touch(Component& vehicle, const Ref<Object>& point) {
        // The contact carries just the object touched, and TriggerEntered is called directly, so
        // no vehicle has to be driven to the point and no physics step is needed.
        Contact contact;
        contact.other = point;
        vehicle.TriggerEntered(contact);
    }

    /// Gets in, starts the series' mission from its start screen, and lets it settle.
    void StartAmbulance() {
        Ambulance().StartMission();
        manager->StartAmbulanceMission();
        Frames(1);
    }
    /// A candidate point of a taxi mission, that far east of the hero.
    static void AddCandidate(Object& mission, float distance) {
        Object& points = *mission.Find("Points");
        // Counts from one: the first candidate under an empty "Points" is "Candidate1", the next
        // "Candidate2".
        Object& point = points.AddChild("Candidate" + std::to_string(points.ChildCount() + 1),
                                        GameplayController::Instance->player->Position() + axis::right * distance);
        point.SetLayer(candidateLayer);
        point.Add<SphereCollider>().SetTrigger(true);
    }
    /// Gets in and starts the current fare, which has one candidate for its pick-up and drop.
    void StartTaxi() {
        // The point has to exist before the mission starts, so that there is something to choose
        // from. A second call for the same fare would add a second candidate to it.
        AddCandidate(*manager->TaxiMission[manager->TaxiMissionNo], 30);
        Taxi().StartMission();
        manager->StartTaxiMission();
        Advance(0.2f);
    }
    // Takes the first Support mission as the sign for the story missions as a whole.
    bool StoryMissionsOn() const { return Mission(Kind::Support, 0).IsActive(); }
};

}  // namespace kestrun::game
