/*
 * Keeps a value for each named axis, and for each button a count of holders and the frames in
 * which it last went down and up. Feeders write these, and the queries compare the stamps with the
 * current frame, so nothing needs clearing between frames.
 */
#include "engine/input/controls.h"

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/static.h"
#include "engine/time/time.h"

namespace kestrun {
namespace {

struct ButtonState {
    int holders = 0;
    // -1 until the button first goes down.
    int64_t downFrame = -1;
    int64_t upFrame = -1;
};

Static<std::map<std::string, float, std::less<>>> axes;
Static<std::map<std::string, ButtonState, std::less<>>> buttons;

const ButtonState* Find(std::string_view name) {
    const auto found = buttons.find(name);
    return found == buttons.end() ? nullptr : &found->second;
}

ButtonState& Named(std::string_view name) {
    const auto found = buttons.find(name);
    return found != buttons.end() ? found->second : buttons[std::string(name)];
}

}  // namespace

float Controls::Axis(std::string_view name) {
    const auto found = axes.find(name);
    return found == axes.end() ? 0 : found->second;
}

bool Controls::ButtonDown(std::string_view name) {
    const ButtonState* button = Find(name);
    return button && button->downFrame == Time::FrameCount();
}

bool Controls::ButtonHeld(std::string_view name) {
    const ButtonState* button = Find(name);
    return button && button->holders > 0;
}

bool Controls::ButtonUp(std::string_view name) {
    const ButtonState* button = Find(name);
    return button && button->upFrame == Time::FrameCount();
}

void Controls::SetAxis(std::string_view name, float value) {
    const auto found = axes.find(name);
    if (found != axes.end()) {
        found->second = value;
    } else {
        axes[std::string(name)] = value;
    }
}

void Controls::PressButton(std::string_view name) {
    ButtonState& button = Named(name);
    // Only the step from 0 to 1 holders stamps the frame. With two holders, the second press is no
    // new down, and the first release leaves 1 and stamps no up.
    if (button.holders++ == 0) button.downFrame = Time::FrameCount();
}

void Controls::ReleaseButton(std::string_view name) {
    ButtonState& button = Named(name);
    // A release without a press is ignored, which keeps the count from going negative.
    if (button.holders == 0) return;
    if (--button.holders == 0) button.upFrame = Time::FrameCount();
}

}  // namespace kestrun
