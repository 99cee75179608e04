/// The scene of the wheel of prizes, "Q5WheelGame", which the city puts on top of itself.
#pragma once

namespace kestrun::content::scenes {

void RegisterWheelGame();

}  // namespace kestrun::content::scenes
