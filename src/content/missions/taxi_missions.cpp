/*
 * Turns the city's standing taxi into the start of a series of fares, and builds one mission for
 * each list of candidate stops that the city's street plan yields. The taxi is dressed once and
 * shared by all of them, while each mission owns its candidates, pick-up, drop point and
 * passenger. None of these has a fixed place on the map: the mission's chooser holds references to
 * the points, and the passenger's waiting spot hangs on the pick-up so that it goes where the
 * pick-up goes. The drive source's enter and exit events carry control into the taxi's mission
 * component.
 */
#include "content/missions/taxi_missions.h"

#include <string>

#include "content/art/palette.h"
#include "content/city/city_lanes.h"
#include "content/missions/ambulance_missions.h"
#include "content/missions/ambulance_taxi_roads.h"
#include "content/templates/vehicle_bodies.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/missions/indicator_spawners.h"
#include "game/missions/mission_controller.h"
#include "game/missions/taxi_passenger.h"
#include "game/missions/taxi_player.h"
#include "game/vehicles/car_drive_source.h"

namespace kestrun::content::missions {
namespace {

constexpr Vec3 stopTrigger{6, 4, 7};          // m across, up and along the lane
constexpr float candidateRadius = 2;          // m of a candidate point's sphere
constexpr float islandWide = 2000;            // m: every candidate of a mission counts wherever the taxi is
constexpr Vec3 doorSpot{1.5f, -0.45f, 0.2f};  // m from the taxi's middle: beside its right front door
constexpr float doorSpotRadius = 0.5f;        // m
constexpr Vec3 roof{0, 1, 0};                 // m from the taxi's middle
constexpr float passengerRadius = 0.3f;       // m of the passenger's capsule
constexpr float passengerHeight = 1.7f;       // m
constexpr const char* passengerTemplates[] = {"Passenger_1", "Passenger_2"};

/// Where a car stops, lifted as a car stands.
Pose StopPose(const RoadStop& stop) {
    // Children of an object placed here measure their height from a standing car's middle, not
    // from the road.
    return {stop.position + axis::up * templates::vehicleLift::car, YawRotation(stop.yaw)};
}

game::FollowTarget& AddPassenger(Object& mission, Object& pickUp, int number) {
    // The index picks the template by remainder, so missions 0, 1 and 2 get Passenger_1,
    // Passenger_2 and Passenger_1 again.
    Object& passenger =
        InstantiateUnder(Templates::Find(passengerTemplates[number % std::size(passengerTemplates)]), mission);
    passenger.SetName("TaxiPassenger");
    auto& capsule = passenger.Add<CapsuleCollider>();
    capsule.SetRadius(passengerRadius);
    capsule.SetHeight(passengerHeight);
    // Half the height, 0.85 m, above the passenger's origin, so that the capsule stands on the
    // ground instead of sinking halfway into it.
    capsule.SetCenter(axis::up * (passengerHeight / 2));
    auto& body = passenger.Add<Rigidbody>();
    // Kinematic, so that forces and knocks do not move the passenger; its position is set by code.
    body.SetKinematic(true);
    body.FreezeRotation(Rigidbody::all);
    auto& follow = passenger.Add<game::FollowTarget>();
    // On the pavement at the pick-up's right, facing the road.
    const float kerbOut = RoadStop{{}, 0}.Kerb().x;
    // A candidate's pose is lifted by the car's height, so that lift is taken off again before the
    // kerb's height is added.
    const float down = city::StreetPlan::kerbHeight - templates::vehicleLift::car;
    // The spot belongs to the pick-up and moves with it, while the passenger is a child of the
    // mission, so hiding the pick-up does not hide the passenger.
    follow.PassengerInitialPos = pickUp.AddChild("PassengerWaits", {kerbOut, down, 0}, YawRotation(-90));
    passenger.Hide();
    return follow;
}

// `number` counts from 0 and the object's name from 1: index 0 makes "TaxiMission1".
Ref<Object> AddMission(Object& all, int number, const std::vector<RoadStop>& candidates, Object& fare) {
    Object& mission = all.AddChild("TaxiMission" + std::to_string(number + 1));
    mission.Add<game::MissionController>();
    Object& points = mission.AddChild("MissionPoints");
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Pose pose = StopPose(candidates[i]);
        Object& point = points.AddChild("Candidate" + std::to_string(i + 1), pose.position, pose.rotation);
        point.SetLayer(taxiPointsLayer);
        auto& sphere = point.Add<SphereCollider>();
        sphere.SetRadius(candidateRadius);
        // A trigger, so that traffic drives through the candidate points.
        sphere.SetTrigger(true);
    }
    points.Hide();
    // Both wait hidden until the chooser moves them onto candidates.
    Object& pickUp =
        AddStop<game::EnableScreenIncaters>(mission, taxiPickUp, game::TaxiPlayer::pickUpTag, {}, palette::taxiYellow);
    Object& dropOff =
        AddStop<game::EnableScreenIncaters>(mission, taxiDropOff, game::TaxiPlayer::dropTag, {}, palette::success);
    pickUp.Hide();
    dropOff.Hide();
    auto& trigger = pickUp.Add<game::TaxiTrigger>();
    // The passenger needs the pick-up to exist first, since its waiting spot is added there.
    trigger.TaxiPassenger = AddPassenger(mission, pickUp, number);
    trigger.DropPoint = dropOff;

