/// What the game adds to the vehicle kits: a car or bike that hits people hurts them, street props break under it, a
/// car that rolls into water is taken away once the hero is in the water too, and a bike seats the hero's rider body.
#pragma once

#include "engine/scene/component.h"

namespace kestrun {
class Animator;
}
namespace kestrun::bike {
class BikeControl;
}
namespace kestrun::car {
class CarController;
}

namespace kestrun::game {

class MyBiker;

/// Next to a `car::CarController`; only while the controller runs.
class CarImpacts : public Component {
public:
    static constexpr float hurtSpeed = 2;    // m/s above which the car hurts whom it hits
    static constexpr float hitDamage = 100;  // points
    static constexpr float waterCheck = 4;   // s between looks at a car in water
    static constexpr int policeLayer = 26;
    static constexpr float personMass = 80;  // kg of whom the car runs down

    bool carInWater = false;

    void DisableThisObject();

protected:
    void Created() override;
    void Collided(const Contact& contact) override;
    void TriggerEntered(const Contact& contact) override;
    void TriggerExited(const Contact& contact) override;

private:
    /// A person's walk moves its body as if nothing could shove it, and the step stopped the car against it; a person
    /// weighs little beside a car, which goes on with what it keeps of its speed once it has knocked the person down.
    void KeepWay(const Contact& contact);

    Ref<car::CarController> controller;
};

/// Next to a `bike::BikeControl`.
class BikeImpacts : public Component {
public:
    static constexpr float hitDamage = 100;  // points
    static constexpr const char* riderSuffix = "Driver1";

protected:
    void Created() override;
    void Enabled() override;
    void Collided(const Contact& contact) override;

private:
    /// The rider's hands go to the grips while the bike's controller is on; once it is off, the bike stands where it
    /// stopped, put to sleep and kinematic, so that nobody walking by shoves it or knocks it over.
    void Switched(bool on);
    /// The rider's limbs go to the bike's grips and pegs, and it leans as the bike does.
    void Seat(MyBiker& biker, const Ref<Animator>& animator);

    Ref<bike::BikeControl> bike;
};

}  // namespace kestrun::game
