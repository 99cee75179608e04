/*
 * Gathers the game's effects into one list, made on the first call to Effects(), and registers its
 * entries as templates.
 */
#include "content/fx/effects.h"

namespace kestrun::content::fx {

const std::vector<Effect>& Effects() {
    // Static, so the list is built once and the returned reference stays valid.
    static const std::vector<Effect> all = [] {
        std::vector<Effect> list;
        AddWeaponEffects(list);
        AddExplosionEffects(list);
        AddBeamEffects(list);
        AddPowerEffects(list);
        AddSprintEffects(list);
        AddMovementEffects(list);
        AddWaterEffects(list);
        AddVehicleEffects(list);
        return list;
    }();
    return all;
}

void RegisterEffects() {
    for (const Effect& effect : Effects()) Templates::Add(effect.name, effect.build);
}

}  // namespace kestrun::content::fx
