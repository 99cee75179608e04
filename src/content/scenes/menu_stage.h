/// The main menu's stage: the hero on a lit plinth in a ring of towers, under the sun of the chosen time of day, and
/// the camera that the player turns about the hero.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::content::scenes {

struct MenuStage {
    Ref<Object> hero;  ///< hero 0, standing on the plinth
    Ref<Object> view;  ///< the camera
};

MenuStage BuildMenuStage(Object& root);

}  // namespace kestrun::content::scenes
