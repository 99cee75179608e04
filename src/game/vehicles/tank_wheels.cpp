/*
 * Animates a tank's visuals from the camera and one drive wheel, and a seated driver's door.
 * TankWheels adds up the wheel's spin each frame and turns it into road wheel rotation and track
 * scroll. CarDriver fires the car's door trigger on being enabled and again after a delay.
 */
#include "game/vehicles/tank_wheels.h"

#include "engine/animation/animator.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::game {

void TankWheels::Created() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) cam = hub->Camera_Car;
    if (wheelCollider) collider = wheelCollider->Get<WheelCollider>();
}

void TankWheels::LateTick() {
    const float seconds = Time::Delta();
    // Takes the camera's yaw alone, so the gun stays level when the camera tilts. It comes before
    // the collider check and works without a drive wheel.
    if (gun && cam) gun->SetRotation(Euler(0, cam->Self().Yaw(), 0));
    if (!collider || !wheelCollider) return;
    // From degrees a second: 360 is one turn a second, or 60 a minute.
    const float revolutionsPerMinute = collider->SpinSpeed() / 6;
    const Quat base = wheelCollider->Rotation();
    for (const Ref<Object>& wheel : tankWheels) {
        wheelRotation += revolutionsPerMinute * spinShare * seconds;
        if (wheel) wheel->SetRotation(base * Euler(wheelRotation, 0, base.z));
    }
    spinAngle += collider->SpinSpeed() * seconds;
    // Whichever tracks there are scroll; the tank is authored with two.
    for (size_t i = 0; i < std::min<size_t>(2, track.size()); ++i) {
        if (!track[i]) continue;
        for (const auto& material : track[i]->materials) {
            // At a multiplier of 1, 500 degrees of spin shift the texture by half its length.
            if (material) material->textureOffset = {spinAngle / trackScale * trackScrollSpeedMultiplier, 0};
        }
    }
}

void CarDriver::Created() { anim = Self().GetInChildren<Animator>(); }

void CarDriver::Enabled() {
    if (ZAudioManager::Instance) ZAudioManager::Instance->OpenCarDoorClip();
    const Ref<Object> parent = Self().Parent();
    // The search starts at the parent, so that it does not pick up an animator on the driver's own
    // body.
    carAnim = parent ? parent->GetInParents<Animator>() : Ref<Animator>();
    if (carAnim) carAnim->SetTrigger("OpenCloseDoor");
    CallAfter(closeDelay, &CarDriver::CloseDoor);
}

void CarDriver::CloseDoor() {
    if (ZAudioManager::Instance) ZAudioManager::Instance->CloseCarDoorClip();
    if (carAnim) carAnim->SetTrigger("OpenCloseDoor");
}

void CarDriver::Disabled() {
    if (anim) anim->SetTrigger("CarExit");
}

}  // namespace kestrun::game
