/*
 * Buffers input as it is fed and turns it into state that holds for a whole frame. `InputFeed`
 * calls go through `Feed` into `pending`; in the input phase `Run` moves that batch to `events`
 * and applies it to the fingers, keys and look drag that `Input` reads. What is down is tracked
 * twice, as fed and as applied, because the two differ while events wait.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_feed.h"

namespace kestrun {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

/// Keeps what was fed until the next frame takes it, and what is held between frames.
class InputState final : public System {
public:
    void Feed(InputEvent event) {
        switch (event.kind) {
            case InputEvent::Kind::FingerDown: fedFingers[event.finger] = event.position; break;
            case InputEvent::Kind::FingerMoved:
                // A move without a down is dropped; `Apply` would otherwise add the finger and
                // count it as touching.
                if (!fedFingers.contains(event.finger)) return;
                fedFingers[event.finger] = event.position;
                break;
            case InputEvent::Kind::FingerUp:
                // An up for a finger that is not down makes no event, for example when
                // `ReleaseAll` has already let it go.
                if (fedFingers.erase(event.finger) == 0) return;
                break;
            // Unlike fingers, keys are not filtered here: a repeated down still becomes an event,
            // and `Apply` sorts out what is new.
            case InputEvent::Kind::KeyDown: fedKeys.insert(event.text); break;
            case InputEvent::Kind::KeyUp: fedKeys.erase(event.text); break;
            default: break;
        }
        pending.push_back(std::move(event));
    }

    void ReleaseAll() {
        // Walks a copy, since `Feed` erases from `fedFingers` on the way. Each finger is let go at
        // its last fed position, and the final `true` marks the event as cancelled.
        for (const auto& [finger, position] : std::map(fedFingers)) {
            Feed({InputEvent::Kind::FingerUp, finger, position, {}, true});
        }
        for (const auto& key : std::set(fedKeys)) Feed({InputEvent::Kind::KeyUp, 0, {}, key, true});
    }

    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        events = std::move(pending);
        // A moved-from vector has no guaranteed content, so it is emptied before the next frame
        // feeds it.
        pending.clear();
        // These sets and the look drag describe one frame; `held`, `fingers` and `keyboardUsed`
        // carry over.
        pressed.clear();
        released.clear();
        lookDrag = {};
        for (const InputEvent& event : events) Apply(event);
    }

    void FocusChanged(bool focused) override {
        // The releases are fed like other input, so keys and fingers still read as down until the
        // next input phase.
        if (!focused) ReleaseAll();
    }

    std::vector<InputEvent> events;
    std::map<int, Vec2> fingers;
    std::set<std::string, std::less<>> held, pressed, released;
    Vec2 lookDrag;
    bool keyboardUsed = false;

private:
    void Apply(const InputEvent& event) {
        switch (event.kind) {
            case InputEvent::Kind::FingerDown:
            case InputEvent::Kind::FingerMoved: fingers[event.finger] = event.position; break;
            case InputEvent::Kind::FingerUp: fingers.erase(event.finger); break;
            case InputEvent::Kind::LookDrag: lookDrag += event.position; break;
            case InputEvent::Kind::KeyDown:
                keyboardUsed = true;
                // A repeated down finds the key already in `held` and is no new press. Down, down,
                // up in one batch leaves the key in both `pressed` and `released`, but not in
                // `held`, so a quick tap is not lost.
                if (held.insert(event.text).second) pressed.insert(event.text);
                break;
            case InputEvent::Kind::KeyUp:
                if (held.erase(event.text) > 0) released.insert(event.text);
                break;
            // Typing changes no state here; readers find it in `events`.
            case InputEvent::Kind::Text: break;
        }
    }

    std::vector<InputEvent> pending;
    // What has been fed but not yet handled, so that letting go of everything knows what is down.
    std::map<int, Vec2> fedFingers;
    std::set<std::string, std::less<>> fedKeys;
};

InputState& State() { return SystemOf<InputState>(); }

// Each key is tested by itself. With both shifts held, letting go of the left one makes
// `KeyUp("Shift")` true while `KeyHeld("Shift")` stays true.
bool AnyMatches(const std::set<std::string, std::less<>>& keys, std::string_view wanted) {
    return std::ranges::any_of(keys, [&](const std::string& key) { return KeyMatches(wanted, key); });
}

}  // namespace

bool KeyMatches(std::string_view wanted, std::string_view pressed) {
    // The keyboard names the key "Ctrl", and a button's chip may spell it out.
    if (SameLetters(wanted, "Control")) wanted = "Ctrl";
    if (SameLetters(pressed, "Control")) pressed = "Ctrl";
    if (SameLetters(wanted, pressed)) return true;
    // Only the pressed name loses its side: wanted "Shift" matches pressed "Left Shift", but
    // wanted "Left Shift" does not match "Right Shift".
    for (std::string_view side : {"Left ", "Right "}) {
        if (pressed.starts_with(side) && SameLetters(wanted, pressed.substr(side.size()))) return true;
    }
    return false;
}

// The span views `events` itself, so it must not be kept past the next input phase.
std::span<const InputEvent> Input::Events() { return State().events; }
bool Input::KeyHeld(std::string_view key) { return AnyMatches(State().held, key); }
bool Input::KeyDown(std::string_view key) { return AnyMatches(State().pressed, key); }
bool Input::KeyUp(std::string_view key) { return AnyMatches(State().released, key); }
bool Input::KeyboardUsed() { return State().keyboardUsed; }
int Input::FingerCount() { return static_cast<int>(State().fingers.size()); }
Vec2 Input::LookDrag() { return State().lookDrag; }

bool Input::FingerPosition(int finger, Vec2& position) {
    const auto& fingers = State().fingers;
    const auto found = fingers.find(finger);
    // `position` is left as it was when the finger is not touching.
    if (found == fingers.end()) return false;
    position = found->second;
    return true;
}

void InputFeed::FingerDown(int finger, Vec2 position) {
    State().Feed({InputEvent::Kind::FingerDown, finger, position});
}
void InputFeed::FingerMoved(int finger, Vec2 position) {
    State().Feed({InputEvent::Kind::FingerMoved, finger, position});
}
void InputFeed::FingerUp(int finger, Vec2 position) { State().Feed({InputEvent::Kind::FingerUp, finger, position}); }
void InputFeed::LookDrag(Vec2 delta) { State().Feed({InputEvent::Kind::LookDrag, 0, delta}); }
void InputFeed::KeyDown(std::string_view key) { State().Feed({InputEvent::Kind::KeyDown, 0, {}, std::string(key)}); }
void InputFeed::KeyUp(std::string_view key) { State().Feed({InputEvent::Kind::KeyUp, 0, {}, std::string(key)}); }
void InputFeed::Text(std::string_view text) { State().Feed({InputEvent::Kind::Text, 0, {}, std::string(text)}); }
void InputFeed::ReleaseAll() { State().ReleaseAll(); }

}  // namespace kestrun
