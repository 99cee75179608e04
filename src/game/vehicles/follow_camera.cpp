/*
 * Moves a camera with the driven vehicle: chasing it, riding on its hood or wheel, or looking down
 * from above. SetTarget collects the vehicle's parts, Tick then eases speed and field of view
 * towards their targets, and LateTick places the camera for the current mode. A change of mode
 * only sets cameraMode; LateTick sees that it differs from the last one and calls ResetCamera,
 * which attaches or frees the camera. Drags add to the orbit angles, which the views read and
 * which spring back after a pause. The config component at the end derives the chase distance and
 * height from the vehicle's size.
 */
#include "game/vehicles/follow_camera.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "kits/car/car_camera_config.h"

namespace kestrun::game {
namespace {

// The share of the gap closed in a frame is the rate times the frame's seconds: at 0.02 s, 5 *
// 0.02 = 0.1, a tenth of it.
constexpr float easeRate = 5;            // 1/s of the speed and field-of-view eases
constexpr float tiltEase = 3;            // 1/s
constexpr float settleTime = 1;          // s of game time after a load in which the chase view snaps
constexpr float fullTiltSpeed = 50;      // m/s sideways
constexpr float shrinkSpeed = 100;       // km/h at which the chase is pulled in to three quarters
constexpr float fullViewSpeed = 150;     // of `VKCData::speed` at which the view is widest
constexpr float topSpeed = 100;          // of `VKCData::speed` at which the top view is farthest ahead
constexpr float orbitSpringBack = 2;     // s after the last drag
constexpr float occlusionMargin = 0.2f;  // m off a wall
constexpr float autoChange = 10;         // s
constexpr float dragScale = 0.02f;
constexpr float hoodSlide = 25;  // degrees at most that the hood view looks into a slide
constexpr int viewCycle = 6;

}  // namespace

void VKM_Camera::Created() { thisCam = Self().GetInChildren<Camera>(); }

void VKM_Camera::Enabled() {
    OnCameraSpawned.Raise(Ref<Object>(Self()));
    lastFollowerPosition = lastTargetPosition = Self().Position();
}

// Follows thisCam without a test, so callers must have checked that a camera was found.
Object& VKM_Camera::CameraObject() const { return thisCam->Self(); }

void VKM_Camera::SetTarget(Object& vehicle) {
    playerCar = vehicle.Get<VKCData>();
    GetTarget();
}

void VKM_Camera::RemoveTarget() {
    // Freed before the target is forgotten, since in the hood and wheel views the camera hangs
    // under the vehicle and would move on with it.
    Self().SetParent({}, Object::Keep::WorldPose);
    playerCar = {};
    playerRigid = {};
}

void VKM_Camera::GetTarget() {
    if (!playerCar) return;
    Object& vehicle = playerCar->Self();
    if (const Ref<car::CarCameraConfig> config = vehicle.Get<car::CarCameraConfig>()) {
        TPSDistance = config->distance;
        TPSHeight = config->height;
    }
    playerRigid = vehicle.Get<Rigidbody>();
    // Either anchor may be absent; ChangeCamera then skips its view.
    hoodCam = vehicle.Find("HoodCamera");
    wheelCam = vehicle.Find("WheelCamera");
    // Has to come after the anchors are found, because the hood and wheel modes mount the camera
    // on them here; earlier, it would go to those of the previous vehicle.
    ResetCamera();
}

void VKM_Camera::Tick() {
    if (!thisCam) return;
    if (!isRendering) {
        if (CameraObject().IsActive()) CameraObject().Hide();
        return;
    }
    if (!CameraObject().IsActive()) CameraObject().Show();
    // Without a vehicle GetTarget returns at once; with one whose Rigidbody was not found, this
    // looks for it again on each tick.
    if (!playerCar || !playerRigid) return GetTarget();
    const float seconds = Time::Delta();
    playerSpeed += (playerCar->speed - playerSpeed) * Clamp01(easeRate * seconds);
    playerVelocity = playerCar->Self().DirectionToLocal(playerRigid->Velocity());
    // One target serves both projections: it is a size when the camera is orthographic and an
    // angle otherwise.
    float& view = thisCam->orthographic ? thisCam->orthographicSize : thisCam->fieldOfView;
    view += (targetFieldOfView - view) * Clamp01(easeRate * seconds);
}

void VKM_Camera::LateTick() {
    if (!playerCar || !playerRigid || !playerCar->Self().IsActiveInScene() || !thisCam) return;
    switch (cameraMode) {
        case CameraMode::TPS:
            Chase();
            if (useOrbitInTPSCameraMode) Orbit();
            break;
        case CameraMode::FPS:
            Hood();
            if (useOrbitInHoodCameraMode) Orbit();
            break;
        case CameraMode::WHEEL: Wheel(); break;
        case CameraMode::TOP: Top(); break;
        case CameraMode::FIXED:
        case CameraMode::CINEMATIC: break;
    }
    // Compared after the mode has run, so a switch made inside it, as when Wheel falls back to the
    // chase, is reset in the same frame.
    if (cameraMode != lastCameraMode) ResetCamera();
    lastCameraMode = cameraMode;
    // The timer also runs while the automatic change is off, so turning that on later can change
    // the view at once.
    autoChangeCameraTimer += Time::Delta();
    if (useAutoChangeCamera && autoChangeCameraTimer > autoChange) {
        autoChangeCameraTimer = 0;
        ChangeCamera();
    }
}

// Casts from the vehicle to where the camera stands now, leaving out the vehicle itself, so the
// camera must be placed before the call. On a hit, the point given back lies a little off the
// surface, along its normal; otherwise hit is left untouched.
bool VKM_Camera::Occluded(LayerMask layers, Vec3& hit) const {
    const Object& target = playerCar->Self();
    const Vec3 way = Self().Position() - target.Position();
    const auto found = ViewCast(target.Position(), 0, way, Length(way), {layers, screenLayers}, &target);
    if (!found) return false;
    hit = found->point + found->normal * occlusionMargin;
    return true;
}

void VKM_Camera::Chase() {
    const Object& target = playerCar->Self();
    const float seconds = Time::Delta();
    // Turning between forward and reverse swings the view round by half a turn, so an orbit made
    // for the old direction is dropped.
    if (playerCar->direction != lastDirection) {
        direction = playerCar->direction;
        orbitX = orbitY = 0;
    }
    lastDirection = playerCar->direction;
    const float yaw = (direction == 1 ? 0.f : 180.f) + (useOrbitInTPSCameraMode ? orbitX : 0);
    const float pitch = useOrbitInTPSCameraMode ? orbitY : 0;
    wantedRotation = target.Rotation() * AngleAxis(yaw, axis::up) * AngleAxis(pitch, axis::right);
    if (Input::KeyHeld("B")) wantedRotation = wantedRotation * AngleAxis(180, axis::up);
    // Shortly after a load the rotation is taken over whole, so the view does not swing in from a
    // stale one.
    currentRotation = Time::SinceSceneLoad() < settleTime
                          ? wantedRotation
                          : Slerp(currentRotation, wantedRotation, TPSRotationDamping * seconds);
    const float sideways = playerVelocity.x;
    // The first clamp gives mainly the sign, the second the strength. Sliding at 5 m/s gives 1 *
    // 0.1, a tenth of the maximum tilt before the multiplier; at 0.5 m/s it is 0.5 * 0.01, so
    // small drifts hardly show.
    TPSTiltAngle =
        TPSTiltMultiplier * (-TPSTiltMaximum * Clamp(sideways, -1, 1) * Clamp01(std::abs(sideways) / fullTiltSpeed));
    // Metres per second times 3.6 are km/h. At 50 km/h k is 1 - 0.25 * 0.5 = 0.875, and from 100
    // km/h on it stays 0.75.
    const float k = 1 - 0.25f * Clamp01(Length(playerRigid->Velocity()) * 3.6f / shrinkSpeed);
    targetPosition = target.Position() - (currentRotation * axis::forward) * TPSDistance * k + axis::up * TPSHeight * k;
    Self().SetPosition(targetPosition);
    Object& lens = CameraObject();
    lens.SetLocalPosition(Lerp(lens.LocalPosition(), Vec3{TPSTiltAngle / 10, 0, 0}, tiltEase * seconds));
    // Only the yaw of this look survives: the next rotation takes its pitch from the smoothed
    // rotation and its roll from the tilt.
    Self().LookAt(target.Position());
    const float tilt = Clamp(TPSTiltAngle, -TPSTiltMaximum, TPSTiltMaximum);
    Self().SetRotation(Euler(EulerAngles(currentRotation).x + TPSPitchAngle * k, Self().Yaw(), TPSYawAngle - tilt));
    lastFollowerPosition = Self().Position();
    lastTargetPosition = targetPosition;
    targetFieldOfView =
        TPSMinimumFOV + (TPSMaximumFOV - TPSMinimumFOV) * Clamp01(std::abs(playerSpeed) / fullViewSpeed) + 5;
    Vec3 hit;
    // Comes last, as the cast needs the final chase position; a wall in between pulls the camera
    // in front of it.
    if (useOcclusion && Occluded(occlusionLayerMask, hit)) Self().SetPosition(hit);
}

// The spring-back clock runs only while the sideways orbit exceeds one degree, and OnDrag sets it
// to zero, so the view returns only after the hand has rested. Both angles then jump to zero
// together.
void VKM_Camera::Orbit() {
    orbitY = Clamp(orbitY, minOrbitY, maxOrbitY);
    orbitRotation = Euler(orbitY, orbitX, 0);
    if (std::abs(orbitX) > 1) orbitResetTimer += Time::Delta();
    if (orbitResetTimer >= orbitSpringBack) orbitResetTimer = orbitX = orbitY = 0;
}

// Sets rotation only, as the position comes from being mounted on the hood anchor. The lens turns
// one degree for each m/s of sideways speed, so a slide at 10 m/s aims it 10 degrees aside, eased
// in.
void VKM_Camera::Hood() {
    const float seconds = Time::Delta();
    Self().SetRotation(Slerp(Self().Rotation(), playerCar->Self().Rotation() * orbitRotation, easeRate * seconds));
    Object& lens = CameraObject();
    const Quat slide = YawRotation(Clamp(playerVelocity.x, -hoodSlide, hoodSlide));
    lens.SetLocalRotation(Slerp(lens.LocalRotation(), slide, tiltEase * seconds));
}

void VKM_Camera::Wheel() {
    Vec3 hit;
    if (useOcclusion && Occluded(~LayerBit(playerLayer), hit)) cameraMode = CameraMode::TPS;
}

// Exact solution of easing towards a target that moves evenly from pastTarget to target during the
// frame, so the result depends little on frame rate. For a target at rest v is zero: a gap of 10 m
// with t = 0.1 shrinks to 10 * exp(-0.1), about 9.05 m. A zero vector counts as not yet set; then,
// or while time stands still, the camera stays where it is.
Vec3 VKM_Camera::SmoothApproach(Vec3 past, Vec3 pastTarget, Vec3 target, float rate) const {
    const Vec3 here = Self().Position();
    const Vec3 zero{};
    if (Time::Scale() == 0 || rate == 0 || !std::isfinite(rate) || past == zero || pastTarget == zero ||
        target == zero) {
        return here;
    }
    // The small addend keeps t above zero for the division below.
    const float t = Time::Delta() * rate + 0.00001f;
    const Vec3 v = (target - pastTarget) / t;
    const Vec3 f = past - pastTarget + v;
    const Vec3 result = target - v + f * std::exp(-t);
    return result == zero || !IsFinite(result) ? here : result;
}

void VKM_Camera::Top() {
    const Object& target = playerCar->Self();
    // Uses the offset worked out in the previous frame; the new one follows below, once the speed
    // share is known.
    targetPosition = target.Position() + target.Forward() * distanceOffset;
    thisCam->orthographic = useOrthoForTopCamera;
    const float s = Clamp01(std::abs(playerSpeed) / topSpeed);
    distanceOffset = maximumZDistanceOffset * s;
    targetFieldOfView = thisCam->orthographicSize = minimumOrtSize + (maximumOrtSize - minimumOrtSize) * s;
    // Half the speed, so a speed of 20 gives a rate of 10. The floor lets the camera still creep
    // up to a standing vehicle, as SmoothApproach does not move at rate zero.
    const float rate = std::max(std::abs(playerSpeed) * 0.5f, 0.1f);
    Self().SetPosition(SmoothApproach(lastFollowerPosition, lastTargetPosition, targetPosition, rate));
    Self().SetRotation(Euler(topCameraAngle));
    lastFollowerPosition = Self().Position();
    lastTargetPosition = targetPosition;
    if (pivot) pivot->SetLocalPosition({0, 0, -topCameraDistance});
}

void VKM_Camera::Mount(const Ref<Object>& under, float fieldOfView) {
    if (under) Self().SetParent(*under, Object::Keep::LocalPose);
    Self().SetLocalPose({});
    targetFieldOfView = fieldOfView;
}

void VKM_Camera::ResetCamera() {
    if (!thisCam) return;
    TPSTiltAngle = 0;
    CameraObject().SetLocalPose({});
    if (pivot) pivot->SetLocalPose({});
    lastFollowerPosition = Self().Position();
    lastTargetPosition = targetPosition;
    orbitX = orbitY = 0;
    // Perspective is the default for each mode; Top sets its own projection again whenever it
    // runs.
    thisCam->orthographic = false;
    switch (cameraMode) {
        case CameraMode::TPS:
            Self().SetParent({}, Object::Keep::WorldPose);
            targetFieldOfView = TPSMaximumFOV;
            break;
        case CameraMode::FPS: Mount(hoodCam, hoodCameraFOV); break;
        case CameraMode::WHEEL: Mount(wheelCam, wheelCameraFOV); break;
        case CameraMode::TOP: {
            Self().SetParent({}, Object::Keep::WorldPose);
            targetFieldOfView = minimumOrtSize;
            if (pivot) pivot->SetLocalPose({});
            if (!playerCar) break;
            const Object& target = playerCar->Self();
            targetPosition = target.Position() + target.Forward() * distanceOffset;
            // Starting at the vehicle, with both remembered positions set anew, spares the top
            // view a long glide from wherever the last view stood.
            Self().SetPosition(target.Position());
            lastFollowerPosition = target.Position();
            lastTargetPosition = targetPosition;
            break;
        }
        case CameraMode::FIXED:
        case CameraMode::CINEMATIC: break;
    }
}

// Steps on until a view is usable. From the chase view, with neither anchor present but the top
// view allowed, the count goes 1, 2, 3 and ends at TOP. Count 0 has no condition, so the search
// cannot run for ever.
void VKM_Camera::ChangeCamera() {
    for (;;) {
        cameraSwitchCount = (cameraSwitchCount + 1) % viewCycle;
        switch (cameraSwitchCount) {
            case 0: cameraMode = CameraMode::TPS; return;
            case 1:
                if (useHoodCameraMode && hoodCam) return void(cameraMode = CameraMode::FPS);
                break;
            case 2:
                if (useWheelCameraMode && wheelCam) return void(cameraMode = CameraMode::WHEEL);
                break;
            case 3:
                if (useTopCameraMode) return void(cameraMode = CameraMode::TOP);
                break;
            default: return;
        }
    }
}

void VKM_Camera::OnDrag(Vec2 delta) {
    orbitX += delta.x * orbitXSpeed * dragScale;
    orbitY -= delta.y * orbitYSpeed * dragScale;
    // Each drag restarts the wait before Orbit springs back.
    orbitResetTimer = 0;
}

void VKM_CameraConfig::Enabled() {
    if (automatic) {
        Object& vehicle = Self();
        const Quat rotation = vehicle.Rotation();
        // World bounds lie along the world's axes, so a vehicle standing at an angle would measure
        // too large. It is set straight for the measurement and turned back afterwards.
        vehicle.SetRotation({});
        Bounds all;
        for (const Ref<MeshRenderer>& renderer : vehicle.GetAllInChildren<MeshRenderer>())
            all.Include(renderer->WorldBounds());
        const Vec3 size = all.Size();
        // Half the longest side: a vehicle 4.8 m long gives 2.4, hence a distance of 6.6 m and a
        // height of 1.44 m. The height never falls below 1 m, however small the vehicle.
        const float extent = std::max({size.x, size.y, size.z}) / 2;
        distance = extent * 2.75f;
        height = std::max(1.f, extent * 0.6f);
        vehicle.SetRotation(rotation);
    }
    cam = Scenes::FindComponent<VKM_Camera>();
}

// To take effect this must follow SetTarget, which overwrites both values when the vehicle carries
// a CarCameraConfig.
void VKM_CameraConfig::SetCameraSettings() {
    if (!cam) return;
    cam->TPSDistance = distance;
    cam->TPSHeight = height;
}

}  // namespace kestrun::game
