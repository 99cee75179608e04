/*
 * Does the vehicle's side of being driven that its kinds share: it swaps the hero's controls and
 * tag, lets the hero pass through the vehicle's colliders and finds free ground to get out on. The
 * hero's body is reached through the GameplayController's instance, and the calls that need it do
 * nothing while that is empty. After the hero leaves, a timed watch returns the vehicle to its
 * pool once the hero is far enough away. If the vehicle dies first, the drive ability that uses it
 * is stopped by force.
 */
#include "game/vehicles/drive_source.h"

#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/queries.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/sprint_particles.h"
#include "game/vehicles/drive_abilities.h"
#include "game/vehicles/traffic_hand_over.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/health.h"

namespace kestrun::game {
namespace {

constexpr const char* startMarker = "AbilityStartLocation";
constexpr Vec3 standingRoom{0.35f, 0.85f, 0.35f};  // m, half the box that a standing hero needs
constexpr float groundLook = 3;                    // m above a spot from where the ground under it is sought
constexpr float sideReach = 2.2f;                  // m from the vehicle's middle to beside a door
constexpr float endReach = 3.6f;                   // m from its middle to beyond its bumpers
constexpr float roofReach = 2.5f;                  // m above it, the last resort

bool IsPartOf(const Ref<Object>& object, const Object& vehicle, const Object& character) {
    return object && (object->IsWithin(vehicle) || object->IsWithin(character));
}

}  // namespace

GameplayController* DriveSource::Hub() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    return hub.Get();
}

void DriveSource::Created() {
    if (!m_NaveMeshObstacle) m_NaveMeshObstacle = Self().Get<NavObstacle>();
    Obstruct(false);
}

void DriveSource::Obstruct(bool on) {
    if (m_NaveMeshObstacle) m_NaveMeshObstacle->SetEnabled(on || !DrivesInTraffic());
}

void DriveSource::StopSprint() {
    GameplayController* hub = Hub();
    if (!hub) return;
    hub->CanPlayerSprint = false;
    if (!hub->player) return;
    if (const Ref<SprintParticles> effects = hub->player->Get<SprintParticles>())
        effects->StartStopSprintParticles(false);
}

// Only one point is remembered, so an earlier one has to be given back through DeReservedPos
// first, or its sphere would stay off.
void DriveSource::ReservePoint(Object& point) {
    reservedPos = point;
    if (const Ref<Collider> sphere = point.Get<Collider>()) sphere->SetEnabled(false);
}

void DriveSource::DeReservedPos() {
    if (!reservedPos) return;
    if (const Ref<Collider> sphere = reservedPos->Get<Collider>()) sphere->SetEnabled(true);
    // Forgetting the point makes a second call do nothing, so it cannot switch the sphere on again
    // after another vehicle has taken the point.
    reservedPos = {};
}

void DriveSource::GaveUpVehicle() {
    if (!m_Character) Obstruct(false);
    GameplayController* hub = Hub();
    if (!m_Character && hub && hub->player && hub->player->HasTag(driverTag)) hub->player->SetTag(drivenTag);
}

void DriveSource::TagPlayer(const char* tag) {
    if (GameplayController* hub = Hub(); hub && hub->player) hub->player->SetTag(tag);
}

void DriveSource::SwapControls(const Ref<Object>& controls, bool seated) {
    GameplayController* hub = Hub();
    if (!hub) return;
    for (const Ref<Object>& walking : {hub->playerController, hub->flyBtn}) {
        if (walking) walking->SetActive(!seated);
    }
    if (controls) controls->SetActive(seated);
}

// The pairs are set both in the hero's locomotion and in the physics, for each collider under the
// hero. Undoing it needs the same m_IgnoreColliders: one dropped from the list in between would
// stay ignored.
void DriveSource::IgnoreCharacter(Object& character, bool ignore) {
    if (const Ref<walker::CharacterLocomotion> locomotion = character.Get<walker::CharacterLocomotion>()) {
        locomotion->IgnoreColliders(m_IgnoreColliders, ignore);
    }
    for (const Ref<Collider>& own : character.GetAllInChildren<Collider>()) {
        for (const Ref<Collider>& other : m_IgnoreColliders) {
            if (other) Physics::IgnoreCollision(*own, *other, ignore);
        }
    }
}

