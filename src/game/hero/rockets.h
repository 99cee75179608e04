/// Rocket fire from the hub's fire point: `FireRocket` for the helicopter, the jetpack, armed cars and the monster
/// body, aimed at what lies under the cross-hair or at a target that its aim assist found; `FireTankRocket` for the
/// tank's cannon, which the assist turns towards people and cars near its line.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun {
class AudioSource;
class Camera;
namespace ui {
class RectTransform;
}
}  // namespace kestrun

namespace kestrun::game {

class FireRocket : public Component {
public:
    static constexpr float crossHairRange = 500;  // m

    /// Aims through the hub's drone camera; otherwise through its car camera. A monster body aims through the
    /// camera that the player sees through at the time.
    bool isDroneFire = true;
    bool isMonsterArmed = false;
    /// The hub's when none is set.
    Ref<ui::RectTransform> crossHair;
    LayerMask ignoreMaskForCrossHair = everyLayer;
    Ref<Object> orgionalFireRotation;
    float aimAssistSize = 2;  // m, the radius of the search
    float range = 100;        // m
    LayerMask ignoreMask = everyLayer;
    float hitTreshold = 1;  ///< m above a found target that the rocket aims at; the hub's once enabled
    Ref<AudioSource> shootingAudioSource;

    // From the hub.
    Ref<Camera> cam;
    Ref<Object> fireRotation;
    Ref<ui::RectTransform> enemyIdicator;
    Ref<Object> firePoint;

    bool isAimAssistFire = false;
    Vec3 direction;  ///< of the latest shot
    Ref<Object> tempRocket;

    void Fire();

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void Tick() override;
    /// The camera to aim through now.
    Ref<Camera> AimCamera() const;
};

class FireTankRocket : public Component {
public:
    static constexpr float targetLift = 4;  // m above a found target that the cannon turns to

    float aimAssistSize = 2;  // m, the radius of the search
    float range = 100;        // m
    LayerMask ignoreMask = everyLayer;
    Ref<AudioSource> shootingAudioSource;

    // From the hub. The mark is placed through the car camera, which the tank is driven with.
    Ref<Camera> cam;
    Ref<Object> fireRotation;
    Ref<ui::RectTransform> enemyIdicator;
    Ref<Object> orgionalFireRotation;
    Ref<Object> firePoint;

    void Fire();

protected:
    void Created() override;
    void Enabled() override;

private:
    void Tick() override;
};

/// Takes a rocket from its pool, or makes one, at that pose; the shooter is who it spares. Empty without a rocket.
Ref<Object> LaunchRocket(bool monster, const Pose& pose, Object& shooter);

}  // namespace kestrun::game
