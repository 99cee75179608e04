/// The game's effects: templates registered by name, each a tree of particles, sprites and lines that plays when it
/// is shown. One-shot effects play once each time they are shown, so a pool can show them again; lasting ones go on
/// while shown. The game places, aims and hides them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace kestrun::content::fx {

struct Effect {
    std::string_view name;
    Template build;
    bool lasting = false;  ///< goes on while shown, rather than once
};

/// Muzzle flashes for each gun, tracers and bullet impacts.
void AddWeaponEffects(std::vector<Effect>& list);
/// Rockets, explosions and burning wrecks.
void AddExplosionEffects(std::vector<Effect>& list);
/// The energy beam and the laser.
void AddBeamEffects(std::vector<Effect>& list);
/// The fire ball, the blast bomb, the area blast and the fire breath.
void AddPowerEffects(std::vector<Effect>& list);
/// Super speed's three looks.
void AddSprintEffects(std::vector<Effect>& list);
/// Flight, wind and hard landings.
void AddMovementEffects(std::vector<Effect>& list);
/// Splashes, spray, the swimmer's wake and a burst hydrant.
void AddWaterEffects(std::vector<Effect>& list);
/// Skid marks, tyre smoke and police lights.
void AddVehicleEffects(std::vector<Effect>& list);

const std::vector<Effect>& Effects();

/// Registers every effect as a template of its name.
void RegisterEffects();

}  // namespace kestrun::content::fx
