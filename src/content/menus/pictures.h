/// The little pictures on the menu's cards: the sky at each time of day over the skyline, and the three places
/// where the hero can start.
#pragma once

#include <functional>
#include <string_view>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace kestrun::content::menus {

/// The texture of `paint`'s picture, made the first time it is asked for under `key` in each engine.
TextureId Cached(std::string_view key, const std::function<Image()>& paint,
                 TextureFilter filter = TextureFilter::Smooth);

enum class Sky { Day, Dusk, Night };

TextureId SkyPicture(Sky sky);
/// The plaza's fountain, the beach by the sea, and the towers across the river on the east side.
TextureId PlazaPicture();
TextureId BeachPicture();
TextureId EastSidePicture();

}  // namespace kestrun::content::menus
