/// Switches a city person between a walker (moved by the traffic kit, or seated in a police car) and an armed agent
/// (its motor, gun, hurt-and-death reactions and navigation agent on, the traffic kit's mind off, its body
/// kinematic, the player its target). Animator layers carry the seated and car-exit poses, blended out on activation.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kestrun {
class Animator;
}

namespace kestrun::game {

class GameplayController;
class ZPoliceCar;

class NpcActivator : public Component {
public:
    static constexpr int deathLayer = 1;
    static constexpr int carExitLayer = 2;
    static constexpr int seatedLayer = 3;

    bool activateOnStart = true;
    Event<> onEventsActivation;
    Event<> onEventDeactivation;
    Event<> onDisableEvent;
    Ref<Animator> NPCAnimatorComponent;
    float smoothlayerTransitionTime = 2;  // s of the car-exit pose's fade
    /// The layer given full weight when it goes back to walking or sitting.
    int disablingLayer = seatedLayer;
    /// Leaves its parent when it becomes an agent.
    bool isPolice = false;
    /// The police car that it got out of, whose door it works; none for a driver of any other car.
    Ref<ZPoliceCar> vkcDriverSource;

    void ActivateNPCBehavior();
    /// A seated driver gets out; it becomes an agent once the exit pose has faded.
    void ActivateDriverNPC();
    void DeactivateNPCBehavior();
    void EnabelBehaviorComponents(bool status);
    /// The switch with the twin hurt-and-death component, half a second later.
    void PartialDeactivation(bool status);
    void DelayedPartial(bool status);
    /// The end of the car-exit clip.
    void OnCarExit();
    /// The moment of the car-exit clip when the door it opened shuts behind it.
    void OnCloseDoor();
    void OnDeactivationBehaviors();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    static constexpr float partialDelay = 0.5f;  // s

    template <class Damage>
    void Switch(bool status);
    Routine FadeExitPose();

    Ref<GameplayController> hub;
};

}  // namespace kestrun::game
