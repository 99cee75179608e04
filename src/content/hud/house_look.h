/// Dresses the screens that the services draw themselves, the consent form and the house ads, in the interface's
/// style, so that nothing the player meets looks out of place.
#pragma once

namespace kestrun::content::hud {

/// Holds until the engine starts again.
void DressHouseScreens();

}  // namespace kestrun::content::hud
