/*
 * Moves a person between its two roles through one switch that turns the agent's components one
 * way and the traffic mind the other. Activation comes either straight from `Enabled` or, for a
 * seated driver, through a chain: `ActivateDriverNPC` starts the exit clip, the clip's end calls
 * `OnCarExit`, and the fade that follows ends in `ActivateNPCBehavior`. Disabling the component
 * always takes the person back to the first role.
 */
#include "game/world/npc_activator.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"
#include "game/police/police_car.h"
#include "game/world/ai_fire_brain.h"
#include "game/world/ai_player_motor.h"
#include "game/world/npc_damage.h"
#include "kits/traffic/traffic_ai.h"
#include "kits/walker/health.h"

namespace kestrun::game {

void NpcActivator::Enabled() {
    hub = GameplayController::Instance;
    NPCAnimatorComponent = Self().GetInChildren<Animator>();
    if (activateOnStart) {
        if (NPCAnimatorComponent) NPCAnimatorComponent->SetLayerWeight(seatedLayer, 0);
        ActivateNPCBehavior();
    }
}

void NpcActivator::Disabled() {
    DeactivateNPCBehavior();
    onEventDeactivation.Raise();
    onDisableEvent.Raise();
}

void NpcActivator::ActivateNPCBehavior() {
    if (NPCAnimatorComponent) {
        NPCAnimatorComponent->SetLayerWeight(carExitLayer, 0);
        NPCAnimatorComponent->SetLayerWeight(seatedLayer, 0);
    }
    if (isPolice) Self().SetParent({}, Object::Keep::WorldPose);
    if (hub && hub->player) {
        if (const Ref<AIPlayerMotor> motor = Self().Get<AIPlayerMotor>()) motor->possibleTarget = hub->player;
    }
    EnabelBehaviorComponents(true);
    onEventsActivation.Raise();
}

// The template argument names the hurt-and-death component to switch, the one difference between
// the full and the partial switch. Parts that the object lacks are passed over, so one routine
// serves differently equipped people.
template <class Damage>
void NpcActivator::Switch(bool status) {
    Object& self = Self();
    // The agent first: the motor looks for it on the mesh as it starts.
    if (const Ref<NavAgent> agent = self.Get<NavAgent>()) agent->SetEnabled(status);
    if (const Ref<AIFireBrain> gun = self.Get<AIFireBrain>()) gun->SetEnabled(status);
    if (const Ref<AIPlayerMotor> motor = self.Get<AIPlayerMotor>()) motor->SetEnabled(status);
    if (const Ref<Damage> damage = self.Get<Damage>()) damage->SetEnabled(status);
    if (const Ref<traffic::TSTrafficAI> walker = self.Get<traffic::TSTrafficAI>()) walker->SetEnabled(!status);
    // Kinematic while it is an agent, so that physics forces don't push the body against the
    // navigation agent's movement.
    if (const Ref<Rigidbody> body = self.Get<Rigidbody>()) body->SetKinematic(status);
}

void NpcActivator::EnabelBehaviorComponents(bool status) { Switch<DamageComponent>(status); }

void NpcActivator::DelayedPartial(bool status) { Switch<CharacterDamage>(status); }

void NpcActivator::PartialDeactivation(bool status) {
    // The object may be destroyed within the half second, so the call holds a reference and tests
    // it before use.
    CallAfter(partialDelay, [self = Ref<NpcActivator>(*this), status] {
        if (self) self->DelayedPartial(status);
    });
}

// Readies the person for another use: the death pose is taken off, the resting pose put on and the
// health reset, so a later activation doesn't begin from a dead state.
void NpcActivator::DeactivateNPCBehavior() {
    if (NPCAnimatorComponent) {
        NPCAnimatorComponent->SetLayerWeight(disablingLayer, 1);
        NPCAnimatorComponent->SetLayerWeight(deathLayer, 0);
    }
    EnabelBehaviorComponents(false);
    if (const Ref<walker::Health> health = Self().Get<walker::Health>()) health->ResetMe();
}

void NpcActivator::ActivateDriverNPC() {
    if (!NPCAnimatorComponent) NPCAnimatorComponent = Self().GetInChildren<Animator>();
    Self().Show();
    if (NPCAnimatorComponent) {
        NPCAnimatorComponent->SetLayerWeight(seatedLayer, 0);
        NPCAnimatorComponent->SetLayerWeight(carExitLayer, 1);
        NPCAnimatorComponent->SetTrigger("ExitFromCar");
    }
    // The car is looked up before the parent is dropped; afterwards the search through the parents
    // could no longer reach it. The reference is kept for `OnCloseDoor`.
    vkcDriverSource = Self().GetInParents<ZPoliceCar>();
    Self().SetParent({}, Object::Keep::WorldPose);
    if (vkcDriverSource) vkcDriverSource->OpenDoor();
}

void NpcActivator::OnCloseDoor() {
    if (vkcDriverSource) vkcDriverSource->CloseDoor();
}

void NpcActivator::OnCarExit() {
    Log::Info("Exited From Car");
    Run(FadeExitPose());
}

Routine NpcActivator::FadeExitPose() {
    co_await NextFrame{};
    float weight = 1;
    while (true) {
        // The weight falls from 1 to 0 over the transition time: at 2 s, a 0.02 s frame takes off
        // 0.01. The last step may land just below 0, and `ActivateNPCBehavior` then sets the layer
        // to exactly 0.
        weight -= Time::Delta() / smoothlayerTransitionTime;
        if (NPCAnimatorComponent) NPCAnimatorComponent->SetLayerWeight(carExitLayer, weight);
        co_await NextFrame{};
        if (weight <= 0) break;
    }
    ActivateNPCBehavior();
}

void NpcActivator::OnDeactivationBehaviors() { onEventDeactivation.Raise(); }

}  // namespace kestrun::game
