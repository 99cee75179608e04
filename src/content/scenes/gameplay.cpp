#include "content/scenes/gameplay.h"

#include "content/city/city_scene.h"
#include "content/scenes/gameplay_hub.h"
#include "engine/scene/scenes.h"

namespace kestrun::content::scenes {

void RegisterGameplay() {
    Scenes::Add(city::citySceneName, [](Object& root) {
        city::BuildCity(root);
        // Last, once the spawn points stand.
        AddGameplayHub(root);
    });
}

}  // namespace kestrun::content::scenes
