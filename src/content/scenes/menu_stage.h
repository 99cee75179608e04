/// The main menu's stage: the hero on a lit plinth in a ring of towers, under the sun of the chosen time of day, and
/// the camera that drifts gently about the hero and that the player turns by dragging.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kestrun::game {
class MenuCameraLerping;
}

namespace kestrun::content::scenes {

struct MenuStage {
    std::vector<Ref<Object>> heroes;     ///< by hero number, on the plinth one at a time; hero 0 at first
    Ref<Object> view;                    ///< the camera
    Ref<Object> front, close;            ///< the camera's poses: the menu's own, and nearer for the powers
    Ref<game::MenuCameraLerping> drift;  ///< carries the camera and its own pose about the hero
};

MenuStage BuildMenuStage(Object& root);

}  // namespace kestrun::content::scenes
