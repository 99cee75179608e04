/// Contact pieces of story missions: a vehicle that starts what waits at its finish line, a trigger that reacts to
/// one tag and to the player coming near, and a keeper that lets a driven car outlive the mission that brought it.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kestrun::game {

/// On a vehicle: reaching a collider tagged "Finish" raises the start events of the trigger there, once.
class VehicleTrigger final : public Component {
public:
    static constexpr const char* finishTag = "Finish";

    Event<> OnTriggerEvent;

    void TriggerEntered(const Contact& contact) override;
    /// Lets the vehicle's body fall and be pushed after `d` s of real time.
    void DisableKinamatic(float d);

private:
    Routine Release(float d);
};

class VehicleTriggerCustom final : public Component {
public:
    static constexpr float nearDistance = 10;  // m from the hero at which `HitMsgEvent` comes

    /// On a touch by something tagged `TagName`, or by the vehicle that such a thing drives.
    Event<> OnCollisionEnter_Event;
    /// The first time the hero comes near, once in the component's life.
    Event<> HitMsgEvent;
    std::string TagName = "Player";
    float Distance = 0;  // m to the hero when last measured
    bool isHitMsg = false;

    void TriggerEntered(const Contact& contact) override { Touched(contact); }
    void Collided(const Contact& contact) override { Touched(contact); }

private:
    void Tick() override;
    void Touched(const Contact& contact);
};

/// When the mission goes while the hero drives `car` (then on the layer `LayerNo`), the car stays in the city.
class RemoveMeFromMission final : public Component {
public:
    int LayerNo = 11;
    Ref<Object> car;

protected:
    void Disabled() override;
};

}  // namespace kestrun::game
