#include "content/game.h"

#include "content/art/models.h"
#include "content/city/city_scene.h"
#include "content/fx/effects.h"

namespace kestrun::content {

void RegisterGame() {
    // The models come first, so that a template of the same name made later (a drivable car, say) replaces them.
    art::RegisterModels();
    fx::RegisterEffects();
    city::RegisterCity();
}

}  // namespace kestrun::content
