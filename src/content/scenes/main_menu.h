/// The main-menu scene "ZMainMenu": the hero on a lit stage, the first run's onboarding, and the chain of screens
/// that leads into the city.
#pragma once

namespace kestrun::content::scenes {

inline constexpr const char* mainMenuScene = "ZMainMenu";

void RegisterMainMenu();

}  // namespace kestrun::content::scenes
