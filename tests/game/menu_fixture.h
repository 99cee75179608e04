/// A bare main menu for the game's tests: every screen an empty object with its group, the hero's model, and the
/// two scenes that the menu leads to behind a plain loading overlay.
#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "game/frontend/menu_manager.h"
#include "kits/loading/loading_screen.h"
#include "support/engine_test.h"

namespace kestrun::game {

class MenuTest : public EngineTest {
protected:
    MenuTest() { AddDestinations(); }

    void Restart() {
        EngineTest::Restart();
        AddDestinations();
    }

    void AddDestinations() {
        builds = 0;
        for (const char* scene : {MenuManager::gameplayScene, MenuManager::tutorialScene}) {
            Scenes::Add(scene, [this](Object& root) {
                ++builds;
                root.AddChild("Ground");
            });
        }
        Templates::Add(loading::screenTemplate, [](Object& root) { root.Add<loading::LoadingScreen>(); });
    }

    /// Everything the menu switches, named for its field, under one object; `setUp` runs before its first step.
    MenuManager& AddMenu(const std::function<void(MenuManager&)>& setUp = {}) {
        return Spawn<MenuManager>([&](MenuManager& menu) {
            Object& root = menu.Self();
            using Screen = Ref<ui::CanvasGroup> MenuManager::*;
            for (const auto& [field, name] : std::initializer_list<std::pair<Screen, const char*>>{
                     {&MenuManager::MainMenuScreen, "MainMenuScreen"},
                     {&MenuManager::avatarSelection, "avatarSelection"},
                     {&MenuManager::playerDataSelection, "playerDataSelection"},
                     {&MenuManager::flagSelection, "flagSelection"},
                     {&MenuManager::characterSelectionGroup, "characterSelectionGroup"},
                     {&MenuManager::WeaponSelectionScreen, "WeaponSelectionScreen"},
                     {&MenuManager::SettingScreen, "SettingScreen"},
                     {&MenuManager::CoinsRewardScreen, "CoinsRewardScreen"},
                     {&MenuManager::modeSelectionScreen, "modeSelectionScreen"},
                     {&MenuManager::timeSelectionScreen, "timeSelectionScreen"},
                     {&MenuManager::fakeLoadingScreen, "fakeLoadingScreen"},
                     {&MenuManager::BlackScreen, "BlackScreen"},
                 }) {
                menu.*field = root.AddChild(name).Add<ui::CanvasGroup>();
            }
            menu.SpawnPointPanel = root.AddChild("SpawnPointPanel");
            menu.Kestrun_01 = root.AddChild("Kestrun_01");
            for (Object* child : root.Children()) {
                if (child != &*menu.Kestrun_01) child->Hide();
            }
            if (setUp) setUp(menu);
        });
    }

    /// Scenes the menu has led to, counted as they are built.
    int builds = 0;

    static bool Shown(const Ref<ui::CanvasGroup>& screen) { return screen->Self().IsActive(); }
    static bool Shown(const Ref<Object>& object) { return object->IsActive(); }
};

}  // namespace kestrun::game
