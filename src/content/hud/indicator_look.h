/// The looks of the screen indicators: a pin in the colour of its kind, with the distance under it, an icon inside
/// for the helicopter routes and the enemies. Hung on the hub, which makes copies under the player's controls.
#pragma once

namespace kestrun::game {
class GameplayController;
}

namespace kestrun::content::hud {

void AddIndicatorLooks(game::GameplayController& hub);

}  // namespace kestrun::content::hud
