/*
 * Builds the training yard's touch controls and the run of cards that teach them. The controls are
 * made first, all hidden, and each lesson then looks up by name the ones it brings on. A lesson is
 * a hidden group holding a card and the components that act when it is shown. The groups go to the
 * tutorial in teaching order, each with its delay, and showing one hides the card before it. The
 * hub must already hold its flying body, because the Fly button takes its switch from there.
 */
#include "content/scenes/tutorial_lessons.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/hud/hud_layout.h"
#include "engine/input/look_area.h"
#include "engine/input/touch_stick.h"
#include "game/core/enable_events.h"
#include "game/core/gameplay_controller.h"
#include "game/frontend/tutorial.h"
#include "game/hero/fly_behaviour.h"
#include "game/missions/small_dialogs.h"

namespace kestrun::content::scenes {
namespace {

using namespace hud;
using namespace hud::layout;

// Reference pixels.
constexpr Vec2 cardSize{1000, 214};
constexpr float cardIcon = 110;
constexpr Vec2 wayOn{360, 112};

// One row of the teaching plan. Each entry in `controls` must match the name of an object that
// AddControls makes, since the lesson finds it by that text.
struct Lesson {
    const char* name;
    Icon icon;
    const char* heading;
    const char* body;
    float after;  // s of game time after the lesson before it
    /// The controls that come on with it.
    std::vector<const char*> controls;
};

// The order here is the teaching order, and the last row gets the button into the city. Taken as
// gaps, the delays put the cards 0, 8, 16, 26, 42 and 50 s after the first.
const std::vector<Lesson>& Lessons() {
    static const std::vector<Lesson> lessons = {
        {"MoveLesson",
         Icon::Sprint,
         "Move and look",
         "Drag the stick or press W A S D to walk. Drag anywhere else, or use the arrows, to look around.",
         0,
         {"LookArea", "MoveStick"}},
        {"JumpLesson", Icon::Jump, "Jump", "Tap Jump or press Space to hop up onto the crates ahead.", 8, {"Jump"}},
        {"SprintLesson",
         Icon::Sprint,
         "Super speed",
         "Hold Sprint or Shift and race down the striped track to the tower.",
         8,
         {"Sprint"}},
        {"FlyLesson",
         Icon::Fly,
         "Fly",
         "Tap Fly or press F. The stick flies where you look, up too; hold the rocket or Shift for speed. Reach the "
         "golden ring.",
         10,
         {"Fly"}},
        {"LandLesson", Icon::Down, "Land", "Tap Fly or press F again to drop back onto your feet.", 16, {}},
        {"DoneLesson", Icon::Star, "Ready", "That is all it takes. The island is waiting for you.", 8, {}},
    };
    return lessons;
}

// Stretched over its parent, so that what is placed inside can anchor to the whole screen's edges.
Object& Group(Object& parent, std::string_view name) {
    Object& group = parent.AddChild(name);
    group.Add<ui::RectTransform>().Stretch();
    return group;
}

/// The stick, the look area and the action buttons, each hidden until its lesson.
void AddControls(game::GameplayController& hub, Object& hud) {
    Object& controls = Group(hud, "PlayerControls");
    // Both of the hub's fields point at this one group.
    hub.playerControls = hub.playerController = controls;
    AddLookArea(controls, "LookArea").Self().Hide();
    PlaceAt(AddStick(controls, "MoveStick").Self(), layout::stick).Self().Hide();
    ui::Button& jump = AddActionButton(controls, "Jump", Icon::Jump, "Space");
    PlaceAt(jump.Self(), layout::jump);
    hub.controllerbtns = {jump.Self()};
    ui::Button& run = AddActionButton(controls, "Sprint", Icon::Sprint, "Shift");
    PlaceAt(run.Self(), layout::sprint);
    run.onPress.Add(hub, &game::GameplayController::PlaySprintParticles, true);
    run.onRelease.Add(hub, &game::GameplayController::PlaySprintParticles, false);
    hub.SimpleSprintButton = run.Self();

    // The hub swaps the bodies; the flyer's own switch lifts it off and sets it down.
    ui::Button& fly = AddActionButton(controls, "Fly", Icon::Fly, "F");
    PlaceAt(fly.Self(), layout::fly);
    fly.onClick.Add(hub, &game::GameplayController::FlyingHeroMethod);
    // Taken while the scene is built, so the hero's bodies have to be in place before the lessons
    // are added.
    const Ref<game::FlyBehaviour> flight = hub.FlyPlayer->Get<game::FlyBehaviour>();
    fly.onClick.Add(hub, [flight] { flight->FlyingHeroMethod(); });
    hub.flyBtn = fly.Self();
    ui::Button& sprint = AddActionButton(controls, "FlySprint", Icon::FlySprint, "Shift");
    // Shares Jump's place, so the two must not show together. No lesson lists this button; the hub
    // holds it instead.
    PlaceAt(sprint.Self(), layout::jump);
    hub.FlySprintButton = sprint.Self();
    for (Object* each : {&jump.Self(), &run.Self(), &fly.Self(), &sprint.Self()}) each->Hide();
}

/// A lesson's card at the top middle, with its icon on the left, its heading and its words.
Object& AddLessonCard(Object& lesson, const Lesson& taught, float textWidth) {
    Object& card = AddPanel(lesson, "Card", cardSize);
    Place(card, topMiddle, {0, -style::margin});
    Place(AddIcon(card, "Icon", taught.icon, cardIcon, palette::heroGold).Self(), {0, 0.5f}, {style::padding, 0});
    // Half a padding lies between icon and words: the icon starts one padding in, the text at one
    // and a half plus the icon's width.
    const float textLeft = style::padding * 1.5f + cardIcon;
    ui::Text& heading = AddLabel(card, "Heading", taught.heading, style::headingText, style::text, ui::Align::Start);
    heading.style.bold = true;
    heading.Rect().size.x = textWidth;
    Place(heading.Self(), {0, 1}, {textLeft, -style::padding * 0.75f});
    ui::Text& words = AddLabel(card, "Body", taught.body, style::bodyText, style::textDim, ui::Align::Start);
    // Two lines' room, at the same 1.3 of the text size that the heading is given below.
    words.Rect().size = {textWidth, style::bodyText * 2.6f};
    words.style.vertical = ui::Align::Start;
    Place(words.Self(), {0, 1}, {textLeft, -style::padding * 0.75f - style::headingText * 1.3f});
    return card;
}

}  // namespace

void AddLessons(game::GameplayController& hub, Object& hud, game::MTutorial& tutorial) {
    AddControls(hub, hud);
    Object& lessons = Group(hud, "Lessons");
    // One and a half paddings left of the text and one to its right. Were the padding 20, the text
    // would start at 140, be 840 wide and end at 980 of the card's 1000.
    const float textWidth = cardSize.x - 2.5f * style::padding - cardIcon;
    Ref<Object> previous;
    for (size_t i = 0; i < Lessons().size(); ++i) {
        const Lesson& taught = Lessons()[i];
        Object& lesson = Group(lessons, taught.name);
        auto& shows = lesson.Add<game::TutorialEnabled>();
        for (const char* control : taught.controls) shows.objs.push_back(hud.Find(control));
        const bool last = i + 1 == Lessons().size();
        // The last card's words give up the button's width and a gap, so that they do not run
        // under it.
        Object& card = AddLessonCard(lesson, taught, last ? textWidth - wayOn.x - style::spacing : textWidth);
        if (last) {
            ui::Button& next = AddButton(card, "Next", "Into the city", ButtonLook::Primary, wayOn);
            Place(next.Self(), {1, 0.5f}, {-style::padding, 0});
            next.onClick.Add(tutorial, &game::MTutorial::StartGame);
            // The way on comes a little after the last words, once they have been read.
            next.Self().Hide();
            lesson.Add<game::EnableEndDialog>().endDialog = next.Self();
        }
        // The controls stay on; the words make way for the next lesson's.
        if (previous) lesson.Add<game::EnableCams>().OnEnableEvent.Add(lesson, [previous] { previous->Hide(); });
        // The handler above captured its own copy of the reference, so moving on here does not
        // change which card it hides. The card is kept, not the lesson, so the lesson's group
        // stays on.
        previous = card;
        lesson.Hide();
        // The two lists run in parallel: a lesson and its delay must be added together to keep the
        // same index.
        tutorial.controls.push_back(lesson);
        tutorial.delays.push_back(taught.after);
    }
}

}  // namespace kestrun::content::scenes
