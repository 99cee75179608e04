/// The tutorial scene "ZTutorial": the hero in a small training yard, where the controls come on one by one, each
/// with a card saying what to try, and the last card leads into the city.
#pragma once

namespace kestrun::content::scenes {

inline constexpr const char* tutorialScene = "ZTutorial";

/// After the heroes and the simpler flyer are registered.
void RegisterTutorial();

}  // namespace kestrun::content::scenes
