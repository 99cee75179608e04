/// The shared broken copies of street props, which put their pieces back and go back to their pool a while after
/// they were placed, and loose props that return to where they stood once left alone.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrun {
class AudioSource;
class Rigidbody;
}  // namespace kestrun

namespace kestrun::game {

/// A broken copy made of loose pieces.
class StreetLightBreaked : public Component {
public:
    float wait = 5;  ///< s of game time that it stays where it broke
    std::vector<Ref<Object>> breakedObjs;
    /// One for each piece, which takes the piece's authored pose when created.
    std::vector<Ref<Object>> resetPositions;

protected:
    void Created() override;
    void Enabled() override;
    /// Also when it is taken for another prop while still in use.
    void Disabled() override;

private:
    Routine ParkLater();
    void Park();
};

/// The broken hydrant, with its jet of water.
class ResetPosition : public Component {
public:
    float wait = 5;          ///< s of game time
    Ref<Object> HydrantObj;  ///< the loose hydrant body
    Ref<Object> hydrantPos;  ///< its pose at rest

protected:
    void Enabled() override;
    void Disabled() override;

private:
    Routine ParkLater();
    void Park();
};

/// A loose prop that the hero or traffic knock about.
class ZRigidObject : public Component {
public:
    static constexpr float restDelay = 7;  // s of game time since the last hit

    Ref<Rigidbody> rigid;
    Ref<Object> go;  ///< a hidden marker of the pose at rest
    bool isRunning = false;

protected:
    void Created() override;
    void Enabled() override;
    void Collided(const Contact& contact) override;

private:
    Routine ReturnToRest();

    RoutineHandle pendingReset;
};

}  // namespace kestrun::game
