#include "playtest/fingers.h"

#include <cmath>

#include <fmt/format.h>

#include "content/city/street_plan.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/input/look_area.h"
#include "engine/input/touch_stick.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "playtest/hero.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/world.h"

namespace playtest {

using namespace kestrun;

namespace {

constexpr int dragSteps = 4;                ///< frames that a drag is spread over
constexpr float monkeyHoldLongest = 1;      ///< s
constexpr float monkeyPauseLongest = 0.4f;  ///< s between the monkey's moves
constexpr float monkeyDragLongest = 300;    ///< pixels
/// s with nothing at all to touch, after which the game is stuck: longer than any loading, ad or scene that plays
/// itself out.
constexpr double monkeyStuckLongest = 60;
/// m under the sea floor that the hero's body or vehicle never reaches, unless it fell through the world.
constexpr float belowSeaFloor = 20;

Vec2 CenterOf(const ui::PointerTarget& widget) { return widget.Self().Get<ui::RectTransform>()->ScreenCenter(); }

/// Quitting, and leaving the city for the main menu, end what a monkey run sets out to try.
bool Quits(const std::string& name) {
    return name.find("Quit") != std::string::npos || name.find("Exit") != std::string::npos || name == "Home";
}

template <class Widget>
bool IsTappable(const Ref<Widget>& widget) {
    return widget && ui::Interface::Get().WhyNotTappable(widget->Self()).empty();
}

/// Fails once the hero's body or vehicle is out of the world: through the ground, or past its walls.
void NeedHeroInWorld() {
    const Ref<Object> body = HeroBody();
    if (!body) return;
    using city::StreetPlan;
    const Vec3 at = body->Position();
    const bool inside = std::abs(at.x) <= StreetPlan::worldHalfSize && std::abs(at.z) <= StreetPlan::worldHalfSize &&
                        at.y >= StreetPlan::seaDepth - belowSeaFloor && at.y <= StreetPlan::worldHeight;
    if (!inside) throw Failure(fmt::format("the hero has left the world, at {:.1f} {:.1f} {:.1f}", at.x, at.y, at.z));
}

}  // namespace

void Tap(Session& session, const std::string& widget) {
    const Vec2 center = CenterOf(NeedTappable(widget));
    const int finger = session.NewFinger();
    InputFeed::FingerDown(finger, center);
    session.Frame();
    InputFeed::FingerUp(finger, center);
    session.Frame();
}

void Press(Session& session, const std::string& widget) {
    if (session.pressedWidgets.contains(widget)) throw Failure(widget + " is pressed already");
    const Vec2 center = CenterOf(NeedTappable(widget));
    const int finger = session.NewFinger();
    session.pressedWidgets[widget] = finger;
    InputFeed::FingerDown(finger, center);
    session.Frame();
}

void Release(Session& session, const std::string& widget) {
    const auto pressed = session.pressedWidgets.find(widget);
    if (pressed == session.pressedWidgets.end()) throw Failure(widget + " was not pressed");
    const int finger = pressed->second;
    session.pressedWidgets.erase(pressed);
    // Where it is now, if it is still there; the finger lifts all the same.
    Vec2 where;
    if (!Input::FingerPosition(finger, where)) throw Failure(widget + " is no longer held");
    if (const Ref<ui::PointerTarget> shown = FindWidget(widget)) where = CenterOf(*shown);
    InputFeed::FingerUp(finger, where);
    session.Frame();
}

void HoldStick(Session& session, Vec2 push) {
    if (push == Vec2{}) {
        if (session.stickFinger) InputFeed::FingerUp(*session.stickFinger, {});
        session.stickFinger.reset();
        return session.Frame();
    }
    const Ref<TouchStick> stick = Scenes::FindComponent<TouchStick>();
    if (!stick) throw Failure("there is no move stick shown");
    const std::string why = ui::Interface::Get().WhyNotTappable(stick->Self());
    if (!session.stickFinger && !why.empty()) throw Failure("the move stick " + why);
    const ui::RectTransform& rect = *stick->Self().Get<ui::RectTransform>();
    const ScreenRect local = rect.LocalRect();
    const float reach = stick->radius > 0 ? stick->radius : local.size.x / 2;
    const Vec2 middle = local.min + local.size / 2.f;
    if (!session.stickFinger) {
        session.stickFinger = session.NewFinger();
        InputFeed::FingerDown(*session.stickFinger, rect.ToScreen()(middle));
    }
    InputFeed::FingerMoved(*session.stickFinger, rect.ToScreen()(middle + ClampLength(push, 1) * reach));
    session.Frame();
}

void Drag(Session& session, Vec2 pixels) {
    const Ref<LookArea> area = Scenes::FindComponent<LookArea>();
    if (!area) throw Failure("there is no look area shown");
    const std::string why = ui::Interface::Get().WhyNotTappable(area->Self());
    if (!why.empty()) throw Failure("the look area " + why);
    const Vec2 start = CenterOf(*area);
    const int finger = session.NewFinger();
    InputFeed::FingerDown(finger, start);
    session.Frame();
    for (int step = 1; step <= dragSteps; ++step) {
        InputFeed::FingerMoved(finger, start + pixels * (float(step) / dragSteps));
        session.Frame();
    }
    InputFeed::FingerUp(finger, start + pixels);
    session.Frame();
}

void Monkey(Session& session, double seconds) {
    RandomSequence& random = session.Random();
    const double end = session.Now() + seconds;
    double lastTouchable = session.Now();
    while (session.Now() < end) {
        std::vector<std::string> names = TappableNames();
        if (!names.empty()) {
            lastTouchable = session.Now();
        } else if (session.Now() - lastTouchable > monkeyStuckLongest) {
            throw Failure(fmt::format("stuck: nothing has been tappable for {:g} s", monkeyStuckLongest));
        }
        std::erase_if(names, Quits);
        const int move = random.Int(0, 4);
        if (move <= 1 && !names.empty()) {
            const std::string name = random.Pick(names);
            if (move == 0) {
                Tap(session, name);
            } else {
                Press(session, name);
                session.Wait(random.Float(0, monkeyHoldLongest));
                if (session.pressedWidgets.contains(name)) Release(session, name);
            }
        } else if (move == 2) {
            const Ref<TouchStick> stick = Scenes::FindComponent<TouchStick>();
            if (stick && (session.stickFinger || IsTappable(stick))) {
                HoldStick(session, random.InUnitCircle());
            } else if (session.stickFinger) {
                // The stick went away under the finger, as it does when the controls change: the finger lifts.
                HoldStick(session, {});
            }
        } else if (move == 3 && IsTappable(Scenes::FindComponent<LookArea>())) {
            Drag(session, random.InUnitCircle() * monkeyDragLongest);
        }
        session.Wait(random.Float(0, monkeyPauseLongest));
        NeedHeroInWorld();
    }
    if (session.stickFinger) HoldStick(session, {});
}

}  // namespace playtest
