/// The monster body's weapons: the fire that it breathes for a while, which kills what stays in it for a second, and
/// the point its rockets leave from.
#pragma once

#include "engine/scene/component.h"

namespace kestrun {
class Collider;
}

namespace kestrun::game {

class MonsterArmed : public Component {
public:
    Ref<Object> MonsterFirepoint;

    /// Rockets leave from the monster from now on.
    void UpdateFirepoint();
};

class MonsterFire : public Component {
public:
    Ref<Object> FireEffect;
    Ref<Object> FireCollider;
    /// Hidden while it breathes.
    Ref<Object> fireButton1;
    Ref<Object> FireButton2;
    float DisableDuration = 2;  // s of game time that a breath lasts

    void EnableFireEffect();
    void DisableFireEffect();

private:
    void Show(bool breathing);
};

/// On the fire's trigger.
class MonsterFireGun : public Component {
public:
    float WaitForestroy = 1;  // s of game time in the fire before the kill
    /// The latest one to come in that it may kill.
    Ref<Collider> oth;

protected:
    void TriggerEntered(const Contact& contact) override;
    void TriggerExited(const Contact& contact) override;
    void Disabled() override { CancelCalls(&MonsterFireGun::Burn); }

private:
    void Burn();
};

}  // namespace kestrun::game
