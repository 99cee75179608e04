/*
 * Turns contacts, nearness and a mission's end into events or changes to a vehicle. Touches are
 * filtered by tag before anything is raised, and the near message is latched by a flag.
 */
#include "game/missions/vehicle_triggers.h"

#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/mission_controller.h"

namespace kestrun::game {

void VehicleTrigger::TriggerEntered(const Contact& contact) {
    if (!contact.other || !contact.other->HasTag(finishTag) || !contact.collider) return;
    // Switched off before the events go out, so this collider cannot set them off again.
    contact.collider->SetEnabled(false);
    if (const Ref<PlayerTrigger> start = contact.other->Get<PlayerTrigger>()) start->PlayEvents.Raise();
    OnTriggerEvent.Raise();
}

void VehicleTrigger::DisableKinamatic(float d) { Run(Release(d)); }

Routine VehicleTrigger::Release(float d) {
    co_await RealSeconds{d};
    if (const Ref<Rigidbody> body = Self().Get<Rigidbody>()) body->SetKinematic(false);
}

void VehicleTriggerCustom::Touched(const Contact& contact) {
    const bool tagged =
        (contact.other && contact.other->HasTag(TagName)) || (contact.body && contact.body->Self().HasTag(TagName));
    if (tagged) OnCollisionEnter_Event.Raise();
}

void VehicleTriggerCustom::Tick() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->player) return;
    Distance = kestrun::Distance(Self().Position(), hub->player->Position());
    // The distance is still measured after the message has gone out.
    if (isHitMsg || Distance >= nearDistance) return;
    isHitMsg = true;
    HitMsgEvent.Raise();
}

void RemoveMeFromMission::Disabled() {
    // Another layer means the car is not being driven, and it goes with the mission.
    if (!car || Self().IsSceneUnloading() || car->Layer() != LayerNo) return;
    car->SetParent(Ref<Object>());
    car->Show();
}

}  // namespace kestrun::game
