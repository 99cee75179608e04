// Sitting at a wheel, getting into and out of a car, riding a motorbike and wearing a jetpack.
#include "content/cast/clip_set.h"

namespace kestrun::content::cast {
namespace {

constexpr float seatHeight = 0.45f;    // m from the ground up to a car seat's driver point
constexpr float doorStep = -0.75f;     // m to the left of the seat where one stands to get in
constexpr float saddleHeight = 0.88f;  // m from the ground up to a motorbike saddle's driver point

Pose Seated(float steer) {
    Pose pose;
    pose.hips = {0, 0, 0};
    // Leaning back in the seat keeps the head under a low roof.
    pose[Bone::Hips] = {-20, 0, 0};
    pose[Bone::Spine] = {5, steer * 4, 0};
    pose[Bone::Chest] = {3, steer * 5, -steer * 3};
    pose[Bone::Head] = {10, steer * 8, 0};
    // The legs reach forward to the pedals, low enough to stay inside the body of a car.
    pose.Both(Bone::RightUpperLeg, {-84, 0, 6});
    pose.Both(Bone::RightLowerLeg, {22, 0, 0});
    pose.Both(Bone::RightFoot, {-14, 0, 0});
    pose.Both(Bone::RightUpperArm, {-62, 6, 12});
    pose.Both(Bone::RightLowerArm, {-48, 6, 0});
    // Turning the wheel raises the hand on the outside of the turn and drops the other.
    pose[Bone::RightUpperArm] += Vec3{-steer * 12, 0, -steer * 6};
    pose[Bone::LeftUpperArm] += Vec3{steer * 12, 0, -steer * 6};
    // Spread back over the seat: hanging, it would show under the car.
    pose[Bone::Cape] = {70, 0, 0};
    pose[Bone::CapeLower] = {40, 0, 0};
    return pose;
}

Pose BesideTheSeat() {
    Pose pose = Stand();
    pose.hips = {doorStep, HipsHeight() - seatHeight, 0};
    pose[Bone::Hips].y = 90;  // facing the seat
    return pose;
}

Pose Ducking(Pose from, float share) {
    Pose pose = Mix(from, Seated(0), share);
    pose[Bone::Spine].x += 25 * (1 - share);
    pose[Bone::Head].x += 15;
    return pose;
}

/// The legs by their angles rather than planted, so that they can swing in and out of the car.
Pose Unplanted(Pose pose) {
    for (FootGoal& foot : pose.feet) foot.on = false;
    pose.Both(Bone::RightUpperLeg, {-10, 0, 2});
    pose.Both(Bone::RightLowerLeg, {12, 0, 0});
    return pose;
}

ClipRef CarEnter() {
    const Pose beside = Unplanted(BesideTheSeat());
    Pose swing = Ducking(beside, 0.55f);
    swing.Both(Bone::RightUpperLeg, {-60, 0, 8});
    swing.Both(Bone::RightLowerLeg, {70, 0, 0});
    return FromKeys("CarEnter", 1.2f, false, {{0, beside}, {0.55f, swing}, {1.2f, Seated(0)}});
}

ClipRef CarExit() {
    const Pose beside = Unplanted(BesideTheSeat());
    Pose swing = Ducking(beside, 0.45f);
    swing.Both(Bone::RightUpperLeg, {-55, 0, 8});
    swing.Both(Bone::RightLowerLeg, {60, 0, 0});
    return FromKeys("CarExit", 1.5f, false, {{0, Seated(0)}, {0.6f, swing}, {1.2f, beside}, {1.5f, beside}},
                    {{.time = 1.5f, .name = "OnCloseDoor"}, {.time = 1.5f, .name = "OnCarExit"}});
}

Pose Riding(float lean) {
    Pose pose;
    pose.hips = {0, 0, 0};
    pose[Bone::Hips] = {18, 0, -lean * 10};
    pose[Bone::Spine] = {12, lean * 4, 0};
    pose[Bone::Chest] = {6, lean * 4, 0};
    pose[Bone::Neck] = {-18, 0, 0};
    pose[Bone::Head] = {-14, lean * 10, lean * 6};
    pose.Both(Bone::RightUpperLeg, {-62, 0, 14});
    pose.Both(Bone::RightLowerLeg, {92, 0, 0});
    pose.Both(Bone::RightFoot, {-10, 0, 0});
    pose.Both(Bone::RightUpperArm, {-58, 0, 18});
    pose.Both(Bone::RightLowerArm, {-32, 0, 0});
    pose[Bone::Cape] = {55, 0, 0};
    pose[Bone::CapeLower] = {20, 0, 0};
    // The left foot stands on the ground beside the bike, as at a stop; under way the rider's limb placing lifts it
    // onto its peg.
    pose.feet[leftSide] = {.on = true, .ankle = {-0.3f, ankleHeight - saddleHeight, 0.12f}, .yaw = 10};
    return pose;
}

ClipRef Lively(const char* name, const Pose& pose) {
    return Bake(name, 2, true, [pose](float time) { return Breathe(pose, time / 2, 0.7f); });
}

Pose Jetpack() {
    Pose pose = Stand();
    for (FootGoal& foot : pose.feet) foot.on = false;
    pose.Both(Bone::RightUpperLeg, {-12, 0, 3});
    pose.Both(Bone::RightLowerLeg, {22, 0, 0});
    pose.Both(Bone::RightFoot, {30, 0, 0});
    pose.Both(Bone::RightUpperArm, {-40, 10, 12});
    pose.Both(Bone::RightLowerArm, {-60, 0, 0});
    pose[Bone::Cape] = {20, 0, 0};
    return pose;
}

// The hero's moves of getting in and out play in place: the drive ability carries the body between where it stood
// and the seat as they play. Each ends on the event that tells the ability the hero is in or out; the door opens and
// shuts on the events between.

constexpr const char* door = "OnAnimatorOpenCloseDoor";

/// Stood at a vehicle's side, feet free to leave the ground.
Pose Upright() { return Unplanted(Stand()); }

Pose Reaching(Pose pose, float up) {
    pose.Both(Bone::RightUpperArm, {-70 - up, 0, 10});
    pose.Both(Bone::RightLowerArm, {-20, 0, 0});
    return pose;
}

Pose LegOver(Pose pose) {
    pose[Bone::RightUpperLeg] = {-70, 0, 40};
    pose[Bone::RightLowerLeg] = {60, 0, 0};
    pose[Bone::Spine].x += 15;
    return pose;
}

/// Knees drawn up, as in a hop onto something high.
Pose Tucked() {
    Pose pose = Upright();
    pose.Both(Bone::RightUpperLeg, {-80, 0, 6});
    pose.Both(Bone::RightLowerLeg, {100, 0, 0});
    pose[Bone::Spine].x += 20;
    return Reaching(pose, 40);
}

ClipRef Move(const char* name, float length, std::vector<PoseKey> keys, std::vector<ClipEvent> events) {
    return FromKeys(name, length, false, std::move(keys), std::move(events));
}

std::vector<ClipRef> HeroMoves() {
    const Pose upright = Upright();
    const Pose ducking = Ducking(upright, 0.55f);
    const Pose riding = Riding(0);
    const Pose jet = Jetpack();
    Pose shrug = Reaching(upright, -40);
    shrug.Both(Bone::RightUpperArm, {-20, 0, 35});
    return {
        Move("GetInCar", 1.2f, {{0, upright}, {0.3f, upright}, {0.75f, ducking}, {1.2f, Seated(0)}},
             {{.time = 0.1f, .name = door},
              {.time = 1.0f, .name = door},
              {.time = 1.2f, .name = "OnAnimatorEnteredVehicle"}}),
        Move("GetOutOfCar", 1.3f, {{0, Seated(0)}, {0.5f, ducking}, {1.0f, upright}, {1.3f, upright}},
             {{.time = 0.05f, .name = door},
              {.time = 1.1f, .name = door},
              {.time = 1.3f, .name = "OnAnimatorExitedVehicle"}}),
        Move("MountBike", 1.5f,
             {{0, upright}, {0.6f, Reaching(upright, 0)}, {1.0f, LegOver(Reaching(upright, 0))}, {1.5f, riding}},
             {{.time = 1.5f, .name = "OnAnimatorEnteredBike"}}),
        Move("DismountBike", 1.0f, {{0, riding}, {0.45f, LegOver(upright)}, {1.0f, upright}},
             {{.time = 1.0f, .name = "OnAnimatorExitedBike"}}),
        Move("HatchIn", 1.4f, {{0, upright}, {0.3f, Ducking(upright, 0.4f)}, {0.8f, Tucked()}, {1.4f, Seated(0)}},
             {{.time = 0.2f, .name = door},
              {.time = 1.35f, .name = door},
              {.time = 1.4f, .name = "OnAnimatorEnteredTank"}}),
        Move("HatchOut", 1.2f, {{0, Seated(0)}, {0.5f, Tucked()}, {1.0f, upright}, {1.2f, upright}},
             {{.time = 0.05f, .name = door},
              {.time = 0.9f, .name = door},
              {.time = 1.2f, .name = "OnAnimatorExitedTank"}}),
        Move("ClimbIntoCabin", 1.4f,
             {{0, upright}, {0.6f, Reaching(upright, 40)}, {1.0f, LegOver(Reaching(upright, 30))}, {1.4f, Seated(0)}},
             {{.time = 1.4f, .name = "OnAnimatorEnteredJetPack"}}),
        Move("ClimbOutOfCabin", 1.0f, {{0, Seated(0)}, {0.5f, ducking}, {1.0f, upright}},
             {{.time = 1.0f, .name = "OnAnimatorExitedJetPack"}}),
        Move("StrapOn", 1.3f, {{0, upright}, {0.5f, shrug}, {1.0f, upright}, {1.3f, jet}},
             {{.time = 1.3f, .name = "OnAnimatorEnteredJetPack"}}),
        Move("StrapOff", 0.8f, {{0, jet}, {0.8f, upright}}, {{.time = 0.8f, .name = "OnAnimatorExitedJetPack"}}),
    };
}

}  // namespace

void AddVehicleClips(Clips& clips) {
    clips.seated = Lively("Seated", Seated(0));
    clips.steerLeft = Lively("SteerLeft", Seated(-1));
    clips.steerRight = Lively("SteerRight", Seated(1));
    clips.carEnter = CarEnter();
    clips.carExit = CarExit();
    clips.riding = Lively("Riding", Riding(0));
    clips.rideLeft = Lively("RideLeft", Riding(-1));
    clips.rideRight = Lively("RideRight", Riding(1));
    clips.jetRide = Lively("JetRide", Jetpack());
    clips.vehicleMoves = HeroMoves();
}

}  // namespace kestrun::content::cast
