/*
 * Freezes the vehicle at the start; each switch-off outside scene unloading schedules a return
 * that detaches it and puts it back at the stand.
 */
#include "game/vehicles/stand_return.h"

#include "engine/physics/rigidbody.h"

namespace kestrun::game {

void StandReturn::Started() { Wait(); }

void StandReturn::Disabled() {
    if (!Self().IsSceneUnloading()) CallAfter(returnDelay, &StandReturn::Return);
}

void StandReturn::Return() {
    // Taken up again meanwhile, it stays where it is.
    if (Self().IsActive() || !stand) return;
    Self().SetParent({}, Object::Keep::WorldPose);
    Self().SetPose(stand->WorldPose());
    // Frozen before it is shown, so leftover speed cannot carry it off.
    Wait();
    Self().Show();
}

void StandReturn::Wait() {
    if (const Ref<Rigidbody> body = Self().Get<Rigidbody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->SetKinematic(true);
    }
}

}  // namespace kestrun::game
