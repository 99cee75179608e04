/*
 * Keeps health between zero and its maximum, announces the moment it runs out, and scales it along
 * with the maximum, whose change the derived layer announces too.
 */
#include "kits/flyer/character_health.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace kestrun::flyer {

void HealthController::ChangeHealth(float value) {
    const bool wasAlive = !IsDead();
    currentHealth = Clamp(currentHealth + value, 0, maxHealth);
    // Only the step from alive to dead raises this; more damage to a dead character stays silent.
    if (wasAlive && IsDead()) onDead.Raise();
}

void HealthController::ChangeMaxHealth(float value) {
    const float share = maxHealth > 0 ? currentHealth / maxHealth : 1;
    maxHealth = std::max(value, 0.f);
    currentHealth = maxHealth * share;
}

}  // namespace kestrun::flyer

namespace kestrun::com::zarkel::games {

void zvHealthController::ChangeMaxHealth(float value) {
    HealthController::ChangeMaxHealth(value);
    onChangeMaxHealth.Raise(value);
}

}  // namespace kestrun::com::zarkel::games