// Tries the start markers first, then left, right, front and back, and takes the first spot where
// a standing hero fits. When all are blocked the place above the vehicle is returned without a
// test. Only the vehicle's yaw enters the pose, so the hero comes upright out of a tipped car.
Pose DriveSource::ExitPose(const Object& character) const {
    const Object& vehicle = Self();
    const Vec3 middle = vehicle.Position();
    const Vec3 right = Normalized(Flat(vehicle.Right()));
    const Vec3 ahead = Normalized(Flat(vehicle.Forward()));
    std::vector<Vec3> spots;
    for (const Object* child : vehicle.Children()) {
        if (child->Name() == startMarker) spots.push_back(child->Position());
    }
    // A car on its roof has its markers upside down; these stay beside it whichever way up it lies.
    for (const Vec3& away : {-right * sideReach, right * sideReach, ahead * endReach, -ahead * endReach}) {
        spots.push_back(middle + away);
    }
    const float yaw = vehicle.Yaw();
    for (const Vec3& spot : spots) {
        Vec3 feet = spot;
        // The ray starts 3 m above the spot and is 6 m long, so it reaches ground up to 3 m below.
        // Hits on the vehicle or the hero are passed over; with no other hit the spot keeps its
        // own height.
        for (const RaycastHit& hit : RaycastAll(spot + axis::up * groundLook, axis::down, 2 * groundLook)) {
            if (!IsPartOf(hit.object, vehicle, character)) {
                feet = hit.point;
                break;
            }
        }
        bool blocked = false;
        // The box's centre is 0.85 + 0.05 = 0.9 m above the feet, so it spans 0.05 to 1.75 m. The
        // gap keeps level ground from counting as an obstacle.
        for (const Ref<Collider>& collider : OverlapBox(feet + axis::up * (standingRoom.y + 0.05f), standingRoom)) {
            if (!IsPartOf(Ref<Object>(collider->Self()), vehicle, character)) blocked = true;
        }
        if (!blocked) return {feet, YawRotation(yaw)};
    }
    return {middle + axis::up * roofReach, YawRotation(yaw)};
}

void DriveSource::StartReturnWatch(float interval) {
    // A watch still running ends first, so that two never try to return the same vehicle.
    watch.Stop();
    GameplayController* hub = Hub();
    leftBy = hub ? hub->player : Ref<Object>();
    watch = Run(ReturnWatch(interval));
}

Routine DriveSource::ReturnWatch(float interval) {
    for (;;) {
        // The wait comes before the test, so the first check is one interval after the start. With
        // leftBy empty the loop goes on waiting until the watch is stopped.
        co_await Seconds{interval};
        if (leftBy && Distance(leftBy->Position(), Self().Position()) > returnDistance) {
            ReturnToPool();
            co_return;
        }
    }
}

void DriveSource::ReturnLostTraffic(const TrafficSeat& parts) {
    GameplayController* hub = Hub();
    // The parent test also covers a hero still getting in, who would otherwise go to the pool with
    // the vehicle.
    const bool aboard = m_Character || (hub && hub->player && hub->player->IsWithin(Self()));
    if (parts.isTrafficCar && !aboard && !Self().IsSceneUnloading() && IsOutOfTraffic(Self(), parts)) ReturnToPool();
}

void DriveSource::Started() {
    // A vehicle that stays where it died keeps the hero in it.
    if (const Ref<walker::Health> health = Self().Get<walker::Health>();
        health && health->deactivateOnDeath && PutsOutOnDeath()) {
        health->onDeath.Add(*this, &DriveSource::PutOutHero);
    }
}

void DriveSource::PutOutHero() {
    // Seated or still getting in, the hero is among the vehicle's children.
    for (const Ref<walker::CharacterLocomotion>& locomotion : Self().GetAllInChildren<walker::CharacterLocomotion>()) {
        for (const Ref<DriveAbility>& drive : locomotion->GetAbilities<DriveAbility>()) {
            // Comparing the source leaves alone a drive ability that is busy with another vehicle.
            if (drive->IsActive() && drive->m_DriveSource.Get() == this) locomotion->TryStopAbility(*drive, true);
        }
    }
}

void DriveSource::ResetCh() {
    GameplayController* hub = Hub();
    if (!hub || !hub->player) return;
    // Rebuilding the rotation from yaw alone drops pitch and roll and keeps the way the hero
    // faces.
    hub->player->SetRotation(YawRotation(hub->player->Yaw()));
}

}  // namespace kestrun::game
