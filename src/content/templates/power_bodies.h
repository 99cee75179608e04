/// The attacks of the heroes' power bodies. Each body plays its attack from the moment the hub shows it: hero 0
/// throws an area blast, a fire ball and a breath of fire; hero 1 a blast bomb, a volley of spells and a breath of
/// fire. The walking hero's energy beam, which the laser button holds on, is here too.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace kestrun::content::templates {

/// On the body of that suffix ("Superpower_1".."Superpower_3") of hero 0 or 1; other bodies are left alone.
void AddPowerAttack(Object& body, int hero, std::string_view suffix);

/// The beam on the walking hero, hidden until the laser is held.
void AddEnergyBeam(Object& walker);

}  // namespace kestrun::content::templates
