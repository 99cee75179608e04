#include "kits/car/vehicle_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"

namespace kestrun::car {

void VehicleController::Created() { body = Self().Get<Rigidbody>(); }

float VehicleController::ForwardSpeed() const { return body ? Dot(body->Velocity(), Self().Forward()) : 0; }
float VehicleController::Speed() const { return body ? Length(body->Velocity()) : 0; }

bool VehicleController::HasDrivenBody() const { return body && !body->IsKinematic(); }

void WheeledController::StartEngine() {
    engineRunning = true;
    if (engineSound && !engineSound->IsPlaying()) engineSound->Play();
}

void WheeledController::KillEngine() {
    engineRunning = false;
    input = {};
    if (engineSound) engineSound->Stop();
}

}  // namespace kestrun::car
