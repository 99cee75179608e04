/// Water: the volumes that the hero swims in, the game's hooks on the kit's swim, the underwater view, and the dialog
/// that offers to put the hero back at the spawn point after a fall into water.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "kits/walker/swim.h"

namespace kestrun {
class AudioSource;
class BoxCollider;
}  // namespace kestrun

namespace kestrun::drone {
class TeleportEffect;
}

namespace kestrun::game {

/// On each water volume: it takes the hero's control away while it swims, and removes police that reach it.
class waterTrigger : public Component {
public:
    static constexpr float splashTime = 1.5f;  // s of the hub's splashes as a swim begins

    /// A swim's start has been handled and its stop not yet.
    bool IsCalled = false;

    void OnStartSwimAbility();
    void OnStopSwimAbility();

protected:
    void TriggerEntered(const Contact& contact) override;
};

/// The camera's underwater look: a dome and a sound while the camera is inside the water volume.
class UnderwaterEffect : public Component {
public:
    /// One of the volume's boxes; the camera is under water inside any box on its object.
    Ref<BoxCollider> waterCollider;
    Ref<Object> underWaterDoom;
    Ref<AudioSource> sound;
    /// Bound to the volumes' `waterTrigger` operations.
    Event<> OnStartSwimAbility;
    Event<> OnStopSwimAbility;
    bool isInWater = true, isOutWater = true;

protected:
    void Disabled() override;

private:
    void Tick() override;
    void SwitchEffect(bool on);
};

/// The kit's swim with the game's hooks: the underwater effect and the surface's wake.
class Swim : public walker::Swim {
public:
    Ref<Object> swimSurfaceParticle;
    Ref<UnderwaterEffect> m_UnderWaterEffects;

protected:
    void Started() override;
    void Stopped(bool forced) override;
    void ExitedWater() override;
};

/// The dialog after a fall into water.
class RespawnPlayerWater : public Component {
public:
    static constexpr float hideDelay = 0.1f;  // s after the answer

    /// Played whole on the walking view as the hero is put back.
    Ref<drone::TeleportEffect> effect;
    Ref<Object> InfoIcon;

    void Yes_Respawn();
    void Off_Screen();
};

}  // namespace kestrun::game
