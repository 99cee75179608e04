/// On the walking hero: the super-speed run's look and reach. While it runs, the chosen set of effects trails the
/// hero, it ignores gravity, hides its weapons, kills the traffic cars and police it runs into, can run across
/// water, and crashes into the ragdoll on a hurdle.
#pragma once

#include <vector>

#include "engine/physics/colliders.h"
#include "engine/scene/component.h"

namespace kestrun::walker {
class CharacterLocomotion;
class FootSteps;
class Health;
}  // namespace kestrun::walker

namespace kestrun::game {

class SprintParticles : public Component {
public:
    static constexpr float crashDelay = 0.05f;  // s from the hurdle to the fall
    static constexpr float crashTime = 3;       // s down
    static constexpr float crashDamage = 3;     // points
    static constexpr float splashTime = 1.5f;   // s of the hub's splashes when the run reaches water
    static constexpr int weaponLayer = 1;       ///< of the animator: the arms that aim and fire the gun
    static constexpr int waterLayer = 4;        ///< of the water volumes while they are triggers

    std::vector<Ref<Object>> sprintParticles_0, sprintParticles_1, sprintParticles_2;
    /// The set in use, and its number as the store's saved "sprintNo" chose it.
    std::vector<Ref<Object>> sprintParticles;
    int SprintParticleNo = 0;
    /// Enabled only while running: how the rest of this knows that the hero runs.
    Ref<BoxCollider> TriggerCollider;
    Ref<Object> Weapons;
    Ref<Object> WaterSplashes;
    /// The hero's steps, which quicken while it runs.
    Ref<walker::FootSteps> footSteps;
    /// The swimmer's wake, which the hub shows.
    Ref<Object> SwimParticles;
    /// Carried on the back in some missions, hidden otherwise.
    Ref<Object> Bag, bomb;
    bool isOnGround = true;
    bool isOnWater = false;
    /// The last run ended out on the water, which the hero went into, maybe far out at sea; until a new run, or the
    /// hero is out of the water.
    bool droppedInWater = false;
    /// The walking camera's pivot offsets: normal play and the hurdle crash.
    Vec3 angle1{0, 1.6f, 0}, angle2{0, 1.1f, 0};

    void StartStopSprintParticles(bool on);
    void SelectionOfSprintParticles(bool on);
    void EquipWeapons(bool on);
    /// For authored bindings: the hub's control buttons, kept as running allows.
    void EnableDisableControllerBtns(bool active);
    void OffSprintOnWaterEffect();

protected:
    void Created() override;
    void Disabled() override;
    void Collided(const Contact& contact) override;
    void TriggerEntered(const Contact& contact) override;

private:
    void LateTick() override;
    bool IsRunning() const { return TriggerCollider && TriggerCollider->IsEnabled(); }
    void CrashOnHurdle();
    void FallInCrash();
    void GetUpFromCrash();

    Ref<walker::CharacterLocomotion> locomotion;
    /// The hero's own, which the hurdle crash hurts.
    Ref<walker::Health> playerHealth;
    bool crashing = false;
};

}  // namespace kestrun::game
