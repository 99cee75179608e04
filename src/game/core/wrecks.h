/// Vehicle wrecks, which blow up, tip over and vanish, and short-lived effects and debris.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

class MDestroyedCars : public Component {
public:
    static constexpr float lifetime = 5;  // s of game time
    static constexpr int pushReach = 20;  ///< m to each side of the centre at most, where the push lands

    float force = 10;  ///< N up, off the centre so that it tips over

protected:
    void Enabled() override;
    /// Pushes the body and destroys the wreck after that many seconds.
    void Blow(float seconds);
};

/// The same, with a lifetime of its own, and silent in a scene without an audio manager.
class ZDestroyedCars : public MDestroyedCars {
public:
    float DestroyTime = 10;  // s of game time

protected:
    void Enabled() override;
};

class DestroyAfterTime : public Component {
public:
    float delay = 5;  // s of game time

protected:
    void Enabled() override { Self().Destroy(delay); }
};

class ZDestroyAfterTime : public DestroyAfterTime {};

/// Debris that hides itself a while after it appears.
class ZTRigid : public Component {
public:
    static constexpr float lifetime = 2;  // s of game time

    void DeActivate() { Self().Hide(); }

protected:
    void Enabled() override { CallAfter(lifetime, &ZTRigid::DeActivate); }
};

}  // namespace kestrun::game