    auto& chooser = mission.Add<game::DecideTaxiPickDropPoints>();
    chooser.MissionPoints = points;
    chooser.PickPoint = pickUp;
    chooser.DropPoint = dropOff;
    chooser.radius = islandWide;
    // The mask holds the candidates' layer and no other, which is why each point is put on that
    // layer above.
    chooser.ignoreMask = LayerBit(taxiPointsLayer);
    chooser.TaxiCanvas = fare;
    mission.Hide();
    return mission;
}

// Called once for the one taxi, however many missions there are; a second call would add a second
// door spot and mark and bind the events twice.
void DressTaxi(Object& vehicle, game::TaxiPlayer& taxi) {
    Object& door = vehicle.AddChild("PassengerDoor", doorSpot);
    door.SetTag(game::FollowTarget::doorTag);
    auto& sphere = door.Add<SphereCollider>();
    sphere.SetRadius(doorSpotRadius);
    sphere.SetTrigger(true);
    taxi.EntryPointPassenger = door;
    taxi.TaxiDoor = vehicle.Find("DoorRight");
    // The fares are offered on getting in, wherever the taxi was left: the mark goes with it.
    Object& mark = vehicle.AddChild(taxiMark, roof);
    mark.Add<game::TaxiScreenIndicater>();
    auto& offer = vehicle.Add<game::SeriesOfferMark>();
    // The address of the shared series, not a copy, so the mark follows the same series as the
    // rest of the game.
    offer.series = &game::taxiMissions;
    offer.mark = mark;
    const Ref<game::VKC_CarControllerDriveSource> source = vehicle.Get<game::VKC_CarControllerDriveSource>();
    // Without a drive source the taxi keeps its door spot and mark, but getting in or out tells
    // the mission component nothing.
    if (!source) return;
    source->IsEnterVehicleEvent = true;
    source->EnterVehicleEvent.Add(taxi, &game::TaxiPlayer::StartMission);
    source->ExitVehicleEvent.Add(taxi, &game::TaxiPlayer::OnLeaveTaxiDuringMission);
}

}  // namespace

// Needs the standing taxi and the city's lanes in `root` beforehand; if either is missing the list
// is empty and no missions are made.
std::vector<Ref<Object>> AddTaxiMissions(Object& root, Object& fare) {
    const Ref<Object> vehicle = StandingVehicle(root, "Taxi");
    const Ref<Object> lanes = root.Find("CityLanes");
    const Ref<city::CityLanes> city = lanes ? lanes->Get<city::CityLanes>() : Ref<city::CityLanes>();
    // Checked before the taxi is dressed, so that it is not left with a mark and no missions
    // behind it.
    if (!vehicle || !city) return {};
    DressTaxi(*vehicle, vehicle->Add<game::TaxiPlayer>());
    Object& all = root.AddChild("TaxiMissions");
    std::vector<Ref<Object>> list;
    const std::vector<std::vector<RoadStop>> candidates = TaxiCandidates(*city->plan);
    // The order of the candidate lists is the order of play, and the index also sets each
    // mission's name and passenger.
    for (size_t i = 0; i < candidates.size(); ++i) {
        list.push_back(AddMission(all, static_cast<int>(i), candidates[i], fare));
    }
    return list;
}

}  // namespace kestrun::content::missions
