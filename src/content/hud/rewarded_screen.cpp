#include "content/hud/rewarded_screen.h"

#include "content/hud/style/widgets.h"

namespace kestrun::content::hud {
namespace {

constexpr Vec2 screenSize{760, 420};                  // reference px
constexpr float wordsHeight = 130;                    // reference px: room for three lines
constexpr Vec2 buttonSize{300, style::buttonSize.y};  // reference px: two side by side, inside the screen
constexpr float buttonsApart = 170;                   // reference px from the middle to each button's

}  // namespace

Object& AddRewardedScreen(Object& over, const RewardedOffer& offer) {
    Object& panel = AddPopup(over, offer.name, screenSize, offer.title);
    ui::RectTransform& words = AddLabel(panel, "Words", offer.words, style::bodyText, style::textDim).Rect();
    words.size = {screenSize.x - 2 * style::padding, wordsHeight};
    words.position = {0, 25};
    ui::Button& watch = AddButton(panel, "WatchAd", "Watch ad", ButtonLook::Reward, buttonSize);
    Place(watch.Self(), {0.5f, 0}, {buttonsApart, style::padding});
    watch.onClick.Add(offer.owner, offer.watch);
    ui::Button& close = AddButton(panel, "Close", "Close", ButtonLook::Secondary, buttonSize);
    close.key = "Escape";
    Place(close.Self(), {0.5f, 0}, {-buttonsApart, style::padding});
    close.onClick.Add(offer.owner, offer.close);
    Object& screen = *panel.Parent();
    if (offer.covers) screen.Add<CoveredPanel>().panel = offer.covers;
    screen.Hide();
    return screen;
}

void CoveredPanel::Enabled() {
    if (panel) panel->Hide();
}

void CoveredPanel::Disabled() {
    if (panel) panel->Show();
}

}  // namespace kestrun::content::hud
