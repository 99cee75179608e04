/// The look of the loading screen: the game's name over the palette's night blue, a hint, and the progress bar.
#pragma once

namespace kestrun::content::hud {

void RegisterLoadingScreen();

}  // namespace kestrun::content::hud
