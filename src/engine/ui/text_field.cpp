/*
 * Edits a string from typed text and keys between a press and `EndEdit`. Both change a copy that
 * `SetValue` takes over, so the event is raised once for each change, after the views show it.
 * `Update` refreshes the views each frame for the caret, and ends the editing once the field stops
 * being interactable.
 */
#include "engine/ui/text_field.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace kestrun::ui {
namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx.
bool StartsCharacter(char byte) { return (static_cast<uint8_t>(byte) & 0xc0) != 0x80; }

int CharacterCount(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, StartsCharacter)); }

}  // namespace

void TextField::SetValue(std::string_view newValue) {
    if (value == newValue) return;
    value = newValue;
    Show();
    onValueChanged.Raise(value);
}

void TextField::EndEdit() {
    if (!editing) return;
    // Cleared before the event, so a listener that ends the editing again finds nothing to do.
    editing = false;
    Show();
    onEndEdit.Raise(value);
}

void TextField::Pressed(const Pointer&) {
    if (editing) return;
    editing = true;
    editingSince = Time::RealNow();
    Show();
}

void TextField::Update() {
    if (!editing) return;
    if (!IsInteractable()) return EndEdit();
    Show();
}

void TextField::KeyPressed(std::string_view key) {
    if (!TakesTyping()) return;
    if (key == "Backspace" && !value.empty()) {
        std::string shorter = value;
        // Takes off a whole character: `shorter.size()` is the place of the byte just dropped, so
        // the two bytes of "é" go together.
        do shorter.pop_back();
        while (!shorter.empty() && !StartsCharacter(value[shorter.size()]));
        SetValue(shorter);
    } else if (key == "Return" || key == "Enter" || key == "Keypad Enter") {
        EndEdit();
    }
}

void TextField::Typed(std::string_view typed) {
    if (!TakesTyping()) return;
    std::string longer = value;
    for (size_t at = 0; at < typed.size();) {
        size_t next = at + 1;
        while (next < typed.size() && !StartsCharacter(typed[next])) ++next;
        const std::string_view character = typed.substr(at, next - at);
        at = next;
        if (digitsOnly && !(character.size() == 1 && character[0] >= '0' && character[0] <= '9')) continue;
        // Counts characters rather than bytes; what does not fit is dropped from here on.
        if (characterLimit > 0 && CharacterCount(longer) >= characterLimit) break;
        longer.append(character);
    }
    SetValue(longer);
}

void TextField::Show() {
    // The caret shows at 0.3 s after the press, is hidden at 0.7 s and shows again at 1.2 s.
    const bool caretShown = editing && std::fmod(Time::RealNow() - editingSince, 2 * caretBlink) < caretBlink;
    if (textView) {
        // What was typed shows as typed: a "<color=red>" in a name is no mark.
        textView->style.marks = false;
        // On one line within the field, however long: its start, or while typing its end, where the caret is.
        textView->style.wrap = false;
        textView->style.ellipsis = true;
        textView->style.keepEnd = editing;
        textView->text = value + (caretShown ? "|" : "");
    }
    if (placeholder) placeholder->Self().SetActive(value.empty() && !editing);
}

}  // namespace kestrun::ui
