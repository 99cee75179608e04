/*
 * Builds two displays for the helicopter series and hands them to the game code that runs them.
 * The counter is one HUD panel shared by the routes' controllers, so the routes must be in the
 * scene first. The popup is a hidden canvas of its own under the root, given to the mission
 * manager, with its moving parts, sounds and two resting places wired to its animation component.
 */
#include "content/missions/heli_routes_hud.h"

#include "content/art/palette.h"
#include "content/hud/hud_layout.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "game/missions/heli_mission_routes.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_popups_vehicle.h"

namespace kestrun::content::missions {
namespace {

using namespace hud;

constexpr int popupLayer = 44;  ///< canvas order: with the other vehicle series' screens
// Sizes in reference pixels.
constexpr Vec2 counterSize{300, layout::gauge};
constexpr float fanSize = 200;
constexpr float turnMark = 72;
constexpr Vec2 dialogueSize{720, 150};
constexpr float fanHeight = 170;     // above the screen's middle
constexpr float parkedBelow = -900;  // the panel waits off the screen's foot

// Draws nothing: it marks a place for the dialogue, with the panel's own size and centre anchor so
// that the positions match.
Object& Spot(Object& parent, const char* name, Vec2 at) {
    Object& spot = parent.AddChild(name);
    spot.Add<ui::RectTransform>().size = dialogueSize;
    Place(spot, {0.5f, 0.5f}, at);
    return spot;
}

void AddCounter(Object& hud, Object& routes) {
    Object& panel = AddPanel(hud, "RouteCounter", counterSize);
    layout::PlaceAt(panel, layout::clock);
    ui::Image& ring = AddIcon(panel, "Icon", Icon::Fly, layout::gauge - 20, palette::sky);
    Place(ring.Self(), {0, 0.5f}, {style::padding / 2, 0});
    ui::Text& count = AddLabel(panel, "Count", "", style::bodyText);
    count.style.bold = true;
    count.Rect().Stretch();
    // Centres the text's box on what the icon's square leaves free: with a gauge of g that strip
    // runs from g to 300, and its middle lies g / 2 right of the panel's.
    count.Rect().position.x = layout::gauge / 2;
    panel.Hide();
    // The start points and the ring marker are children here too; they carry no
    // CheckpointController and are passed over.
    for (Object* route : routes.Children()) {
        if (const Ref<game::CheckpointController> checkpoints = route->Get<game::CheckpointController>()) {
            checkpoints->CP_CounterObj = panel;
            checkpoints->CP_Counter = count;
        }
    }
}

/// The emblem turns, the panel with the series' count slides up into view and away again.
void AddCompletePopup(game::MissionManager& missions, Object& root) {
    Object& layer = root.AddChild("HeliCompletePopup");
    layer.Add<ui::Canvas>().order = popupLayer;
    auto& popup = layer.Add<game::HeliCompleteAnimation>();
    popup.audioSource = layer.Add<AudioSource>();
    popup.CompleteSound = AudioClip::Load("MissionComplete");
    popup.DialougOpenSound = AudioClip::Load("DialogOpen");

    ui::Image& fan = AddIcon(layer, "Fan", Icon::Spin, fanSize, palette::heroGold);
    Place(fan.Self(), {0.5f, 0.5f}, {0, fanHeight});
    popup.Fan = fan.Self();
    const std::tuple<const char*, Icon, Ref<Object> game::HeliCompleteAnimation::*, float> turns[] = {
        {"AntiClockWise", Icon::Previous, &game::HeliCompleteAnimation::AntiClockWise, -1},
        {"ClockWise", Icon::Next, &game::HeliCompleteAnimation::ClockWise, 1}};
    for (const auto& [name, icon, member, side] : turns) {
        ui::Image& mark = AddIcon(layer, name, icon, turnMark, palette::sky);
        // `side` mirrors the marks about the fan: 200 / 2 + 72 puts their middles 172 to the left
        // and right, which leaves 36 between each mark and the fan's edge.
        Place(mark.Self(), {0.5f, 0.5f}, {side * (fanSize / 2 + turnMark), fanHeight});
        mark.Self().Hide();
        popup.*member = mark.Self();
    }

    // Shown at -40, the panel spans -115 to 35 in height, clear of the fan, whose foot is at 170 -
    // 100 = 70.
    popup.ExactLoc = Spot(layer, "DialogueShown", {0, -40});
    popup.TempLoc = Spot(layer, "DialogueParked", {0, parkedBelow});
    Object& dialogue = AddPanel(layer, "OuterDialogue", dialogueSize);
    // Starts exactly on DialogueParked, 860 below the place where it is shown.
    Place(dialogue, {0.5f, 0.5f}, {0, parkedBelow});
    ui::Text& title = AddLabel(dialogue, "Title", "Route flown", style::headingText, palette::success);
    title.style.bold = true;
    title.Rect().position = {0, 30};
    ui::Text& words = AddLabel(dialogue, "Words", "", style::bodyText, style::textDim);
    words.Rect().size = {dialogueSize.x - 2 * style::padding, 60};
    words.Rect().position = {0, -35};
    popup.OuterDialoug = dialogue;
    popup.MissionDescription = words;
    layer.Hide();
    missions.CompleteScreen_Heli_JustPopup = layer;
}

}  // namespace

void AddRouteScreens(game::MissionManager& missions, Object& root, Object& hud, Object& routes) {
    AddCounter(hud, routes);
    AddCompletePopup(missions, root);
}

}  // namespace kestrun::content::missions
