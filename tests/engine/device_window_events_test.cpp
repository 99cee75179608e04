/*
 * Puts made-up SDL events on the real queue and checks what the engine's input reports after one
 * pump and one frame. Each test pushes its events first and then calls Handle, which carries them
 * through and returns what that frame saw. Mouse, touch, keys and text are compared event by
 * event, focus and quitting by the engine's state.
 */
#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/platform/window_events.h"
#include "render_scene.h"

namespace kestrun {
namespace {

class DeviceWindowEventsTest : public RenderTest {
protected:
    // Tests count events exactly, so whatever is already waiting in the queue is cleared first.
    DeviceWindowEventsTest() : events(window) { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    // SDL copies the event into its queue, so the address of a parameter is enough. It returns 1
    // only when the event was added, not when a filter dropped it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void PushButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.button = {.type = type, .button = button, .x = x, .y = y};
        Push(event);
    }
    // A nonzero repeat marks a press that the system repeats while the key is held down.
    static void PushKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.key = {.type = type, .repeat = repeat, .keysym = {.sym = key}};
        Push(event);
    }
    static void PushWindow(SDL_WindowEventID what) {
        SDL_Event event{};
        event.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)};
        Push(event);
    }

    /// Pumps and runs a frame, and gives what the frame's input saw.
    std::vector<InputEvent> Handle() {
        events.Pump(*engine);
        Frames(1);
        const auto seen = Input::Events();
        return {seen.begin(), seen.end()};
    }

    WindowEvents events;
};

TEST_F(DeviceWindowEventsTest, MouseIsFingerZeroAndItsOtherButtonLooks) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20);
    SDL_Event motion{};
    motion.motion = {
        .type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK | SDL_BUTTON_RMASK, .x = 15, .y = 17, .xrel = 5, .yrel = -3};
    Push(motion);
    const auto seen = Handle();
    // Three pushes give three events, but not one each: the right button's press gives none, and
    // the motion with both buttons held gives a finger move and a look drag.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, InputEvent::Kind::FingerDown);
    EXPECT_EQ(seen[0].finger, 0);
    EXPECT_EQ(seen[0].position, (Vec2{10, pictureSize.y - 20})) << "from the bottom left";
    EXPECT_EQ(seen[1].kind, InputEvent::Kind::FingerMoved);
    EXPECT_EQ(seen[1].position, (Vec2{15, pictureSize.y - 17}));
    EXPECT_EQ(seen[2].kind, InputEvent::Kind::LookDrag);
    EXPECT_EQ(seen[2].position, (Vec2{5, 3})) << "moving up drags up";
}

TEST_F(DeviceWindowEventsTest, TouchFingersCountFromOne) {
    SDL_Event touch{};
    // SDL gives touches as fractions of the window from its top left. A y of 0.25 is 0.75 from the
    // bottom, which is 90 in a picture 120 high.
    touch.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.5f, .y = 0.25f};
    Push(touch);
    touch.tfinger.fingerId = 12;
    Push(touch);
    touch.tfinger.type = SDL_FINGERUP;
    touch.tfinger.fingerId = 77;
    Push(touch);
    const auto seen = Handle();
    ASSERT_EQ(seen.size(), 3u);
    // Fingers are numbered in the order they touch, whatever their SDL ids, and keep that number
    // until they lift. Zero is left to the mouse.
    EXPECT_EQ(seen[0].finger, 1);
    EXPECT_EQ(seen[0].position, (Vec2{80, 90}));
    EXPECT_EQ(seen[1].finger, 2);
    EXPECT_EQ(seen[2].kind, InputEvent::Kind::FingerUp);
    EXPECT_EQ(seen[2].finger, 1);
}

TEST_F(DeviceWindowEventsTest, KeysGoByNameWithoutRepeats) {
    PushKey(SDL_KEYDOWN, SDLK_w);
    PushKey(SDL_KEYDOWN, SDLK_w, 1);
    PushKey(SDL_KEYDOWN, SDLK_LSHIFT);
    PushKey(SDL_KEYUP, SDLK_w);
    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "é");
    Push(text);
    const auto seen = Handle();
    std::vector<std::string> names;
    for (const InputEvent& event : seen) names.push_back(event.text);
    // Five pushes give four events, as the repeated press is dropped.
    EXPECT_THAT(names, testing::ElementsAre("W", "Left Shift", "W", "é"));
    EXPECT_EQ(seen[2].kind, InputEvent::Kind::KeyUp);
    EXPECT_EQ(seen[3].kind, InputEvent::Kind::Text);
}

TEST_F(DeviceWindowEventsTest, LosingFocusLetsGoAndClosingQuits) {
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    Handle();
    EXPECT_TRUE(Input::KeyHeld("Space"));

    // No key-up is pushed, so the loss of focus alone must release the key.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    Handle();
    EXPECT_FALSE(engine->HasFocus());
    EXPECT_FALSE(Input::KeyHeld("Space"));
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Handle();
    EXPECT_TRUE(engine->HasFocus());

    EXPECT_FALSE(engine->QuitRequested());
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    Handle();
    EXPECT_TRUE(engine->QuitRequested());

    // Starts afresh, so that the quit already asked for can't satisfy the last check.
    Restart();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Handle();
    EXPECT_TRUE(engine->QuitRequested()) << "as when the system asks the program to end";
}

}  // namespace
}  // namespace kestrun
