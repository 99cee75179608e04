/// The story missions' own screens, on one layer over the HUD: the black cover of a cut between shots, the note
/// that tells the player what comes next, and the button that the player taps at the height of a scene.
#pragma once

#include <string_view>

#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace kestrun::ui {
class Button;
}

namespace kestrun::content::missions {

/// The layer, made the first time it is asked for.
Object& StoryScreens(Object& root);
/// Full-screen black that fades in and out again, when its tween is restarted or, with `whenShown`, each time it
/// shows; hidden.
Object& AddCover(Object& layer, std::string_view name, bool whenShown = false);
inline constexpr Vec2 noteSize{900, 420};  // reference px

/// A note in the middle with a title, a few words and a button to go on; hidden. Gives the button.
ui::Button& AddNote(Object& layer, std::string_view name, std::string_view title, std::string_view words,
                    std::string_view button, Vec2 size = noteSize);
/// A big button low in the middle; hidden.
ui::Button& AddCue(Object& layer, std::string_view name, std::string_view words);

}  // namespace kestrun::content::missions
