/// How each group of effects lists itself for the table of all sounds.
#pragma once

#include <string_view>
#include <vector>

#include "content/sound/synth/wave.h"

namespace kestrun::content::sound {

struct Effect {
    std::string_view name;
    Wave (*make)();
    bool loops = false;
};

std::vector<Effect> BodyEffects();
std::vector<Effect> VoiceEffects();
std::vector<Effect> GunEffects();
std::vector<Effect> BlastEffects();
std::vector<Effect> PowerEffects();
std::vector<Effect> VehicleEffects();
std::vector<Effect> EngineEffects();
std::vector<Effect> WorldEffects();
std::vector<Effect> InterfaceEffects();

}  // namespace kestrun::content::sound
