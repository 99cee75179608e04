/// Police cars: an AI car that chases the player, and on finding the player on foot close by on a clear road stops,
/// lets its crew out and stands open for the player to take. The first kind also busts a player who drives slowly
/// beside it; the twin lets its driver work its door and pins its body for a moment when it stops.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace kestrun {
class Animator;
class Rigidbody;
namespace ui {
class Image;
}
}  // namespace kestrun

namespace kestrun::car {
class AICarController;
class CarController;
}  // namespace kestrun::car

namespace kestrun::game {

class GameplayController;
class VKC_CarControllerDriveSource;

/// What both kinds of police car share.
class PoliceCar : public Component {
public:
    static constexpr int chasingLayer = 16;
    static constexpr int inertLayer = 10;
    static constexpr float startDelay = 0.5f;       // s of game time from being switched on to the chase
    static constexpr float watchStep = 0.25f;       // s of game time between looks at the player
    static constexpr float controllerOffDelay = 2;  // s after a stop before the engine's controller goes off
    static constexpr float crewDelay = 1;           // s after a stop before the driver gets out
    static constexpr float inertDelay = 2;          // s after the driver's moment before it turns inert
    static constexpr float doorDelay = 0.75f;       // s from `OpenDoor` to the door's swing
    static constexpr float doorOpenTime = 2;        // s
    static constexpr float doorCloseTime = 0.5f;    // s
    static constexpr float doorAngle = 60;          // degrees about the door's own vertical axis

    Ref<VKC_CarControllerDriveSource> vKCDriveSource;
    Ref<car::AICarController> vKC_AICarController;
    Ref<car::CarController> vKC_CarController;
    /// Lights and sirens, shown while it chases.
    Ref<Object> policeObjects;
    /// Trigger "PoliceOpen".
    Ref<Animator> anim;
    Ref<Object> doorObject;
    int stoppingDistance = 20;         // m to a player on foot below which it stops
    int stoppingDistanceMinimam = 20;  // m, drawn from [min, max) each time it is switched on
    int stoppingDistanceMaximam = 30;  // m
    Event<> onDoorOpen, onDoorClose, onCarStopped;
    std::vector<AudioClip> radiochatterSounds;
    bool isActivated = false;
    Ref<Rigidbody> rigid;
    /// The body of the player's car or bike.
    Ref<Rigidbody> playerRigidbody;
    bool isNear = true;
    bool isPathStraight = true;

    void OnPoliceActivated();
    void OnPoliceDeActivated();
    void OpenDoor();
    virtual void CloseDoor();
    void DestroyCar() { Self().Destroy(); }
    void GetOutFromCar();
    void ChangeLayer();
    void DisableCarController();

protected:
    void Enabled() override;
    void Disabled() override;

    /// Whether the path to the player is straight enough to stop on.
    virtual void TestPath();
    /// What a kind adds to the stop.
    virtual void Stopped() {}
    /// The body of the vehicle that the player is in now, if a car or a bike.
    static Ref<Rigidbody> PlayerVehicleBody(const GameplayController& hub);

private:
    Routine PlayerWatch();
    void SwingDoor();

    TweenHandle doorSwing;
};

class MPoliceCar final : public PoliceCar {
public:
    static constexpr float bustingReach = 20;  // m between the car and the player within which it busts
    static constexpr float bustingSpeed = 30;  // m/s of the player's vehicle below which it busts

    void CloseDoor() override;

protected:
    void Disabled() override;

private:
    void Tick() override;
    /// Whether it holds the player busted; the hub's flag stays up while any car does, whichever of them a frame
    /// updates last.
    void Hold(bool holds);

    bool bustsPlayer = false;  ///< it holds the player busted
    static inline Static<int> holdingCars;
};

class ZPoliceCar final : public PoliceCar {
public:
    /// Off the wanted level's lists, and no more a mission's car.
    void RemoveFromPoliceController();

protected:
    void TestPath() override;
    void Stopped() override;
};

/// Frees a body's constraints a while after they were set.
class EnableConstraints : public Component {
public:
    void SettingConstraints(float myTime) { CallAfter(myTime, &EnableConstraints::load); }
    void load();
};

/// The busted bar: it fills while the hub is busting the player and drains otherwise, hiding itself when empty.
class BustedPopup : public Component {
public:
    static inline Static<Ref<BustedPopup>> Instace;

    float bustedSpeed = 0.2f;  ///< of the bar per second
    Ref<ui::Image> bustedBar;

protected:
    void Created() override { Instace = Ref(*this); }

private:
    void Tick() override;
};

}  // namespace kestrun::game
