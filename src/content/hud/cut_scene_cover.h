/// What every cut scene of the city is made with: its camera over those of play, the black that covers a cut between
/// shots, and its Skip.
#pragma once

#include "engine/scene/object.h"
#include "engine/time/tween_preset.h"
#include "engine/ui/button.h"

namespace kestrun::content::hud {

/// A camera named `name` that outranks every camera of play while it is shown.
Object& AddCutCamera(Object& parent, std::string_view name, float fieldOfView);
/// Full-screen black that lets touches through, whose preset tween goes into black over `leg` s and out again.
Object& AddBlackCover(Object& canvas, std::string_view name, float leg,
                      TweenPreset::Start when = TweenPreset::Start::WhenAsked);
/// The cut scenes' black, "BlankPanelScreen".
Object& AddBlankPanel(Object& canvas);
/// "Skip" in the bottom right corner.
ui::Button& AddCutSkip(Object& canvas);

}  // namespace kestrun::content::hud
