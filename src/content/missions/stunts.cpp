/*
 * Makes each child of a checkpoint root a touchable stunt and builds the popup that reports on
 * them. One manager on the root holds the total and the popup. The popup gets two count panels,
 * parked off the left edge, and for each a pair of empty rects that mark its shown and parked
 * places. The reward hangs on the HUD itself, so hiding the popup does not hide it.
 */
#include "content/missions/stunts.h"

#include "content/art/palette.h"
#include "content/hud/hud_layout.h"
#include "engine/physics/colliders.h"
#include "game/missions/small_dialogs.h"
#include "game/missions/stunts.h"

namespace kestrun::content::missions {
namespace {

using namespace hud;

constexpr float reach = 4;  // m about a checkpoint's middle that touches it, enough for a car's roof or a rotor
constexpr Vec2 panelSize{560, 72};
/// Under the gauges and the radio of the car that the stunts are driven in, at the top left; parked off the screen's
/// left edge.
constexpr float shownX = style::margin;
// A full panel width and the margin to the left of the edge, so no part of a parked panel shows.
constexpr float parkedX = -panelSize.x - style::margin;
constexpr float firstY = layout::radio.middle.y - layout::radioSize.y / 2 - style::spacing;
constexpr float secondY = firstY - panelSize.y - style::spacing;
/// The reward's "+50" stands under the coins.
constexpr Vec2 rewardCorner{layout::coinsCorner.x, layout::coinsCorner.y - layout::gauge - style::spacing};

// An empty rect with the size and anchor of a count panel, so that its position can serve as one
// for the panel.
Ref<Object> Spot(Object& parent, const char* name, float x, float y) {
    Object& spot = parent.AddChild(name);
    spot.Add<ui::RectTransform>().size = panelSize;
    Place(spot, layout::topLeft, {x, y});
    return spot;
}

/// A count's panel, parked; gives its words.
ui::Text& CountPanel(Object& popup, const char* name, Icon icon, Color color, float y) {
    Object& panel = AddPanel(popup, name, panelSize);
    // Keeps the panel's background from catching taps meant for what lies under it.
    panel.Get<ui::Image>()->raycastTarget = false;
    Place(panel, layout::topLeft, {parkedX, y});
    ui::Image& picture = AddIcon(panel, "Icon", icon, panelSize.y - 20, color);
    Place(picture.Self(), {0, 0.5f}, {style::padding / 2, 0});
    ui::Text& words = AddLabel(panel, "Words", "", style::bodyText, style::text, ui::Align::Start);
    words.style.bold = true;
    words.style.wrap = false;
    words.Rect().Stretch();
    // Makes room for the icon: 72 px and the padding come off the width, and the middle shifts 36
    // px right. The words then run from 72 px plus half the padding to half the padding short of
    // the right edge.
    words.Rect().size.x -= panelSize.y + style::padding;
    words.Rect().position.x = (panelSize.y + style::padding) / 2 - style::padding / 2;
    return words;
}

Object& AddReward(Object& hud) {
    ui::Text& amount = AddCounter(hud, "StuntReward", Icon::Coin, palette::coin, "+50");
    // The counter gives back its text, so its parent is what gets placed and hidden, icon
    // included.
    Object& reward = *amount.Self().Parent();
    Place(reward, layout::topRight, rewardCorner);
    reward.Add<game::RewardCollectedMsg>();
    reward.Hide();
    return reward;
}

Object& AddPopup(Object& hud) {
    Object& popup = hud.AddChild("StuntPopup");
    popup.Add<ui::RectTransform>().Stretch();
    auto& shows = popup.Add<game::StuntPopup>();
    shows.CollectedText = CountPanel(popup, "Collected", Icon::Check, palette::heroGold, firstY);
    shows.NotCollectedText = CountPanel(popup, "NotCollected", Icon::Star, palette::accent, secondY);
    // Found by name, so the panels must have been made above under these same names.
    shows.Collected = popup.Find("Collected");
    shows.NotCollected = popup.Find("NotCollected");
    shows.CollectedPos = Spot(popup, "CollectedPos", shownX, firstY);
    shows.NotCollectedPos = Spot(popup, "NotCollectedPos", shownX, secondY);
    // Same height as the shown place, so the two differ only in x.
    shows.collectedTempPos = Spot(popup, "CollectedParked", parkedX, firstY);
    shows.NotCollectedTempPos = Spot(popup, "NotCollectedParked", parkedX, secondY);
    shows.RewardCollectPopup = AddReward(hud);
    popup.Hide();
    return popup;
}

}  // namespace

void AddStunts(Object& checkpoints, Object& hud) {
    auto& stunts = checkpoints.Add<game::StuntsManager>();
    stunts.StuntScreenPopup = AddPopup(hud);
    for (Object* checkpoint : checkpoints.Children()) {
        checkpoint->Add<game::StuntCheckpoint>();
        auto& touch = checkpoint->Add<SphereCollider>();
        touch.SetRadius(reach);
        touch.SetTrigger(true);
        // Counted from the children, so the total follows when checkpoints are added or removed.
        ++stunts.TotalCount;
    }
}

}  // namespace kestrun::content::missions
