/// The main menu's stage: the hero on a lit plinth in a ring of towers, under the sun of the chosen time of day, and
/// the camera that the player turns about the hero.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kestrun::content::scenes {

struct MenuStage {
    std::vector<Ref<Object>> heroes;  ///< by hero number, on the plinth one at a time; hero 0 at first
    Ref<Object> view;                 ///< the camera
    Ref<Object> front, close;         ///< the camera's poses: the menu's own, and nearer for the powers
};

MenuStage BuildMenuStage(Object& root);

}  // namespace kestrun::content::scenes
