/*
 * Gives vehicle controllers their speed readings, and the wheeled ones their engine state and
 * sounds. The body is looked up once at creation, and the readings give 0 without one. A subclass
 * measures its wheels with `SideSlide` and hands the largest result to `SoundSkid`.
 */
#include "kits/car/vehicle_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace kestrun::car {

void VehicleController::Created() { body = Self().Get<Rigidbody>(); }

float VehicleController::ForwardSpeed() const { return body ? Dot(body->Velocity(), Self().Forward()) : 0; }
float VehicleController::Speed() const { return body ? Length(body->Velocity()) : 0; }

bool VehicleController::HasDrivenBody() const { return body && !body->IsKinematic(); }

void WheeledController::StartEngine() {
    engineRunning = true;
    // A second call leaves a playing sound alone rather than restarting it.
    if (engineSound && !engineSound->IsPlaying()) engineSound->Play();
}

void WheeledController::KillEngine() {
    engineRunning = false;
    input = {};
    if (engineSound) engineSound->Stop();
}

float WheeledController::SideSlide(const WheelCollider* wheel) {
    if (!wheel || !wheel->IsRunning()) return 0;
    const WheelHit& hit = wheel->Hit();
    // The slip is signed by side, so its size is what counts.
    return hit.grounded ? std::abs(hit.sidewaysSlip) : 0;
}

void WheeledController::SoundSkid(float slide) {
    if (!skidSound) return;
    const bool skids = slide > skidSlip;
    // Called every step, so it starts the loop only when silent; playing it again each step would
    // restart it.
    if (skids && !skidSound->IsPlaying()) {
        skidSound->Play();
    } else if (!skids) {
        skidSound->Stop();
    }
}

void WheeledController::StopSkid() {
    if (skidSound) skidSound->Stop();
}

}  // namespace kestrun::car
