/// What every cut scene of the city is made with: its camera over those of play, the black that covers a cut between
/// shots, and its Skip.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace kestrun::content::hud {

/// A camera named `name` that outranks every camera of play while it is shown.
Object& AddCutCamera(Object& parent, std::string_view name, float fieldOfView);
/// The full-screen black "BlankPanelScreen", whose preset tween goes into black and out again.
Object& AddBlankPanel(Object& canvas);
/// "Skip" in the bottom right corner.
ui::Button& AddCutSkip(Object& canvas);

}  // namespace kestrun::content::hud
