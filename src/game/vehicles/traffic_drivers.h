/// The people and details of traffic: the driver who gets out of a taken car and the rider who gets off a taken
/// bike, each walking off and back to its pool, random body colours,
/// and the volume in front of a traffic vehicle that stops it for the hero.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrun {
class Animator;
class Collider;
class MeshRenderer;
class NavAgent;
class Rigidbody;
}  // namespace kestrun

namespace kestrun::traffic {
class TSTrafficAI;
}

namespace kestrun::game {

/// Switched on by the car's drive source when the hero takes the car.
class ZTrafficDriver : public Component {
public:
    static constexpr float screamDelay = 1;  // s after getting out
    static constexpr float walkDelay = 2;    // s more before it walks
    static constexpr float walkAside = 50;   // m to its left that it heads for
    static constexpr float walkSpeed = 1;    // m/s
    static constexpr float poolDelay = 10;   // s of walking before it goes back to its pool

    Ref<NavAgent> agent;
    Vec3 dest;
    Ref<Rigidbody> rigid;
    std::vector<Ref<Collider>> colliders;
    bool isMaleGender = true;

    void DisableMe();
    /// Run down by a vehicle: falls where it stands and goes back to its pool when its walk would have ended.
    void KnockDown();

protected:
    void Enabled() override;

private:
    Routine ActivateMe();
};

/// Switched on by the bike's drive source when the hero takes the bike.
class ZBikeTrafficDriver : public Component {
public:
    static constexpr float walkAside = 350;  // m to its left that it heads for
    static constexpr float walkSpeed = 5;    // m/s
    static constexpr float poolDelay = 10;   // s of walking before it goes back to its pool

    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Vec3 dest;
    Ref<Rigidbody> rigid;

    void DisableMe();
    /// As the car driver's.
    void KnockDown();

protected:
    void Created() override;
    void Enabled() override;

private:
    Routine ActivateMe();
};

/// A random body colour for each car as it is made.
class ZCarColor : public Component {
public:
    std::vector<Ref<MeshRenderer>> carRenderer;

protected:
    void Created() override;
};

/// A random colour for each bike as it is made, on one material of each renderer.
class ZBikeColor : public Component {
public:
    std::vector<Ref<MeshRenderer>> bikeRenderer;
    /// The material slot coloured on each of `bikeRenderer`, in the same order.
    std::vector<int> index;

protected:
    void Created() override;
};

/// A trigger in front of a traffic vehicle: the hero, on foot or driving, stops it while inside.
class TrafficPauseOnPlayer : public Component {
public:
    Ref<traffic::TSTrafficAI> AiVehicle;
    bool isBike = false;

protected:
    void Started() override;
    void TriggerEntered(const Contact& contact) override;
    void TriggerExited(const Contact& contact) override;
    void Disabled() override;

private:
    void Tick() override;
    void Release();

    /// What stopped it; the pause lasts only while it is still there, shown and tagged.
    Ref<Collider> stoppedBy;
};

}  // namespace kestrun::game
