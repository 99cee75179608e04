/// Health and shield for anything that can be hurt: characters, vehicles, props. The shield takes damage first.
/// Death raises its events, moves the object to the death layer, and can spawn, destroy and hide things.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"

namespace kestrun {
class Collider;
class Rigidbody;
}  // namespace kestrun

namespace kestrun::walker {

class Health : public Component {
public:
    static constexpr std::string_view immediateDeath = "ImmediateDeath";  ///< the message that kills at once

    float startHealth = 100;  // points
    float maxHealth = 100;    // points
    float startShield = 0;    // points
    float maxShield = 0;      // points; 0 for no shield
    bool invincible = false;
    /// The object moves to the lowest layer in it on death, and back when reset; empty leaves the layer alone.
    LayerMask deathLayer = 0;
    std::vector<Template> spawnedOnDeath;  ///< made where it dies
    std::vector<Ref<Object>> destroyedOnDeath;
    bool deactivateOnDeath = false;
    float deactivateOnDeathDelay = 0;  // s of game time
    /// A power has picked it for a kill that is on its way.
    bool isGoingDead = false;

    Event<float /*amount*/, Vec3 /*position*/, Vec3 /*force*/, Ref<Object> /*attacker*/> onDamage;
    Event<float /*amount*/> onHeal;
    Event<Vec3 /*position*/, Vec3 /*force*/, Ref<Object> /*attacker*/> onDeath;

    float HealthValue() const { return health; }
    float ShieldValue() const { return shield; }
    bool IsAlive() const { return alive; }

    /// Takes from the shield first, then from health; dies at 0. Ignored while invincible or dead.
    void Damage(float amount, Vec3 position = {}, Vec3 force = {}, Ref<Object> attacker = {});
    /// Up to the maximum; false while dead or full.
    bool Heal(float amount);
    /// Kills whatever is left, invincible or not.
    void ImmediateDeath(Vec3 position = {}, Vec3 force = {}, Ref<Object> attacker = {});
    virtual void Die(Vec3 position, Vec3 force, Ref<Object> attacker);
    /// After a death with `deactivateOnDeath`: hides the object.
    virtual void Deactivate();
    /// Holds it for a kill on its way: the struck collider leaves the world and the body stops, until the reset
    /// gives both back, so that a pooled walker or car comes back whole.
    void Hold(Collider& struck, Rigidbody* body);
    /// Back to the start values, from the death layer to the layer it had alive, and out of any hold. Raises nothing
    /// and stays put.
    void ResetMe();

    void Received(std::string_view message) override;

protected:
    void Created() override;

private:
    float health = 0;
    float shield = 0;
    bool alive = true;
    int aliveLayer = 0;
    std::vector<Ref<Collider>> heldColliders;
    /// The held body, and whether it was kinematic before.
    Ref<Rigidbody> heldBody;
    bool heldBodyWasKinematic = false;
};

/// The health of a character: death also stops its abilities and its input, and can start its ragdoll.
class CharacterHealth : public Health {
public:
    bool ragdollOnDeath = true;  ///< when it has a ragdoll ability

    void Die(Vec3 position, Vec3 force, Ref<Object> attacker) override;
};

}  // namespace kestrun::walker
