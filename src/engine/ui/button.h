/// A button: it tells when it is pressed, let go of, and clicked (let go of over itself). Once a keyboard has been
/// used, it shows the key that presses it.
#pragma once

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/ui/pointer_target.h"

namespace kestrun::ui {

class Text;

class Button : public PointerTarget {
public:
    static constexpr float keyLabelSize = 26;    ///< reference pixels
    static constexpr float keyLabelWidth = 80;   ///< reference pixels: room for "Escape"
    static constexpr float keyChipPadding = 12;  ///< reference pixels of chip beside the name, both sides together
    static constexpr Color keyChipColor{0.05f, 0.07f, 0.1f, 0.6f};
    static constexpr float keyLabelShrink = 0.6f;  ///< of its size that a longer key's name shrinks to
    static constexpr float heldShade = 0.75f;      ///< how dark its graphics turn while held
    static constexpr float lockedAlpha = 0.5f;     ///< how faint its graphics turn while not interactable

    Event<> onPress;
    Event<> onRelease;
    Event<> onClick;

    /// Presses and lets go of it in one, as a tap would.
    void Click();

protected:
    void Pressed(const Pointer&) override;
    void Released(const Pointer&, bool over) override;
    void Update() override;

private:
    void MakeKeyLabel();

    Ref<Text> keyLabel;
};

}  // namespace kestrun::ui
