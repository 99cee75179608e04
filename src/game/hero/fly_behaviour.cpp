/*
 * Toggles flight as one behaviour of the behaviour manager, and turns the stick into a push and a
 * rotation of the body. A button press goes through UpdateFly, which changes gravity,
 * registration, trails and wind together. The physics step then runs LocalFixedUpdate, whose
 * FlyManagement takes its direction from Rotating and applies the force. Rotating also keeps the
 * speed lines, wind pitch and capsule in step with the stick.
 */
#include "game/hero/fly_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"

namespace kestrun::game {
namespace {

constexpr float pushScale = 100;   // of `flySpeed`, as the push is an acceleration
constexpr float leanInput = 0.2f;  // of the stick past which the capsule lies along the flight
constexpr float idleWindPitch = 0.2f;

}  // namespace

void FlyBehaviour::Created() {
    GenericBehaviour::Created();
    col = Self().Get<CapsuleCollider>();
}

void FlyBehaviour::FlyingHeroMethod() {
    IsFlyingHero = true;
    UpdateFly();
}

void FlyBehaviour::UpdateFly() {
    if (!behaviourManager) return;
    flyer::BehaviourManager& manager = *behaviourManager;
    const bool lockFree = manager.GetTempLockStatus() == flyer::BehaviourManager::noBehaviour;
    // A toggle is refused while another behaviour overrides or holds the temporary lock, so
    // gravity and registration do not change underneath it.
    if (IsFlyingHero && !manager.IsOverriding() && lockFree) {
        fly = !fly;
        manager.GetRigidBody().SetUseGravity(!fly);
        Log::Info("check mode: {}", fly ? "True" : "False");
        if (fly) {
            Log::Info("Fly mode");
            manager.RegisterBehaviour(BehaviourCode());
            Show(LeftEffect, true);
            Show(rightEffect, true);
            if (WindSound && !WindSound->IsPlaying()) WindSound->Play();
        } else {
            Log::Info("not Fly mode");
            if (col) col->SetDirection(CapsuleCollider::Axis::Y);
            if (manager.camScript) manager.camScript->ResetTargetOffsets();
            manager.UnregisterBehaviour(BehaviourCode());
            Show(LeftEffect, false);
            Show(rightEffect, false);
            Show(linesCameraEffect, false);
            if (WindSound && WindSound->IsPlaying()) WindSound->Stop();
        }
    }
    // Flight counts only while this behaviour is the manager's current one. The animator gets the
    // result even when the toggle above was refused.
    fly = fly && manager.IsCurrentBehaviour(BehaviourCode());
    if (const Ref<Animator> animator = Self().GetInChildren<Animator>()) animator->SetBool(flyBool, fly);
}

void FlyBehaviour::ResetFlyingPlayer(const Object& point) {
    Self().SetPosition(point.Position() + Vec3{0, resetHeight, 0});
}

void FlyBehaviour::LocalFixedUpdate() {
    if (behaviourManager->camScript) behaviourManager->camScript->SetMaxVerticalAngle(flyMaxVerticalAngle);
    FlyManagement(behaviourManager->GetH(), behaviourManager->GetV());
}

// Rotating may have laid the capsule along the flight, so it is stood up again for the behaviour
// that takes over.
void FlyBehaviour::OnOverride() {
    if (col) col->SetDirection(CapsuleCollider::Axis::Y);
}

void FlyBehaviour::FlyManagement(float h, float v) {
    const Vec3 direction = Rotating(h, v);
    const float factor = behaviourManager->IsSprinting() ? sprintFactor : 1;
    // With the defaults a full forward stick gives 1 * 4 * 100 = 400 m/s², or 800 while sprinting.
    // Acceleration mode leaves the body's mass out of it.
    behaviourManager->GetRigidBody().AddForce(direction * flySpeed * pushScale * factor, ForceMode::Acceleration);
}

Vec3 FlyBehaviour::Rotating(float h, float v) {
    flyer::BehaviourManager& manager = *behaviourManager;
    Vec3 forward = manager.camScript ? manager.camScript->Self().Forward() : Self().Forward();
    // A vector this short has no usable direction, and normalizing it would divide by almost zero.
    forward = Length(forward) < 1e-5f ? Vec3{} : Normalized(forward);
    // A level quarter turn of forward: (0, 0, 1) gives (1, 0, 0). It shortens as the camera tilts,
    // so at 60 degrees up the sideways push is half as strong.
    const Vec3 right{forward.z, 0, -forward.x};
    const Vec3 direction = forward * v + right * h;
    Rigidbody& body = manager.GetRigidBody();
    if (manager.IsMoving() && Length(direction) > 0) {
        body.MoveRotation(Slerp(body.Rotation(), LookRotation(direction), manager.turnSmoothing));
        Show(linesCameraEffect, true);
        temp = std::max(std::abs(manager.GetV()), std::abs(manager.GetH()));
        // The stick's larger axis sets the pitch, with the idle pitch as its floor: 0.7 gives 0.7,
        // but 0.1 still gives 0.2.
        SetWindPitch(std::max(temp, idleWindPitch));
    } else if (!manager.IsMoving()) {
        Show(linesCameraEffect, false);
        SetWindPitch(idleWindPitch);
    }
    if (col) {
        // Either axis alone is enough, and the comparison is strict: 0.3 lays the capsule down,
        // exactly 0.2 leaves it upright.
        const bool lean = std::abs(h) > leanInput || std::abs(v) > leanInput;
        col->SetDirection(lean ? CapsuleCollider::Axis::Z : CapsuleCollider::Axis::Y);
    }
    return direction;
}

void FlyBehaviour::SetWindPitch(float pitch) {
    if (WindSound) WindSound->pitch = pitch;
}

Ref<Object> FlyOrbitCamera::DefaultTarget() {
    const Ref<GameplayController> hub = GameplayController::Instance;
    return hub ? hub->FlyPlayer : Ref<Object>();
}

}  // namespace kestrun::game
