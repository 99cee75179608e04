/// Moving a popup's panels between the places authored for them, whether they are widgets or plain objects.
#pragma once

#include "engine/scene/object.h"

namespace kestrun::game {

/// A widget slides along its place on the screen; any other object along its local position.
void Slide(const Ref<Object>& panel, const Ref<Object>& to, float seconds);

}  // namespace kestrun::game
