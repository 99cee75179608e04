/// What the kits' vehicle controllers share: the body they drive, whether the player's controls or an AI's inputs
/// drive it, and, for those on wheels, the engine, the inputs, the nitro bottle, and the sounds of the engine and
/// tyres.
#pragma once

#include "engine/scene/component.h"
#include "kits/car/drive_input.h"

namespace kestrun {
class AudioSource;
class Rigidbody;
class WheelCollider;
}  // namespace kestrun

namespace kestrun::car {

/// The rigid body on its own object, found as it is made.
class VehicleController : public Component {
public:
    /// Reads the player's controls each step; otherwise whoever drives it sets its inputs.
    bool readsControls = false;

    /// Along its heading, m/s; negative backwards.
    float ForwardSpeed() const;
    float Speed() const;
    const Ref<Rigidbody>& Body() const { return body; }

protected:
    void Created() override;
    /// A body that the physics moves: a kinematic one is placed by someone else and not driven.
    bool HasDrivenBody() const;

    Ref<Rigidbody> body;
};

/// A car or a bike: an engine that runs or not, driven through `input`.
class WheeledController : public VehicleController {
public:
    bool useNitro = true;
    Nitro nitro;
    Ref<AudioSource> engineSound;  ///< looping; its pitch follows the speed
    float idlePitch = 0.75f;       ///< of the engine sound at rest
    float topPitch = 2;            ///< of the engine sound at full speed
    /// Looping; heard while a tyre slides sideways over the ground.
    Ref<AudioSource> skidSound;
    /// m/s of sideways slide at which a tyre is heard: one that slides, not one that grips through a bend.
    float skidSlip = 1.5f;

    /// Set each step for one that does not read the controls.
    DriveInput input;

    void StartEngine();
    /// Also lets go of the inputs, so that it rolls to a stop.
    void KillEngine();

protected:
    /// How fast the wheel's tyre slides sideways over the ground, m/s; none in the air.
    static float SideSlide(const WheelCollider* wheel);
    /// Each physics step, with the fastest slide of its wheels: the skid sound plays while it passes `skidSlip`.
    void SoundSkid(float slide);
    /// Also when it stops being driven, so that no skid goes on from a body left alone.
    void StopSkid();

    bool engineRunning = false;
};

}  // namespace kestrun::car
