/// Brings out the gun chosen in the weapon store, half a second into the city.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

class EquipWeapon : public Component {
public:
    static constexpr float delay = 0.5f;  // s of game time, once the hub has found the hero's locomotion

    /// The item set numbered by the chosen gun.
    void EquipSelectedWeapon();

protected:
    void Created() override { CallAfter(delay, &EquipWeapon::EquipSelectedWeapon); }
};

}  // namespace kestrun::game
