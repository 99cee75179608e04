/// A follow camera for a vehicle, bound by content alone: it chases its target from behind and above, or looks from
/// the hood, a wheel or high above, can be orbited by dragging, keeps out of walls and widens its view with speed.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun {
class Camera;
class Rigidbody;
}  // namespace kestrun

namespace kestrun::game {

/// On the followed vehicle.
class VKCData : public Component {
public:
    float speed = 0;    ///< what the view widens by; content sets it
    int direction = 1;  ///< any other value looks from the front
};

class VKM_Camera : public Component {
public:
    enum class CameraMode { TPS = 0, FPS = 1, WHEEL = 2, FIXED = 3, CINEMATIC = 4, TOP = 5 };

    static inline Static<Event<Ref<Object>>> OnCameraSpawned;

    bool isRendering = true;
    Ref<VKCData> playerCar;
    Ref<Rigidbody> playerRigid;
    float playerSpeed = 0;
    Vec3 playerVelocity;
    Ref<Camera> thisCam;
    Ref<Object> pivot;
    CameraMode cameraMode = CameraMode::TPS;
    CameraMode lastCameraMode = CameraMode::TPS;
    bool useTopCameraMode = false;
    bool useHoodCameraMode = true;
    bool useOrbitInTPSCameraMode = false;
    bool useOrbitInHoodCameraMode = false;
    bool useWheelCameraMode = true;
    bool useOrthoForTopCamera = false;
    bool useOcclusion = true;
    LayerMask occlusionLayerMask = everyLayer;
    /// Layers whose triggers occlude as well, such as leaves that stop nothing but the view.
    LayerMask screenLayers = 0;
    bool useAutoChangeCamera = false;
    float autoChangeCameraTimer = 0;  // s
    Vec3 topCameraAngle{45, 45, 0};   // degrees
    float distanceOffset = 0;         // m
    float maximumZDistanceOffset = 10;
    float topCameraDistance = 100;  // m
    Vec3 targetPosition, lastFollowerPosition, lastTargetPosition;
    int direction = 1, lastDirection = 1;
    float TPSDistance = 6;  // m
    float TPSHeight = 2;    // m
    float TPSRotationDamping = 5;
    float TPSTiltMaximum = 15;  // degrees
    float TPSTiltMultiplier = 2;
    float TPSTiltAngle = 0;
    float TPSYawAngle = 0;    // degrees
    float TPSPitchAngle = 7;  // degrees
    float targetFieldOfView = 60;
    float TPSMinimumFOV = 50, TPSMaximumFOV = 70;
    float hoodCameraFOV = 60, wheelCameraFOV = 60;
    float minimumOrtSize = 10, maximumOrtSize = 20;
    int cameraSwitchCount = 0;
    /// Mount points among the target's children, named "HoodCamera" and "WheelCamera".
    Ref<Object> hoodCam, wheelCam;
    Quat orbitRotation;
    float orbitX = 0, orbitY = 0;
    float minOrbitY = -20, maxOrbitY = 80;
    float orbitXSpeed = 7.5f, orbitYSpeed = 5;
    float orbitResetTimer = 0;
    Quat currentRotation, wantedRotation;
    /// The driven vehicle's layer, which the wheel view's occlusion test looks past.
    int playerLayer = 11;

    void SetTarget(Object& vehicle);
    void RemoveTarget();
    void GetTarget();
    void ResetCamera();
    void ChangeCamera();
    void ChangeCamera(int mode) { cameraMode = static_cast<CameraMode>(mode); }
    void ToggleCamera(bool state) { isRendering = state; }
    void OnDrag(Vec2 delta);

protected:
    void Created() override;
    void Enabled() override;

private:
    void Tick() override;
    void LateTick() override;

    void Chase();
    void Orbit();
    void Hood();
    void Wheel();
    void Top();
    bool Occluded(LayerMask layers, Vec3& hit) const;
    Vec3 SmoothApproach(Vec3 past, Vec3 pastTarget, Vec3 target, float rate) const;
    void Mount(const Ref<Object>& under, float fieldOfView);
    Object& CameraObject() const;
};

/// On a vehicle: sizes the follow camera's distance and height from the vehicle's drawn bounds.
class VKM_CameraConfig : public Component {
public:
    bool automatic = true;
    float distance = 10;  // m
    float height = 5;     // m
    Ref<VKM_Camera> cam;

    void SetCameraSettings();

protected:
    void Enabled() override;
};

}  // namespace kestrun::game
