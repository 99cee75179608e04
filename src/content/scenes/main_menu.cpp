/*
 * Builds the scene shown before play and registers its builder under the scene's name. The stage
 * comes first, since the heroes it makes are handed to the menu manager, the skin switchers and
 * the hero pages. The pages share one canvas and one manager.
 */
#include "content/scenes/main_menu.h"

#include "content/hud/style/widgets.h"
#include "content/menus/menu_screens.h"
#include "content/menus/skins.h"
#include "content/scenes/coin_chime.h"
#include "content/scenes/menu_stage.h"
#include "content/scenes/menu_stage_previews.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/frontend/menu_details.h"
#include "game/frontend/menu_manager.h"

namespace kestrun::content::scenes {
namespace {

void BuildMainMenu(Object& root) {
    const MenuStage stage = BuildMenuStage(root);
    Object& canvas = root.AddChild("Menu");
    canvas.Add<ui::Canvas>().keepsClearOfEdges = true;
    auto& menu = canvas.Add<game::MenuManager>();
    // Needs a stage of at least two heroes: these indices are not checked.
    menu.Kestrun_01 = stage.heroes[0];
    menu.Kestrun_02 = stage.heroes[1];
    menu.audioSource = canvas.Add<AudioSource>();
    menu.nextButton = AudioClip::Load("ButtonNext");
    menu.backButton = AudioClip::Load("ButtonBack");
    AddCoinChime(root);
    // Beneath every page: a drag anywhere else turns the camera about the hero.
    hud::AddLookArea(canvas, "LookArea");
    // Skins are added in hero order, so `skins[n]` belongs to `models[n]`; the onboarding takes
    // hero 0's.
    menus::HeroModels heroes{.models = stage.heroes};
    for (int hero = 0; hero < static_cast<int>(stage.heroes.size()); ++hero) {
        heroes.skins.push_back(menus::AddSkinSwitcher(*stage.heroes[hero], hero));
    }

    // A page is made after the pages that its buttons lead to; the later lie on top.
    menus::AddMainScreen(menu, canvas);
    menus::AddOnboarding(menu, canvas, *heroes.skins[0]);
    menus::AddModeScreen(menu, canvas);
    // The inner call runs first: it makes the hero pages and returns the store that the previews
    // are then wired into.
    AddPowerPreviews(root, stage, menus::AddHeroScreens(menu, canvas, heroes));
    menus::AddWeaponScreen(menu, canvas);
    menus::AddTimeScreen(menu, canvas);
    menus::AddSpawnScreen(menu, canvas);
    menus::AddSettingsScreen(menu, canvas);
    menus::AddCovers(menu, canvas);
}

}  // namespace

void RegisterMainMenu() { Scenes::Add(mainMenuScene, BuildMainMenu); }

}  // namespace kestrun::content::scenes
