/// The base of widgets that fingers work: buttons, sliders, text fields, the stick and the look area. A touch goes
/// to the nearest target at or above the graphic that it finds.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace kestrun::ui {

struct Pointer {
    int finger = 0;  ///< a key's presses have their own numbers, below zero
    Vec2 position;   ///< screen pixels from the bottom left
};

class PointerTarget : public Component {
public:
    bool interactable = true;
    /// A key that presses it, but only while a finger could tap it; such as "Space" or "Shift".
    std::string key;

    /// Its own switch and its groups'.
    bool IsInteractable() const;
    /// By any finger or key.
    bool IsHeld() const { return holds > 0; }
    int HoldCount() const { return holds; }
    /// Its key would press it now: a keyboard is in use and a finger could tap it, so nothing covers it.
    bool IsKeyLive() const { return keyLive; }

protected:
    friend class Interface;

    virtual void Pressed(const Pointer&) {}
    virtual void Dragged(const Pointer&) {}
    /// `over` tells whether it was let go over this target, which makes a click. One that is hidden while held is
    /// let go of at once, not over it.
    virtual void Released(const Pointer&, bool /*over*/) {}
    /// Another target, or nothing, was pressed after this one.
    virtual void Deselected() {}
    /// While it is the last target pressed: a key that went down, or text that was typed, in the order of the frame's
    /// touches, so that what was typed before a tap elsewhere is still its own.
    virtual void KeyPressed(std::string_view /*key*/) {}
    virtual void Typed(std::string_view /*text*/) {}
    /// Each frame while running, after the frame's touches, in real time.
    virtual void Update() {}

    /// Lets go of it; a target that overrides this calls it too.
    void Disabled() override;

private:
    int holds = 0;
    bool keyLive = false;
};

}  // namespace kestrun::ui
