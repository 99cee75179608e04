/*
 * Builds the intro's screens once and wires them to the mission. Each screen's object goes into a
 * field of `Mission01`, and each button here except the Skips calls the mission method that moves
 * the intro on: the first note leads to `StartRunCutScene`, the power button to `StartPower1`, the
 * objective to `StartGame`. The Skips get no click here, but are returned for the caller to bind
 * to the clips' timelines.
 */
#include "content/missions/intro_screens.h"

#include "content/hud/cut_scene_cover.h"
#include "content/hud/style/widgets.h"
#include "content/missions/story_screens.h"
#include "game/missions/intro_missions.h"

namespace kestrun::content::missions {
namespace {

using namespace hud;

constexpr Vec2 promptSize{1000, 420};
constexpr Vec2 powerPromptSize{980, 200};
constexpr Vec2 objectiveSize{1120, 520};

// Hidden from the start, since the clip it belongs to shows it at time 0 of its own timeline.
ui::Button& AddSkip(Object& canvas) {
    ui::Button& skip = AddCutSkip(canvas);
    skip.Self().Hide();
    return skip;
}

/// The prompt to try the first power: words at the left, the power's own button at the right; the square stays in
/// view above it.
void AddPowerPrompt(Object& canvas, game::Mission01& intro) {
    Object& panel = AddPanel(canvas, "PowerPrompt", powerPromptSize);
    Place(panel, {0.5f, 0}, {0, style::margin * 2});
    ui::Text& title = AddLabel(panel, "Title", "Stop them", style::headingText, style::text, ui::Align::Start);
    // The three paddings are the one left of the words, the one between words and button, and the
    // one right of the button.
    title.Rect().size.x = powerPromptSize.x - style::actionButton - 3 * style::padding;
    // The offset runs from the anchor with y upwards, so a top or right anchor takes a negative
    // one to stay inside the panel.
    Place(title.Self(), {0, 1}, {style::padding, -style::padding / 2});
    ui::Text& words = AddLabel(panel, "Words", "Tap your power and let them have it.", style::bodyText, style::textDim,
                               ui::Align::Start);
    words.Rect().size.x = title.Rect().size.x;
    Place(words.Self(), {0, 0}, {style::padding, style::padding});
    ui::Button& power = AddActionButton(panel, "Power1", Icon::Power1, "1");
    Place(power.Self(), {1, 0.5f}, {-style::padding, 0});
    power.onClick.Add(intro, &game::Mission01::StartPower1);
    panel.Hide();
    intro.Press2Screen = panel;
}

}  // namespace

IntroSkips AddIntroScreens(Object& canvas, game::Mission01& mission) {
    Object& blank = AddBlankPanel(canvas);
    blank.Hide();
    mission.BlankPanelScreen = blank;
    ui::Button& begin = AddNote(canvas, "Press1Screen", "Trouble on the plaza",
                                "The Red Hand's boss has brought his gang to the square, guns out. "
                                "Nobody else is going to stop him.",
                                "Next", promptSize);
    // `AddNote` hands back the button, and the screen is taken as the object two levels above it.
    // If a note nests its button at another depth, this line and the one for `ObjectiveScreen`
    // must change with it.
    mission.Press1Screen = *begin.Self().Parent()->Parent();
    begin.onClick.Add(mission, &game::Mission01::StartRunCutScene);
    AddPowerPrompt(canvas, mission);
    ui::Button& play = AddNote(canvas, "ObjectiveScreen", "The city needs you",
                               "The gang has scattered across the island. Missions wait at the glowing markers: "
                               "orange for support, purple for the FBI and blue for rescue. The map shows them all.",
                               "Next", objectiveSize);
    mission.ObjectiveScreen = *play.Self().Parent()->Parent();
    play.onClick.Add(mission, &game::Mission01::StartGame);
    ui::Button& first = AddSkip(canvas);
    mission.SkipButton1 = first.Self();
    ui::Button& last = AddSkip(canvas);
    mission.SkipButton2 = last.Self();
    return {first, last};
}

}  // namespace kestrun::content::missions
