/// The city's minimap at the HUD's top right: a picture of the island painted from the street plan, centred on the
/// hero with an arrow for its heading, and the icons of whatever carries a minimap item.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}
namespace kestrun::minimap {
class MinimapRenderer;
}

namespace kestrun::content::hud {

/// A soft round dot in white, for the icons that a colour tells apart. Made once for each engine.
TextureId MapDotTexture();
/// The island's picture, painted once for each engine from the street plan.
TextureId CityMapTexture();
/// The glow of highlighted items on either map, and on the minimap the pulse of those that pulse.
void DressMarkers(minimap::MinimapRenderer& map);
/// Under the HUD; the hub's minimap icon is made here too.
void AddMinimap(game::GameplayController& hub, Object& hud);

}  // namespace kestrun::content::hud
