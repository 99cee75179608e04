/// The title screen's backdrop: a dusk sky over the city's skyline, drawn as the interface's flat shapes so that it
/// is sharp on any screen and costs nothing to load.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::content::scenes {

/// Covers `parent` and takes every touch that reaches it; gives the cover, named "Sky".
Object& AddBackdrop(Object& parent);

}  // namespace kestrun::content::scenes
