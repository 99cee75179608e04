#include "engine/ui/button.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kestrun::ui {

namespace {

/// Gives the tint to every graphic of the object and below it, but for those of another button within it, which
/// tints its own.
void TintTree(Object& object, const Button& owner, Color tint) {
    if (const Ref<Button> button = object.Get<Button>(); button && &*button != &owner) return;
    if (const Ref<Graphic> graphic = object.Get<Graphic>()) graphic->SetTint(tint);
    for (Object* child : object.Children()) TintTree(*child, owner, tint);
}

}  // namespace

void Button::MakeKeyLabel() {
    // Astride the top edge at the right: clear of whatever the button's face shows in its middle, and no further
    // right than the button, so that one at the screen's edge keeps its key on the screen. It sits over the world as
    // much as over the button, so a dark chip behind it keeps it readable on a bright sky.
    Object& chip = Self().AddChild("Key");
    chip.Hide();
    RectTransform& rect = chip.Add<RectTransform>();
    rect.Anchor({1, 1});
    rect.pivot = {1, 0.5f};
    rect.size = {keyLabelWidth, keyLabelSize};
    Image& ground = chip.Add<Image>();
    ground.color = keyChipColor;
    ground.raycastTarget = false;
    Object& name = chip.AddChild("Name");
    name.Add<RectTransform>().Stretch();
    Text& text = name.Add<Text>();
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
    // The whole face, its icon and labels as well as its ground, so that a locked button reads as locked.
    TintTree(Self(), *this,
             !IsInteractable() ? Color{1, 1, 1, lockedAlpha}
             : IsHeld()        ? Color{1, 1, 1, 1}.Shaded(heldShade)
                               : Color{});
    if (!key.empty() && !keyLabel) MakeKeyLabel();
    if (!keyLabel) return;
    keyLabel->text = key;
    Object& chip = *keyLabel->Self().Parent();
    chip.SetActive(IsKeyLive());
    if (!chip.IsActiveInScene()) return;
    // The chip hugs the name, however short.
    float left = 0, right = 0;
    for (const PlacedGlyph& glyph : keyLabel->Glyphs()) {
        left = std::min(left, glyph.rect.min.x);
        right = std::max(right, glyph.rect.min.x + glyph.rect.size.x);
    }
    chip.Get<RectTransform>()->size.x = std::min(keyLabelWidth, right - left + keyChipPadding);
}

}  // namespace kestrun::ui
