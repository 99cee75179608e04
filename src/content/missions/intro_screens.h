/// The intro's screens over the square: the first prompt, the prompt to try the first power, the objective, the black
/// of the cut to the third clip and the two Skips, each hidden until the intro shows it.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace kestrun::game {
class Mission01;
}

namespace kestrun::content::missions {

/// Skip of the first two clips, and of the third.
struct IntroSkips {
    Ref<ui::Button> first, last;
};

/// Under `canvas`, bound to the intro's operations and set in its fields.
IntroSkips AddIntroScreens(Object& canvas, game::Mission01& mission);

}  // namespace kestrun::content::missions
