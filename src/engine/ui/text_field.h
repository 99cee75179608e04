/// A field that the player types into. A tap gives it the keyboard; Return, or a tap elsewhere, ends the editing.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/pointer_target.h"

namespace kestrun::ui {

class Text;

class TextField : public PointerTarget {
public:
    static constexpr float caretBlink = 0.5f;  ///< s of real time that the caret is shown, and then hidden

    /// Shows what has been typed.
    Ref<Text> textView;
    /// Shows instead while nothing has been typed and the field is not being edited.
    Ref<Text> placeholder;
    int characterLimit = 0;   ///< characters; 0 for none
    bool digitsOnly = false;  ///< takes 0 to 9 alone, for a number; anything else typed is dropped

    Event<std::string_view> onValueChanged;
    /// Raised with the value when the editing ends.
    Event<std::string_view> onEndEdit;

    const std::string& Value() const { return value; }
    void SetValue(std::string_view newValue);
    void EndEdit();

protected:
    void Pressed(const Pointer&) override;
    void Deselected() override { EndEdit(); }
    void KeyPressed(std::string_view key) override;
    void Typed(std::string_view typed) override;
    void Update() override;

private:
    /// Hidden or switched off, it keeps its value as it stands.
    bool TakesTyping() const { return editing && IsRunning() && IsInteractable(); }
    void Show();

    std::string value;
    bool editing = false;
    float editingSince = 0;  ///< real time, for the caret
};

}  // namespace kestrun::ui
