#include "content/game.h"

#include "content/art/models.h"
#include "content/city/city_scene.h"
#include "content/scenes/splash.h"

namespace kestrun::content {

void RegisterGame() {
    scenes::RegisterSplash();
    // The models come first, so that a template of the same name made later (a drivable car, say) replaces them.
    art::RegisterModels();
    city::RegisterCity();
}

}  // namespace kestrun::content
