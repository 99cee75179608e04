/// The people and details of traffic: the driver who gets out of a taken car and walks off, random body colours,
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

protected:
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
