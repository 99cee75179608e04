/// The game's content: every scene and template, registered for an engine that has just started.
#pragma once

namespace kestrun::content {

/// Call once after each engine starts, before the first scene loads.
void RegisterGame();

}  // namespace kestrun::content
