/// A small city for the game's tests: a scene with a hub, three spawn points and a pool of broken props, and a hero
/// template with all its bodies.
#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "game/core/gameplay_controller.h"
#include "support/engine_test.h"

namespace kestrun::game {

class HubTest : public EngineTest {
protected:
    /// Registers the hero's bodies under `hero` and a scene of that name with a hub. `fill` sets the hub's fields.
    void AddScene(const std::string& scene, const std::function<void(Object& root, GameplayController&)>& fill = {}) {
        Scenes::Add(scene, [fill](Object& root) {
            Object& spawns = root.AddChild("PlayerSpawns");
            Object& hubObject = root.AddChild("Hub");
            GameplayController& hub = hubObject.Add<GameplayController>();
            for (int i = 0; i < 3; ++i) {
                Object& point = spawns.AddChild("PlayerSpawn" + std::to_string(i + 1), {10.f * i, 0, 5}, {});
                hub.playerSpawnPointList.push_back(point);
            }
            hub.streetLightPool = root.AddChild("BrokenProps");
            if (fill) fill(root, hub);
        });
    }

    static void AddHero(const std::string& name) {
        for (const char* suffix : {"", "CarDriver", "Flying", "Superpower_1", "Superpower_2", "Superpower_3"}) {
            // The flying body is authored hidden, and its copy must stay so.
            Templates::Add(name + suffix, [hidden = std::string_view(suffix) == "Flying"](Object& root) {
                if (hidden) root.Hide();
            });
        }
    }

    GameplayController& LoadHub(const std::string& scene = GameplayController::gameplayScene) {
        Scenes::Load(scene);
        Frames(1);
        return *GameplayController::Instance;
    }
};

}  // namespace kestrun::game
