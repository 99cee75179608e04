/// The city's hub: the object that every play scene's components reach, with what it holds wired in. The city's
/// scene adds it last, once its spawn points stand.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::content::scenes {

void AddGameplayHub(Object& root);

}  // namespace kestrun::content::scenes
