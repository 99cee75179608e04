/// "SimpleFlyer": a flying body of the simpler fly mode, moved by plain physics under the behaviour manager, with
/// hand trails, speed lines, wind and a crash ragdoll; and "SimpleFlyerCamera", the orbit camera that follows it.
#pragma once

namespace kestrun::content::templates {

/// After the effects are registered.
void RegisterSimpleFlyer();

}  // namespace kestrun::content::templates
