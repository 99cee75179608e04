/*
 * Empties SDL's event queue on each `Pump` and passes what it finds to the engine, `InputFeed` or
 * `Screen`. The mouse reports window units and touches report fractions of the window, both from
 * the top left; they are turned into drawn pixels from the bottom left before they are passed on.
 * Between calls the object remembers the numbers given to touches and whether a look drag is under
 * way.
 */
#include "engine/platform/window_events.h"

#include <SDL2/SDL.h>

#include "engine/core/engine.h"
#include "engine/input/input_feed.h"
#include "engine/platform/window.h"
#include "engine/render/screen_batch.h"

namespace kestrun {

Vec2 WindowEvents::ToScreen(Vec2 windowPoint) const {
    const Vec2 scale = window.PixelsPerPoint();
    // In a window 720 units high drawn with 1440 pixels, a y of 100 becomes 1440 - 200 = 1240.
    return {windowPoint.x * scale.x, window.Size().y - windowPoint.y * scale.y};
}

int WindowEvents::FingerFor(int64_t touchFinger) {
    // A known touch keeps its number and a new one takes the next. If touches 1 and 2 are down and
    // 1 lifts, a new touch becomes 3; numbering restarts at 1 only once all have lifted. 0 is left
    // for the mouse.
    const auto [entry, added] = touchFingers.try_emplace(touchFinger, nextFinger);
    if (added) ++nextFinger;
    return entry->second;
}

void WindowEvents::Pump(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: engine.RequestQuit(); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) engine.RequestQuit();
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // A button or key let go while another window has the focus may not be
                    // reported here, and would otherwise seem held for good.
                    InputFeed::ReleaseAll();
                    looking = false;
                    engine.SetFocus(false);
                }
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
                // Asks the window rather than the event, whose size is in window units and not in
                // drawn pixels.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(window.Size());
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // SDL can also report a touch as a mouse press; taking both would press finger 0
                // besides the touch's own finger.
                if (event.button.which == SDL_TOUCH_MOUSEID) break;  // the touch itself is handled
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                const Vec2 at = ToScreen({event.button.x, event.button.y});
                if (event.button.button == SDL_BUTTON_LEFT) {
                    down ? InputFeed::FingerDown(0, at) : InputFeed::FingerUp(0, at);
                } else if (event.button.button == SDL_BUTTON_RIGHT) {
                    looking = down;
                }
                break;
            }
            case SDL_MOUSEMOTION: {
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                if (event.motion.state & SDL_BUTTON_LMASK) {
                    InputFeed::FingerMoved(0, ToScreen({event.motion.x, event.motion.y}));
                }
                if (looking) {
                    const Vec2 scale = window.PixelsPerPoint();
                    // A movement is only scaled and turned upside down; unlike a position, it
                    // needs no offset by the window's height.
                    InputFeed::LookDrag({event.motion.xrel * scale.x, -event.motion.yrel * scale.y});
                }
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const Vec2 pixels = window.Size();
                const Vec2 at{event.tfinger.x * pixels.x, (1 - event.tfinger.y) * pixels.y};
                const int finger = FingerFor(event.tfinger.fingerId);
                if (event.type == SDL_FINGERDOWN) InputFeed::FingerDown(finger, at);
                if (event.type == SDL_FINGERMOTION) InputFeed::FingerMoved(finger, at);
                if (event.type == SDL_FINGERUP) {
                    InputFeed::FingerUp(finger, at);
                    // Forgotten only after the release was passed on under its number.
                    touchFingers.erase(event.tfinger.fingerId);
                    if (touchFingers.empty()) nextFinger = 1;
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key sends repeats; letting them through would make F11 flip full screen
                // back and forth.
                if (event.key.repeat) break;
                const char* name = SDL_GetKeyName(event.key.keysym.sym);
                // SDL gives an empty name to a key that has none.
                if (!*name) break;
                if (event.type == SDL_KEYDOWN) {
                    if (event.key.keysym.sym == SDLK_F11) window.SetFullScreen(!window.IsFullScreen());
                    InputFeed::KeyDown(name);
                } else {
                    InputFeed::KeyUp(name);
                }
                break;
            }
            case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
            default: break;
        }
    }
}

}  // namespace kestrun
