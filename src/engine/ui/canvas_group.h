/// Fades, locks or lets touches through a whole piece of interface at once: its object and all below it.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1;  ///< 0..1, multiplied into everything below
    bool interactable = true;
    /// When false, touches pass through to what lies beneath.
    bool blocksRaycasts = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    /// The switched-on groups on an object and above it, taken together.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect On(const Object& object);
};

}  // namespace kestrun::ui
