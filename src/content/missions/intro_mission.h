/// The intro mission on the plaza, where a first game begins: the Red Hand's boss and two of his gang hold the
/// square, the hero walks up to them and tries the first power, they are gone, and the objective points the player
/// to the story missions. It waits under `introHolder` until the city's opening hands over.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::missions {

/// Shown when the opening reaches the start of play; the intro runs only once both it and the manager's switch
/// are on, whichever comes first.
inline constexpr const char* introHolder = "Intro";

/// The intro's root, hidden, for `MissionManager::DemoMission`; none without the plaza's spawn point.
Ref<Object> AddIntroMission(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::missions
