#include "content/game.h"

#include "content/art/models.h"
#include "content/cast/cast.h"
#include "content/fx/effects.h"
#include "content/hud/loading_look.h"
#include "content/missions/missions.h"
#include "content/scenes/gameplay.h"
#include "content/scenes/main_menu.h"
#include "content/scenes/splash.h"
#include "content/scenes/tutorial.h"
#include "content/scenes/wheel_game.h"
#include "content/sound/sounds.h"
#include "content/templates/flying_hero.h"
#include "content/templates/gang_enemies.h"
#include "content/templates/hero.h"
#include "content/templates/people.h"
#include "content/templates/police.h"
#include "content/templates/props.h"
#include "content/templates/simple_flyer.h"
#include "content/templates/vehicles.h"
#include "content/templates/weapons_rockets.h"

namespace kestrun::content {

void RegisterGame() {
    // Scenes are numbered in the order they are added: the splash, the menu, the tutorial, the city, the wheel.
    scenes::RegisterSplash();
    scenes::RegisterMainMenu();
    scenes::RegisterTutorial();
    // The models come first, so that a template of the same name made later (a drivable car, say) replaces them.
    art::RegisterModels();
    cast::RegisterCast();
    fx::RegisterEffects();
    // The game's props and heroes wrap the models and bodies of the same names, so they come after them.
    templates::RegisterProps();
    templates::RegisterHeroes();
    templates::RegisterFlyingHeroes();
    templates::RegisterSimpleFlyer();
    templates::RegisterVehicles();
    templates::RegisterPolicePeople();
    templates::RegisterPoliceVehicles();
    templates::RegisterPeople();
    templates::RegisterGangEnemies();
    templates::RegisterRockets();
    missions::RegisterMissions();
    scenes::RegisterGameplay();
    scenes::RegisterWheelGame();
    sound::RegisterSounds();
    hud::RegisterLoadingScreen();
}

}  // namespace kestrun::content
