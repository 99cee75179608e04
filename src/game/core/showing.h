/// Showing and hiding objects, and switching components on and off, that may not be there, as the hub's authored
/// references may not be.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace kestrun::game {

inline void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void ShowAll(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects) Show(object, shown);
}

inline void Switch(const Ref<Component>& component, bool on) {
    if (component) component->SetEnabled(on);
}

}  // namespace kestrun::game
