#include "engine/ui/button.h"

#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace kestrun::ui {

void Button::MakeKeyLabel() {
    Object& label = Self().AddChild("Key");
    label.Hide();
    // Astride the top right corner: clear of whatever the button's face shows in its middle, and beside no other
    // corner's label.
    RectTransform& rect = label.Add<RectTransform>();
    rect.Anchor({1, 1});
    rect.size = {keyLabelWidth, keyLabelSize};
    Text& text = label.Add<Text>();
    text.text = key;
    text.style.size = keyLabelSize;
    text.style.wrap = false;
    text.style.shrinkTo = keyLabelShrink;
    keyLabel = text;
}

void Button::Click() {
    onPress.Raise();
    onRelease.Raise();
    onClick.Raise();
}

void Button::Pressed(const Pointer&) {
    // Only the first of several fingers presses it, and only the last lets go.
    if (HoldCount() == 1) onPress.Raise();
}

void Button::Released(const Pointer&, bool over) {
    if (IsHeld()) return;
    onRelease.Raise();
    if (over) onClick.Raise();
}

void Button::Update() {
    if (const Ref<Graphic> graphic = Self().Get<Graphic>()) {
        graphic->SetTint(!IsInteractable() ? Color{1, 1, 1, lockedAlpha}
                         : IsHeld()        ? Color{1, 1, 1, 1}.Shaded(heldShade)
                                           : Color{});
    }
    if (!key.empty() && !keyLabel) MakeKeyLabel();
    if (!keyLabel) return;
    keyLabel->text = key;
    keyLabel->Self().SetActive(Input::KeyboardUsed() && !key.empty());
}

}  // namespace kestrun::ui
