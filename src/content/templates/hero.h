/// The heroes on foot: each cast body "Kestrun_" + n with the character kit's locomotion, abilities, health and
/// inventory, under the same name, which the hub loads; the hero's other bodies wait hidden until the hero takes them.
#pragma once

#include "engine/math/vector.h"

namespace kestrun::content::templates {

/// From the hero's feet to where the walking view pivots: the view comes back here after the laser, a run over water
/// and a fall at a hurdle.
inline constexpr Vec3 viewAnchor{0, 1.5f, 0};

/// After the cast's bodies are registered.
void RegisterHeroes();

}  // namespace kestrun::content::templates
