/*
 * Fits out an ambulance that already stands in the city and builds its series of missions.
 * AddAmbulanceMissions finds the vehicle and the street plan, gives the vehicle hidden patients,
 * its cut scenes and its enter and exit events, then makes one hidden mission for each pick-up,
 * with a patient waiting at the kerb. The stand and CityLanes must be under `root` beforehand;
 * without either, the list comes back empty.
 */
#include "content/missions/ambulance_missions.h"

#include <string>

#include "content/art/palette.h"
#include "content/city/city_lanes.h"
#include "content/missions/ambulance_taxi_roads.h"
#include "content/templates/vehicle_bodies.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/missions/ambulance_player.h"
#include "game/missions/indicator_spawners.h"
#include "game/missions/mission_controller.h"
#include "game/vehicles/car_drive_source.h"
#include "game/vehicles/stand_return.h"
#include "kits/timeline/timeline.h"

namespace kestrun::content::missions {
namespace {

constexpr Vec3 stopTrigger{7, 4, 8};  // m across, up and along the lane
// The keys at 0.6, 2.2 and 2.4 s in CutCamera do not scale with this: under 2.4, the doors'
// closing key would come before the one that holds them open.
constexpr float cutLength = 3;        // s of each cut scene
constexpr float doorOpen = 100;       // degrees that the rear doors swing out
constexpr int cutCameraPriority = 2;  ///< over the driving camera
constexpr Vec3 behind{0, 0, -6.5f};   // m from the ambulance's middle, where a patient stands to be carried
constexpr Vec3 aboard{0, 1, -1.6f};   // m: in the ambulance's back
constexpr Vec3 stepUp{0, 0, -3.3f};   // m: at the rear doors
constexpr const char* patientTemplates[] = {"Passenger_1", "Passenger_2"};

/// A patient figure under `parent`, hidden.
Object& Figure(Object& parent, int number) {
    // The number alone picks the look, so the figure aboard and the one at the kerb match: number
    // 2 gives 2 % 2 = 0, hence Passenger_1, named Patient3.
    Object& figure = InstantiateUnder(Templates::Find(patientTemplates[number % std::size(patientTemplates)]), parent);
    figure.SetName("Patient" + std::to_string(number + 1));
    figure.Hide();
    return figure;
}

// Keeps the door where it hangs but replaces its whole rotation, so yaw 0 must be the shut
// position.
Pose DoorPose(const Object& door, float yaw) { return {door.LocalPosition(), YawRotation(yaw)}; }

/// A camera of the cut scene with its play: the doors swing open and shut while a patient is carried in or out.
Object& CutCamera(Object& rig, const char* name, Vec3 from, game::AmbulancePlayer& ambulance, bool in) {
    Object& group = rig.AddChild(name);
    Object& lens = group.AddChild("Lens");
    lens.Add<Camera>().priority = cutCameraPriority;
    auto& cut = group.Add<timeline::Timeline>();
    cut.Move(lens).Looking(0, from, {0, 1.2f, -3}).Looking(cutLength, from + Vec3{0, 0.4f, 1}, {0, 1.2f, -3});
    for (const Ref<Object>& door : {ambulance.Door1, ambulance.Door2}) {
        // The doors swing opposite ways, +100 and -100 degrees, so that they part.
        const float open = door == ambulance.Door1 ? doorOpen : -doorOpen;
        cut.Move(*door)
            .At(0, DoorPose(*door, 0))
            .At(0.6f, DoorPose(*door, open))
            .At(2.4f, DoorPose(*door, open))
            .At(cutLength, DoorPose(*door, 0));
    }
    // The play is built once for the vehicle, so each figure aboard gets the same track.
    for (const Ref<Object>& patient : ambulance.Patients) {
        const Pose out{behind, {}}, door{stepUp, {}}, inside{aboard, {}};
        timeline::MoveTrack& move = cut.Move(*patient);
        if (in) {
            // At the doors by 1.4 s and inside by 2, before they start to shut at 2.4; the metre
            // up to the floor is climbed between those two keys.
            move.At(0, out).At(1.4f, door).At(2, inside);
        } else {
            // Reaches the doors at 0.8 s, once they stand fully open at 0.6, and ends off to the
            // side at (-1.5, 0, -7.5).
            move.At(0, inside).At(0.8f, door).At(2.2f, {behind + Vec3{-1.5f, 0, -1}, YawRotation(200)});
        }
        if (const Ref<Animator> animator = patient->GetInChildren<Animator>()) {
            cut.Clip(*animator).At(0, in ? "Walk" : "Idle").At(in ? 2 : 0.8f, in ? "Idle" : "Walk").At(2.2f, "Idle");
        }
    }
    return group;
}

void DressAmbulance(Object& vehicle, game::AmbulancePlayer& ambulance, int patients) {
    ambulance.Door1 = vehicle.Find("DoorRearLeft");
    ambulance.Door2 = vehicle.Find("DoorRearRight");
    // The figures must exist before CutCamera runs, as it lays tracks only for those already in
    // Patients.
    for (int i = 0; i < patients; ++i) ambulance.Patients.push_back(Figure(vehicle, i));
    ambulance.CutScene1Pos = vehicle.AddChild("CutScenePickUp");
    ambulance.CutScene2Pos = vehicle.AddChild("CutSceneHospital");
    Object& rig = vehicle.AddChild("CutScene");
    ambulance.CutScene1 = rig;
    // CutCamera dereferences both doors, so a body lacking one gets no cameras.
    if (!ambulance.Door1 || !ambulance.Door2) return;
    ambulance.CameraGroup1 = CutCamera(rig, "PickUpCameras", {3.6f, 2.4f, -9}, ambulance, true);
    ambulance.CameraGroup2 = CutCamera(rig, "HospitalCameras", {-3.6f, 2.4f, -9}, ambulance, false);
    // Both groups share the rig, so with this one hidden, showing the rig brings up the pick-up
    // alone.
    ambulance.CameraGroup2->Hide();
    // Once the patient is aboard, the drive goes on.
    ambulance.CameraGroup1->Get<timeline::Timeline>()->onFinished.Add(ambulance, [&ambulance] {
        const Ref<game::MissionManager>& manager = game::MissionManager::instance;
        // A cut that ends outside a running ambulance mission must not touch the rig or the
        // camera.
        if (!ambulance.isStartMission || !manager || !manager->isAmbulanceMissions) return;
        ambulance.CutScene1->Hide();
        ambulance.ActiveVkcCamera(true);
    });
    rig.Hide();
}

void BindDoors(Object& vehicle, game::AmbulancePlayer& ambulance) {
    const Ref<game::VKC_CarControllerDriveSource> source = vehicle.Get<game::VKC_CarControllerDriveSource>();
    if (!source) return;
    source->isAmbulanceCar = true;
    source->IsEnterVehicleEvent = true;
    source->EnterVehicleEvent.Add(ambulance, &game::AmbulancePlayer::StartMission);
    source->ExitVehicleEvent.Add(ambulance, &game::AmbulancePlayer::OnLeaveAmbulanceDuringMission);
}

}  // namespace

Ref<Object> StandingVehicle(Object& root, std::string_view name) {
    for (Object* child : root.Children()) {
        // The name alone is not enough: the first direct child that also has a StandReturn is
        // taken.
        if (child->Name() == name && child->Get<game::StandReturn>()) return *child;
    }
    return {};
}

std::vector<Ref<Object>> AddAmbulanceMissions(Object& root) {
    const Ref<Object> vehicle = StandingVehicle(root, "Ambulance");
    const Ref<Object> lanes = root.Find("CityLanes");
    const Ref<city::CityLanes> city = lanes ? lanes->Get<city::CityLanes>() : Ref<city::CityLanes>();
    if (!vehicle || !city) return {};
    const std::vector<RoadStop> pickUps = PatientStops(*city->plan);
    const RoadStop hospital = HospitalStop(*city->plan);

    auto& ambulance = vehicle->Add<game::AmbulancePlayer>();
    // One figure aboard for each pick-up, so that a mission's PatientNo has a figure of the same
    // index.
    DressAmbulance(*vehicle, ambulance, static_cast<int>(pickUps.size()));
    BindDoors(*vehicle, ambulance);
    // The series is offered on getting in, wherever the ambulance was left: the map finds it by this.
    auto& offer = vehicle->Add<game::SeriesOfferMark>();
    offer.series = &game::ambulanceMissions;
    offer.mark = vehicle->AddChild(ambulanceMark);

    Object& all = root.AddChild("AmbulanceMissions");
    std::vector<Ref<Object>> list;
    for (size_t i = 0; i < pickUps.size(); ++i) {
        Object& mission = all.AddChild("AmbulanceMission" + std::to_string(i + 1));
        auto& controller = mission.Add<game::MissionController>();
        auto& patient = mission.Add<game::AmbulanceMissionController>();
        patient.PatientNo = static_cast<int>(i);
        Object& start = AddStop<game::AmbulanceScreenIndicater>(
            mission, patientPickUp, game::AmbulancePlayer::pickUpTag, pickUps[i], palette::danger);
        controller.MissionLocation = start;
        patient.StartPoint = start;
        Object& finish = AddStop<game::AmbulanceScreenIndicater>(
            mission, hospitalDoor, game::AmbulancePlayer::hospitalTag, hospital, palette::success);
        finish.Hide();
        patient.FinishPoint = finish;
        Object& waiting = Figure(mission, static_cast<int>(i));
        // Kerb() lies at the lane's right but at road height, hence the lift by the kerb. Turning
        // 90 degrees back from the lane's yaw faces the road: beside an eastbound lane, yaw 90,
        // the patient gets yaw 0 and looks north across it.
        waiting.SetPose(
            {pickUps[i].Kerb() + axis::up * city::StreetPlan::kerbHeight, YawRotation(pickUps[i].yaw - 90)});
        // Figure hides what it makes; shown here, the patient still stays out of sight while the
        // mission is hidden.
        waiting.Show();
        patient.Patient = waiting;
        mission.Hide();
        list.push_back(mission);
    }
    return list;
}

}  // namespace kestrun::content::missions
