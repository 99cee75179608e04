/// The short-lived attacks of the power bodies: a fire ball that flies forward and explodes, a blast bomb that flies
/// forward and kills what it touches, and an area blast that kills what enters it in the moment after it is switched
/// on. Area attacks kill by sending "ImmediateDeath"; none harms the hero.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/template.h"

namespace kestrun {
class SphereCollider;
}

namespace kestrun::game {

/// What the fire ball and the blast bomb share: a wait, then a straight flight that can strike.
class PowerProjectile : public Component {
public:
    float zSpeed = 1;     // m/s along its forward
    float DelayMove = 1;  // s of game time before it sets off
    bool Flag = false;    ///< flying, and able to strike
    LayerMask Explodelayer = 0;
    float radius = 4;  // m of the explosion
    LayerMask ExplosionTriggerLayers = everyLayer;

protected:
    bool Strikes(const Object& other) const { return Flag && (Explodelayer & LayerBit(other.Layer())) != 0; }

private:
    void Tick() override;
};

class FireBallHandler : public PowerProjectile {
public:
    static constexpr float life = 2;           // s of game time from its making
    static constexpr float fuse = 0.15f;       // s of game time in flight before it explodes by itself
    static constexpr float explosionLife = 2;  // s of game time

    /// Made where it explodes; then the made one.
    Template Explosion;
    Ref<Object> explosion;

protected:
    void Created() override;
    void Collided(const Contact& contact) override;
    void TriggerEntered(const Contact& contact) override { Collided(contact); }

private:
    Routine Launch();
    void Explode(Vec3 centre);

    bool exploded = false;
};

class SpiritBombHandler : public PowerProjectile {
public:
    static constexpr float life = 3;  // s of game time from its making

protected:
    void Created() override;
    void TriggerEntered(const Contact& contact) override;

private:
    Routine Launch();
};

class Superpower1Collision : public Component {
public:
    static constexpr float window = 0.2f;  // s of game time that it stays live after the first thing enters

    Ref<SphereCollider> sc;

protected:
    void Enabled() override;
    void TriggerEntered(const Contact& contact) override;

private:
    void SwitchOff();
};

/// Leaves its effect in the world, where the power puts it.
class Superpower2Controller : public Component {
public:
    Ref<Object> Power2_Effect;
    Ref<Object> pos;

    void SetPos_of_Efect();

protected:
    void Created() override;
};

}  // namespace kestrun::game
