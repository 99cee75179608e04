/*
 * Both weapons work in two halves: Tick searches along orgionalFireRotation for a target and turns
 * an aiming object towards it, and Fire launches along whatever aim was left. FireRocket turns the
 * fire point itself, or lets Fire turn it to the cross-hair when the assist has nothing.
 * FireTankRocket turns fireRotation instead and takes only the position from the fire point. Both
 * end in LaunchRocket, which draws on the hub's pools and tells the rocket whom to spare.
 */
#include "game/hero/rockets.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/aim_assist.h"
#include "game/hero/attack_targets.h"
#include "game/hero/projectile.h"

namespace kestrun::game {
namespace {

void Play(const Ref<AudioSource>& source) {
    if (source) source->Play();
}

/// What fires from that point: the body it rides on, so that a rocket leaving a vehicle passes through that vehicle.
Object& Carrier(Object& point, Object& otherwise) {
    const Ref<Rigidbody> body = point.GetInParents<Rigidbody>();
    return body ? body->Self() : otherwise;
}

}  // namespace

Ref<Object> LaunchRocket(bool monster, const Pose& pose, Object& shooter) {
    // Needs a hub; both Fire methods return early without one.
    GameplayController& hub = *GameplayController::Instance;
    Ref<Object>& pool = monster ? hub.MonsterRedRocketObjectPool : hub.redRocketObjectPool;
    const Ref<Object> rocket =
        hub.PlaceEffect(pool, monster ? hub.MonsterRocketPrefabe : hub.rocketPrefabe, pose.position, pose.rotation);
    if (!rocket) return {};
    // Set on every launch, because a pooled rocket still carries the shooter of its last flight.
    if (const Ref<ProjectileMoveScript> flight = rocket->Get<ProjectileMoveScript>()) flight->shooter = shooter;
    return rocket;
}

void FireRocket::Created() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub) return;
    cam = isDroneFire ? hub->drone_Camera : hub->Camera_Car;
    fireRotation = hub->fireRotation;
    enemyIdicator = hub->enemyIdicator;
    if (!crossHair) crossHair = hub->crossHair;
}

void FireRocket::Enabled() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) {
        firePoint = hub->firePoint;
        hitTreshold = hub->threshold;
    }
}

void FireRocket::Disabled() { HideMark(enemyIdicator); }

Ref<Camera> FireRocket::AimCamera() const {
    if (isMonsterArmed && GameplayController::Instance) return GameplayController::Instance->ActiveCamera();
    return cam;
}

void FireRocket::Fire() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->firePoint) return;
    // Read again for each shot, so a fire point that the hub has changed since Enabled is used at
    // once.
    firePoint = hub->firePoint;
    const Ref<Camera> view = AimCamera();
    // While the assist holds a target, Tick has already turned the fire point, and aiming by the
    // cross-hair would undo that.
    if (!isAimAssistFire && view && crossHair) {
        const Ray ray = view->ScreenToRay(crossHair->ScreenCenter());
        const std::optional<RaycastHit> hit =
            RaycastPastHero(ray.origin, ray.direction, crossHairRange, ignoreMaskForCrossHair);
        // A ray that hits nothing still gives an aim, the point 500 m along it.
        const Vec3 aim = hit ? hit->point : ray.At(crossHairRange);
        // Measured from the fire point, not the camera, so the rocket's path meets the line of
        // sight at the aimed point even though it starts beside it.
        direction = aim - firePoint->Position();
        firePoint->SetRotation(LookRotation(direction));
    }
    tempRocket = LaunchRocket(isMonsterArmed, firePoint->WorldPose(), Carrier(*firePoint, Self().Root()));
    Play(shootingAudioSource);
}

void FireRocket::Tick() {
    if (!orgionalFireRotation) return;
    const AssistSearch search = SearchAssist(*orgionalFireRotation, aimAssistSize, range, ignoreMask);
    if (search.outcome == AssistSearch::Outcome::Nothing) {
        isAimAssistFire = false;
        return HideMark(enemyIdicator);
    }
    // Changes nothing: the aim, the mark and isAimAssistFire stay as the last frame left them.
    if (search.outcome == AssistSearch::Outcome::OffLine) return;
    const Vec3 target = search.target->Position();
    // Only the aim is lifted: with a hitTreshold of 1, a target at height 0 is aimed at 1 m up,
    // while the mark stays on its position.
    if (firePoint) firePoint->LookAt(target + axis::up * hitTreshold);
    if (const Ref<Camera> view = AimCamera(); view && enemyIdicator) MarkOnScreen(*enemyIdicator, *view, target);
    isAimAssistFire = true;
}

void FireTankRocket::Created() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub) return;
    cam = hub->Camera_Car;
    fireRotation = hub->fireRotation;
    enemyIdicator = hub->enemyIdicator;
    orgionalFireRotation = hub->orgionalFireRotation;
}

void FireTankRocket::Enabled() {
    if (GameplayController::Instance) firePoint = GameplayController::Instance->firePoint;
}

void FireTankRocket::Fire() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->firePoint) return;
    firePoint = hub->firePoint;
    // The cannon's turn lives in fireRotation; the fire point's own rotation serves only when
    // there is none.
    const Quat aim = fireRotation ? fireRotation->Rotation() : firePoint->Rotation();
    LaunchRocket(false, {firePoint->Position(), aim}, Carrier(*firePoint, Self().Root()));
    Play(shootingAudioSource);
}

void FireTankRocket::Tick() {
    if (!orgionalFireRotation) return;
    const AssistSearch search = SearchAssist(*orgionalFireRotation, aimAssistSize, range, ignoreMask);
    // The kind of target is tested before the outcome. An OffLine find that the tank may target
    // holds the present aim, while any other find falls through to the reset below.
    if (search.target && HasKillTag(*search.target, killTags::tankTarget)) {
        if (search.outcome == AssistSearch::Outcome::OffLine) return;
        const Vec3 target = search.target->Position();
        if (fireRotation) fireRotation->LookAt(target + axis::up * targetLift);
        if (cam && enemyIdicator) MarkOnScreen(*enemyIdicator, *cam, target);
        return;
    }
    // With no fitting target the cannon turns back to its unassisted line, so the next shot does
    // not follow an old target.
    if (fireRotation) fireRotation->SetRotation(orgionalFireRotation->Rotation());
    HideMark(enemyIdicator);
}

}  // namespace kestrun::game
