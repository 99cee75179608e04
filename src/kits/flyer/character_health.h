/// The first links of the kit character's chain: its health, and the flight add-on's layer over it, which tells
/// listeners of every change of the greatest health.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kestrun::flyer {

class HealthController : public Component {
public:
    float maxHealth = 100;  // points

    Event<> onDead;

    float CurrentHealth() const { return currentHealth; }
    bool IsDead() const { return currentHealth <= 0; }
    void ChangeHealth(float value);
    /// The health keeps its share of the greatest.
    virtual void ChangeMaxHealth(float value);
    void ResetHealth() { currentHealth = maxHealth; }

protected:
    void Created() override { currentHealth = maxHealth; }

private:
    float currentHealth = 0;
};

}  // namespace kestrun::flyer

namespace kestrun::com::zarkel::games {

class zvHealthController : public flyer::HealthController {
public:
    /// Raised with the new greatest health.
    Event<float> onChangeMaxHealth;

    void ChangeMaxHealth(float value) override;
};

}  // namespace kestrun::com::zarkel::games
