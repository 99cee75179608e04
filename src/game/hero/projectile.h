/// A rocket in flight and the pooled effects around it. A rocket flies straight from where it is shown, goes off
/// on whatever it strikes with a pooled hit effect, kills a struck person, car or police unit, and goes back to its
/// pool; one that strikes nothing goes back after a while. Flashes and hit effects hide themselves.
#pragma once

#include "game/core/gameplay_controller.h"

namespace kestrun {
class Rigidbody;
}

namespace kestrun::game {

class ProjectileMoveScript : public Component {
public:
    enum class Type { Rocket = 0, MonsterFire = 1 };

    Type weaponType = Type::Rocket;
    float speed = 60;  // m/s
    Ref<Rigidbody> rigidbody;
    float deActivationTime = 1.5f;  // s of game time in flight before it goes back unspent
    /// Whoever fired it, which it never harms.
    Ref<Object> shooter;

protected:
    void Created() override;
    void Enabled() override;
    void Collided(const Contact& contact) override;

private:
    void BackToPool();
};

enum class PooledEffectType { Rocket = 0, MachineGun = 1 };

/// An effect that hides itself a while after it is shown; a rocket's then goes back under its pool's root on the hub.
template <float lifeSeconds, Ref<Object> GameplayController::*pool>
class SelfHidingEffect : public Component {
public:
    using Type = PooledEffectType;

    Type weaponType = Type::Rocket;

protected:
    void Enabled() override { CallAfter(lifeSeconds, &SelfHidingEffect::Deactivate); }

private:
    void Deactivate() {
        Self().Hide();
        const Ref<GameplayController>& hub = GameplayController::Instance;
        if (weaponType == Type::Rocket && hub && (*hub).*pool) hub->AddInPool(Self(), *((*hub).*pool));
    }
};

/// 1 s of game time.
class HitVFXDeActivate final : public SelfHidingEffect<1.f, &GameplayController::hitPrefabObjectPool> {};
/// 0.2 s of game time.
class MuzzleFlashDeActivate final : public SelfHidingEffect<0.2f, &GameplayController::muzzlePrefabObjectPool> {};

}  // namespace kestrun::game
