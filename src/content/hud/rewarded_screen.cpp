#include "content/hud/rewarded_screen.h"

#include "content/hud/style/widgets.h"

namespace kestrun::content::hud {
namespace {

constexpr Vec2 screenSize{720, 320};  // reference px
constexpr float buttonsApart = 200;   // reference px from the middle to each button's

}  // namespace

Object& AddRewardedScreen(Object& over, const RewardedOffer& offer) {
    Object& panel = AddPopup(over, offer.name, screenSize, offer.title);
    AddLabel(panel, "Words", offer.words, style::bodyText, style::textDim).Rect().position = {0, 30};
    ui::Button& watch = AddButton(panel, "WatchAd", "Watch ad", ButtonLook::Reward);
    Place(watch.Self(), {0.5f, 0}, {buttonsApart, style::padding});
    watch.onClick.Add(offer.owner, offer.watch);
    ui::Button& close = AddButton(panel, "Close", "Close", ButtonLook::Secondary);
    Place(close.Self(), {0.5f, 0}, {-buttonsApart, style::padding});
    close.onClick.Add(offer.owner, offer.close);
    Object& screen = *panel.Parent();
    screen.Hide();
    return screen;
}

}  // namespace kestrun::content::hud
