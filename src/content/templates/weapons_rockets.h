/// The rockets of the armed vehicles and of the monster body: the red rocket with its smoke trail, the monster's
/// burning one, the flash where each leaves and the blast where it lands, pooled on the hub so that a long fight
/// makes no new objects.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::templates {

/// "RedRocket", "MonsterRocket", "RocketBlast" and "RocketFlash"; after the effects.
void RegisterRockets();
/// The hub's rocket templates and the four pools, under `parent`.
void AddRocketPools(game::GameplayController& hub, Object& parent);

}  // namespace kestrun::content::templates
