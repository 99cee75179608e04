/// The first scene: the title, the consent request, the ad manager with the remote configuration, and the watchdog.
#pragma once

namespace kestrun::content::scenes {

inline constexpr const char* splashScene = "Splash";

/// Register it first, so that it is scene 0.
void RegisterSplash();

}  // namespace kestrun::content::scenes
