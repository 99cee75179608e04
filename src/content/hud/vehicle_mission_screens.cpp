/*
 * Builds the screens of the ambulance, taxi and helicopter series, each described by one constant
 * Series that the shared builders read. Start screens and end popups go on a canvas of their own,
 * while offers, countdowns and the fare card go into the HUD. Through the member pointers in
 * Series each builder stores its object in the right field of the hub or the mission manager, and
 * binds the buttons to that series' operations. All these pieces are built hidden, and the game's
 * components find them through the stored references.
 */
#include "content/hud/hud_layout.h"
#include "content/hud/mission_screens.h"
#include "engine/time/tween_preset.h"
#include "engine/ui/canvas.h"
#include "game/ads/ad_components.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/ambulance_player.h"
#include "game/missions/heli_mission_player.h"
#include "game/missions/mission_popups_vehicle.h"
#include "game/missions/taxi_player.h"

namespace kestrun::content::hud {
namespace {

constexpr int screensLayer = 44;  ///< canvas order: over the HUD, under the mission popups
// Sizes in reference pixels.
constexpr Vec2 startSize{1000, 440};
constexpr Vec2 footButton{300, 112};
constexpr Vec2 endSize{760, 250};
/// Narrow enough to stay clear of the minimap, which reaches in under the top row on a 4:3 screen.
constexpr Vec2 countdownSize{280, 150};
// The countdown is centred, so it reaches 280 / 2 = 140 right of the middle. The other side is the
// minimap's left edge, counted from the same middle on the narrowest screen. Widening the one or
// moving the other too far stops the build.
static_assert(countdownSize.x / 2 + style::spacing <=
                  layout::narrowestScreen / 2 + layout::minimapSpot.middle.x - layout::minimap / 2,
              "the countdown would overlap the minimap");
// A spot names the middle of what stands there, so half of these 360 is added below to put the
// card's left edge at the stick's right limit.
constexpr Vec2 fareSize{360, layout::gauge};
/// Where a mission's clock stands, which no taxi mission has; wider than the clock, it keeps clear of the stick.
constexpr layout::Spot fare{layout::bottomLeft, {layout::rightOfStick + fareSize.x / 2, layout::clock.middle.y}};
constexpr float noteGrow = 1.06f;  ///< of the offer's note as it opens
constexpr float noteGrowTime = 0.3f;
// Shared by the complete popup's first words and its moreToCome, so that the two stay the same.
constexpr const char* nextJob = "Well driven! The next job comes along shortly.";

/// What each series shows.
struct Series {
    // Prefix of the object names: "Taxi" gives TaxiStartScreen, TaxiOffer, TaxiCountdown and
    // TaxiFailPopup.
    const char* name;
    const char* title;
    const char* words;
    // Read by AddOffer alone; the helicopter goes through AddFlightOffer, which has no note to put
    // it in.
    const char* offer;
    const char* failWords;
    // Bound to the start screen's button and to the offer's, so both ways in run the same
    // operation.
    void (game::MissionManager::*start)();
    void (game::MissionManager::*close)();
    // Pointers to members, so that one builder can fill a different field for each series. The
    // start screen is a field of the hub, the two below are fields of the mission manager.
    Ref<Object> game::GameplayController::*startScreen;
    // Receives the offer's root, not its button or note, so hiding it takes the whole offer away.
    Ref<Object> game::MissionManager::*popup;
    Ref<Object> game::MissionManager::*msgTimer;
};

const Series ambulance{"Ambulance",
                       "Ambulance",
                       "Pick up the patient and rush them to the hospital before the clock runs out.",
                       "Patients are waiting. Take the next one to the hospital?",
                       "You left the ambulance too long.",
                       &game::MissionManager::StartAmbulanceMission,
                       &game::MissionManager::CloseAmbuMissionStartScreen,
                       &game::GameplayController::AmbulanceMissionStartScreen,
                       &game::MissionManager::AmbuMissionPopup,
                       &game::MissionManager::AmbuMsgTimer};
const Series taxi{"Taxi",
                  "Taxi",
                  "A passenger waits nearby. Pick them up and drive them where they need to go.",
                  "A passenger is waiting. Take the fare?",
                  "You left the taxi too long.",
                  &game::MissionManager::StartTaxiMission,
                  &game::MissionManager::CloseTaxiMissionStartScreen,
                  &game::GameplayController::TaxiMissionStartScreen,
                  &game::MissionManager::TaxiMissionPopup,
                  &game::MissionManager::TaxiMsgTimer};
const Series helicopter{"Helicopter",
                        "Helicopter",
                        "Fly the route: pass through every ring in the sky, one after another.",
                        "",
                        "You left the helicopter too long, or lost it.",
                        &game::MissionManager::StartHelicopterMission,
                        &game::MissionManager::CloseHelicopterMissionStartScreen,
                        &game::GameplayController::HelicopterMissionStartScreen,
                        &game::MissionManager::HelicopterMissionPopup,
                        &game::MissionManager::HelicopterMsgTimer};

// Gives the label back so that a caller can restyle it, as AddOffer does for its smaller note, or
// keep it, as AddEndPopup does for the description.
ui::Text& Words(Object& panel, std::string_view text, Vec2 size, float y) {
    ui::Text& line = AddLabel(panel, "Words", text, style::bodyText, style::textDim);
    line.Rect().size = size;
    line.Rect().position = {0, y};
    return line;
}

// Puts a series' start screen on the layer, with Later bound to the series' close and Start to its
// start.
void AddStartScreen(game::GameplayController& hub, game::MissionManager& missions, Object& layer,
                    const Series& series) {
    Object& panel = AddPopup(layer, std::string(series.name) + "StartScreen", startSize, series.title);
    Words(panel, series.words, {startSize.x - 2 * style::padding, 120}, 30);
    ui::Button& later = AddButton(panel, "Later", "Later", ButtonLook::Secondary, footButton);
    // The two buttons stand half a button and half a gap to either side of the middle. With 300
    // wide buttons that is 150 plus half the spacing, which leaves exactly one spacing between
    // them.
    Place(later.Self(), {0.5f, 0}, {-(footButton.x + style::spacing) / 2, style::padding});
    later.onClick.Add(missions, series.close);
    ui::Button& start = AddButton(panel, "StartMission", "Start", ButtonLook::Primary, footButton);
    Place(start.Self(), {0.5f, 0}, {(footButton.x + style::spacing) / 2, style::padding});
    start.onClick.Add(missions, series.start);
    // AddPopup gives the inner panel; its parent is the whole screen. That parent is what must be
    // hidden and handed to the hub, or the rest of the popup would stay up.
    Object& screen = *panel.Parent();
    screen.Hide();
    hub.*series.startScreen = screen;
}

/// The offer's root over the stick, faded in as it shows, with its button in the corner.
ui::Button& AddOfferRoot(game::MissionManager& missions, Object& hud, const Series& series, std::string_view words,
                         ButtonLook look) {
    Object& offer = hud.AddChild(std::string(series.name) + "Offer");
    // Stretched over the HUD, so that the button and the note, placed by a corner of this root,
    // stand at the HUD's own corner.
    offer.Add<ui::RectTransform>().Stretch();
    // The same component serves all three series, whatever its name says. It needs the canvas
    // group, which is added here on the same object.
    offer.Add<game::AmbulanceMissionPopup>().cGroup = offer.Add<ui::CanvasGroup>();
    // As wide as the note's card and placed at the same corner, so in AddOffer the note opens
    // where the button stands.
    ui::Button& button = AddButton(offer, std::string(series.name) + "OfferButton", words, look,
                                   {layout::cardSize.x, style::buttonSize.y});
    Place(button.Self(), layout::bottomLeft, layout::preAdCardCorner);
    missions.*series.popup = offer;
    // The button is returned rather than the root; callers reach the root as its parent, so the
    // button must stay a direct child.
    return button;
}

/// The offer over the stick: a button, which opens a note with a start of its own for a while.
template <class Dialogue>
void AddOffer(game::MissionManager& missions, Object& hud, const Series& series) {
    ui::Button& open = AddOfferRoot(missions, hud, series, series.title, ButtonLook::Secondary);
    Object& offer = *open.Self().Parent();
    // Sits on the root and not on the note, which is hidden until the button asks the dialogue to
    // open it.
    auto& dialogue = offer.Add<Dialogue>();
    open.onClick.Add(dialogue, &game::VehicleDilogPopup::OpenPopupScreen);

    Object& note = AddPanel(offer, std::string(series.name) + "OfferNote", layout::cardSize);
    Place(note, layout::bottomLeft, layout::preAdCardCorner);
    ui::Text& words = Words(note, series.offer, {layout::cardSize.x - 2 * layout::cardInset, 110}, 40);
    words.style.size = style::smallText;
    ui::Button& start = AddButton(note, "OfferStart", "Start", ButtonLook::Primary, layout::cardButton);
    Place(start.Self(), {0.5f, 0}, {0, layout::cardInset});
    start.onClick.Add(missions, series.start);
    // Runs in real time, so a slowed or stopped game clock does not hold the note halfway.
    note.Add<TweenPreset>(tween::ScaleTo(note, Vec3{noteGrow}, noteGrowTime).PingPong(2).InRealTime());
    note.Hide();
    dialogue.PopupScreen = note;
    // The dialogue types name their button field differently, so the choice is made while
    // compiling and the other branch is dropped. A further dialogue type would fall into the else
    // branch and need a TaxiMissionButton too.
    if constexpr (std::is_same_v<Dialogue, game::AmbulanceDilogPopup>) {
        dialogue.AmbulanceMissionButton = open.Self();
    } else {
        dialogue.TaxiMissionButton = open.Self();
    }
    // Hides the root, while the note has its own hidden state: showing the offer again brings back
    // the button without opening the note.
    offer.Hide();
}

/// The helicopter's offer over the stick: one button that starts the next route.
void AddFlightOffer(game::MissionManager& missions, Object& hud, const Series& series) {
    ui::Button& start = AddOfferRoot(missions, hud, series, "Fly a route", ButtonLook::Primary);
    start.onClick.Add(missions, series.start);
    // The parent is the offer's root, which the manager holds; hiding just the button would leave
    // it hidden when the root is shown.
    start.Self().Parent()->Hide();
}

/// A timed popup in the middle that lets play go on around it.
game::DiablePopup& AddEndPopup(Object& layer, std::string_view name, std::string_view title, std::string_view words,
                               Color color) {
    Object& panel = AddPanel(layer, name, endSize);
    Place(panel, {0.5f, 0.5f}, {0, 80});
    ui::Text& heading = AddLabel(panel, "Title", title, style::headingText, color);
    heading.style.bold = true;
    heading.Rect().position = {0, 50};
    auto& popup = panel.Add<game::DiablePopup>();
    // The component keeps the label itself, so the text can be changed later without building a
    // new popup.
    popup.Description = Words(panel, words, {endSize.x - 2 * style::padding, 90}, -40);
    popup.cGroup = panel.Add<ui::CanvasGroup>();
    // Transparent as well as hidden, so showing the panel is not enough to see it: the alpha has
    // to be raised too.
    popup.cGroup->alpha = 0;
    panel.Hide();
    return popup;
}

/// The get-back countdown under the top row, with its fail popup.
template <class Counter>
Counter& AddCountdown(game::MissionManager& missions, Object& hud, Object& layer, const Series& series) {
    // The countdown belongs to the HUD but its fail popup to the layer, so hiding the countdown
    // does not take the popup with it.
    Object& panel = AddPanel(hud, std::string(series.name) + "Countdown", countdownSize);
    Place(panel, layout::topMiddle, {0, layout::underTopRowPanel});
    AddLabel(panel, "Words", "Get back in", style::smallText, style::textDim).Rect().position = {0, 40};
    // Blank until the counter, which gets this label below, writes the remaining time into it.
    ui::Text& count = AddLabel(panel, "Count", "", style::titleText, palette::danger);
    count.style.bold = true;
    count.Rect().position = {0, -20};
    auto& counter = panel.Add<Counter>();
    counter.Countertext = count;
    Object& fail =
        AddEndPopup(layer, std::string(series.name) + "FailPopup", "Mission failed", series.failWords, palette::danger)
            .Self();
    // A mission's end is the moment for an interstitial, where the ad layer allows one.
    fail.Add<game::Show_Admob_InterstitialAd>();
    counter.FailPopup = fail;
    panel.Hide();
    // The manager gets the panel that carries the counter, so it shows and hides both as one.
    missions.*series.msgTimer = panel;
    return counter;
}

}  // namespace

// The layer has to exist first, since both the start screens and the fail popups are built in it.
// The fare card is returned for the caller to pass on, as no field of the manager is set to it
// here.
Object& AddVehicleMissionScreens(game::GameplayController& hub, game::MissionManager& missions, Object& hud,
                                 Object& root) {
    Object& layer = root.AddChild("VehicleMissionScreens");
    layer.Add<ui::Canvas>().order = screensLayer;
    for (const Series* series : {&ambulance, &taxi, &helicopter}) AddStartScreen(hub, missions, layer, *series);
    // The three offers share one corner of the HUD, so two shown at once would lie on top of each
    // other.
    AddOffer<game::AmbulanceDilogPopup>(missions, hud, ambulance);
    AddOffer<game::TaxiDilogPopup>(missions, hud, taxi);
    AddFlightOffer(missions, hud, helicopter);
    AddCountdown<game::AmbulanceMsgTimeCounter>(missions, hud, layer, ambulance);
    AddCountdown<game::TaxiMsgTimeCounter>(missions, hud, layer, taxi);
    AddCountdown<game::HelicopterMsgTimeCounter>(missions, hud, layer, helicopter);
    game::DiablePopup& complete =
        AddEndPopup(layer, "VehicleCompletePopup", "Mission complete", nextJob, palette::success);
    // Set on this popup alone; the fail popups come from the same builder and keep the component's
    // default. The two texts below are the wordings for a series that goes on and for one that has
    // ended.
    complete.IsCompleteScreen = true;
    complete.moreToCome = nextJob;
    complete.seriesDone = "Well driven! That was the last job of the series.";
    complete.Self().Add<game::ShowMaxInter>();
    missions.CompleteScreen_JustPopup = complete.Self();

    Object& card = AddPanel(hud, "TaxiFare", fareSize);
    layout::PlaceAt(card, fare);
    AddLabel(card, "Words", "Taxi fare", style::smallText).Rect().Stretch(style::padding / 2);
    card.Hide();
    return card;
}

}  // namespace kestrun::content::hud
