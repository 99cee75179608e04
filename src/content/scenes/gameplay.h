/// The city scene "ZGameplay": the island, and the hub that brings the hero and everything the game needs into it.
#pragma once

namespace kestrun::content::scenes {

void RegisterGameplay();

}  // namespace kestrun::content::scenes
