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

/// What a car or bike does to a person it runs into: the hurt, and the speed it keeps. A person's walk moves its body
/// as if nothing could shove it, so the step stops the vehicle against it as against a wall; but a person weighs
/// little beside a vehicle, which goes on with all but the person's share of its speed.
struct RunDown {
    static constexpr float damage = 100;     // points
    static constexpr float personMass = 80;  // kg
};

/// Next to a `car::CarController`; only while the controller runs.
class CarImpacts : public Component {
public:
    static constexpr float hurtSpeed = 2;   // m/s above which the car hurts whom it hits
    static constexpr float waterCheck = 4;  // s between looks at a car in water
    static constexpr int policeLayer = 26;

    bool carInWater = false;

    void DisableThisObject();

protected:
    void Created() override;
    void Collided(const Contact& contact) override;
    void TriggerEntered(const Contact& contact) override;
    void TriggerExited(const Contact& contact) override;

private:
    Ref<car::CarController> controller;
};

/// Next to a `bike::BikeControl`. Unlike a car, a bike hurts whom it runs into at any speed.
class BikeImpacts : public Component {
public:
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
