/*
 * Works out from the scene which prize the wheel stopped on, then demands two traces of its grant.
 * A ray from the wheel's middle finds a segment, whose object name is read as a number, and that
 * number picks one log line and one piece of panel text. Both must turn up for a good verdict; the
 * log is searched first, so a prize missing from both is reported as missing from the log.
 */
#include "playtest/wheel_prize.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/ui/flat_shape.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/frontend/spin_wheel.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/world.h"

namespace playtest {

using namespace kestrun;
using Panel = game::SpinWheelRewardPanel;

namespace {

/// What the grant of one kind of prize leaves behind.
struct Grant {
    std::string line;  ///< logged as it is granted
    std::string text;  ///< part of the reward panel's text
};

Grant GrantOf(int prize) {
    switch (prize) {
        case Panel::gun: return {"Gun Unlocked", "UNIQUE GUN"};
        case Panel::grenades: return {"Grenade Increamented", "GRENADES"};
        case Panel::powers: return {"Powers Increamented", "SUPERPOWERS"};
        // Any other number is itself the sum of coins, so a segment named 500 is looked for as
        // "$500".
        default: return {"Only Coins Granted", fmt::format("${}", prize)};
    }
}

/// The number that names the segment under the pointer, straight up from the wheel's middle.
std::optional<int> SegmentUnderPointer() {
    const Ref<game::SpinWheel> wheel = Scenes::FindComponent<game::SpinWheel>();
    if (!wheel) return {};
    const Ref<ui::RectTransform> rect = wheel->Self().Get<ui::RectTransform>();
    const Vec2 middle = rect ? rect->ScreenCenter() : Vec2(wheel->Self().Position());
    // The unlimited reach lets the ray meet a segment whatever size the wheel has on screen.
    const auto hit = ui::FlatShapes::Raycast(middle, {0, 10}, std::numeric_limits<float>::infinity());
    if (!hit) return {};
    const std::optional<double> number = Number(hit->shape->Self().Name());
    // A shape whose name is no number counts as no prize, so the verdict fails instead of looking
    // for a made-up grant.
    if (!number) return {};
    return static_cast<int>(*number);
}

}  // namespace

Verdict WheelPrizeGranted(Session& session) {
    const std::optional<int> prize = SegmentUnderPointer();
    if (!prize) return {false, "the wheel's pointer lies on no prize"};
    const Grant grant = GrantOf(*prize);
    const auto& lines = session.LogLines();
    if (std::ranges::none_of(lines,
                             [&](const std::string& line) { return line.find(grant.line) != std::string::npos; })) {
        return {false,
                fmt::format("the wheel's pointer lies on {}, and no line logged holds \"{}\"", *prize, grant.line)};
    }
    const auto texts = VisibleTexts();
    if (std::ranges::none_of(
            texts, [&](const auto* text) { return text->PlainText().find(grant.text) != std::string::npos; })) {
        return {false,
                fmt::format("the wheel's pointer lies on {}, and no visible text holds \"{}\"", *prize, grant.text)};
    }
    return {true, ""};
}

}  // namespace playtest
