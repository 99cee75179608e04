#include <algorithm>

#include <fmt/format.h>

#include "content/hud/hud_layout.h"
#include "content/hud/mission_screens.h"
#include "content/hud/rewarded_screen.h"
#include "content/hud/style/widgets.h"
#include "engine/ui/canvas.h"
#include "game/ads/ad_components.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/dead_dialog_alternate.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_passed_popup.h"
#include "game/missions/pausing_popups.h"

namespace kestrun::content::hud {
namespace {

constexpr int popupsLayer = 45;  ///< canvas order: over the HUD, under the ad panels that the player asks for
// Sizes in reference pixels.
constexpr Vec2 popupSize{1040, 470};
constexpr Vec2 footButton{300, 112};
constexpr float footGap = footButton.x + style::spacing;
constexpr Vec2 advertisementSize{620, 520};
constexpr float rewardSize = 96;  // of the passed popup's coins

struct Choice {
    const char* name;
    const char* words;
    ButtonLook look;
    std::function<void()> press;
};

/// A popup hidden at first and faded out, with its lines under the title; gives the panel.
Object& Frame(Object& layer, std::string_view name, std::string_view title, std::string_view words) {
    Object& panel = AddPopup(layer, name, popupSize, title);
    if (!words.empty()) {
        ui::Text& line = AddLabel(panel, "Words", words, style::bodyText, style::textDim);
        line.Rect().size = {popupSize.x - 2 * style::padding, 120};
        line.Rect().position = {0, 40};
    }
    Object& popup = *panel.Parent();
    popup.Get<ui::CanvasGroup>()->alpha = 0;
    popup.Hide();
    // Every popup leads back to the main menu from its top corner.
    ui::Button& home = AddIconButton(panel, "Home", Icon::Home);
    Place(home.Self(), layout::topLeft, {style::padding, -style::padding});
    home.onClick.Add(home, [] { game::PausingPopup::GoHome(); });
    return panel;
}

/// Centres the shown ones of `buttons` in a row along the panel's foot, in their order.
void LineUp(const std::vector<Ref<Object>>& buttons) {
    const auto shown = std::ranges::count_if(buttons, [](const Ref<Object>& button) { return button->IsActive(); });
    float x = -(static_cast<float>(shown) - 1) * footGap / 2;
    for (const Ref<Object>& button : buttons) {
        if (!button->IsActive()) continue;
        Place(*button, {0.5f, 0}, {x, style::padding});
        x += footGap;
    }
}

/// Lines its buttons up again each time its panel shows: one that was offered may be gone, as the double of a reward
/// once taken, or one added, as giving up once a mission runs.
class FootRow final : public Component {
public:
    std::vector<Ref<Object>> buttons;

protected:
    void Enabled() override { LineUp(buttons); }
};

/// A row of buttons along the panel's foot, the main way on at the right; gives them in that order.
std::vector<Ref<Object>> Foot(Object& panel, std::initializer_list<Choice> choices) {
    std::vector<Ref<Object>> buttons;
    for (const Choice& choice : choices) {
        ui::Button& button = AddButton(panel, choice.name, choice.words, choice.look, footButton);
        button.onClick.Add(button, choice.press);
        buttons.push_back(button.Self());
    }
    LineUp(buttons);
    panel.Add<FootRow>().buttons = buttons;
    return buttons;
}

void AddDeadPopup(game::GameplayController& hub, Object& layer) {
    Object& panel = Frame(layer, "DeadPopup", "You are down",
                          "Watch an ad to get up where you fell, or give up and start again at your spawn point.");
    Object& popup = *panel.Parent();
    auto& dead = popup.Add<game::DeadPopup>();
    dead.cGroup = popup.Get<ui::CanvasGroup>();
    // Down in a helicopter or on a jetpack, the city behind the popup is seen through the drone camera's stand-in.
    dead.DummyCamera = hub.DummyCamHeli;
    Foot(panel, {{"Restart", "Restart", ButtonLook::Secondary, [&dead] { dead.Restart(); }},
                 {"GiveUp", "Give up", ButtonLook::Danger, [&dead] { dead.CloseDialog(); }},
                 {"WatchAd", "Revive", ButtonLook::Reward, [&dead] { dead.EnableRewardedWeaponScreen(true); }}});
    dead.RewardedScreenPlayerDead =
        AddRewardedScreen(popup, "RewardedScreenPlayerDead", "Revive", "Watch an ad to get up where you fell.", dead,
                          &game::DeadPopup::RefillHealth, panel);
    hub.deadDialog = popup;
    layer.Add<game::DeadDialogAlternate>().deadDialog = popup;
}

void AddOutOfTimePopup(game::GameplayController& hub, Object& layer) {
    Object& panel = Frame(layer, "OutOfTimePopup", "Out of time",
                          fmt::format("Watch an ad for {}:{:02} more, or give up this mission.",
                                      game::OutOfTimePopup::extraMinutes, game::OutOfTimePopup::extraSeconds));
    Object& popup = *panel.Parent();
    auto& late = popup.Add<game::OutOfTimePopup>();
    late.cGroup = popup.Get<ui::CanvasGroup>();
    Foot(panel, {{"Restart", "Restart", ButtonLook::Secondary, [&late] { late.Restart(); }},
                 {"GiveUp", "Give up", ButtonLook::Danger, [&late] { late.CloseDialog(); }},
                 {"WatchAd", "More time", ButtonLook::Reward, [&late] { late.EnableRewardedWeaponScreen(true); }}});
    late.RewardedScreenOutOfTime =
        AddRewardedScreen(popup, "RewardedScreenOutOfTime", "More time",
                          fmt::format("Watch an ad and the clock starts again at {}:{:02}.",
                                      game::OutOfTimePopup::extraMinutes, game::OutOfTimePopup::extraSeconds),
                          late, &game::OutOfTimePopup::GetMoreTime, panel);
    hub.outOfTimeDialog = popup;
}

/// Online, an advertisement comes first, then the buttons. Giving up is offered only while a mission runs, as there
/// is nothing else to give up.
void AddPausePopup(game::MissionManager& missions, Object& root, Object& layer) {
    Object& panel = Frame(layer, "PausePopup", "Paused", "The city waits for you.");
    Object& popup = *panel.Parent();
    auto& pause = popup.Add<game::PausePopup>();
    pause.cGroup = popup.Get<ui::CanvasGroup>();
    const std::vector<Ref<Object>> buttons =
        Foot(panel, {{"Restart", "Restart", ButtonLook::Secondary, [&pause] { pause.Restart(); }},
                     {"GiveUp", "Give up", ButtonLook::Danger, [&pause] { pause.CloseDialog(); }},
                     {"Resume", "Resume", ButtonLook::Primary, [&pause] { pause.ResumeGam(); }}});
    // The key that paused the game takes it on again.
    buttons.back()->Get<ui::Button>()->key = "Escape";
    panel.Hide();
    pause.PauseScreen = panel;
    Object& advertisement = AddPanel(popup, "Advertisement", advertisementSize);
    advertisement.Hide();
    advertisement.Add<game::ShowMediumRectangle>();
    pause.AdvertisementScreen = advertisement;
    if (const Ref<Object> button = root.Find("Pause")) {
        const Ref<Object> giveUp = panel.Find("GiveUp");
        button->Get<ui::Button>()->onClick.Add(popup, [&popup, &missions, giveUp] {
            giveUp->SetActive(missions.AnyMissionRunning());
            popup.Show();
        });
    }
}

void AddMissionPassedPopup(game::GameplayController& hub, game::MissionManager& missions, Object& layer) {
    Object& panel = Frame(layer, "MissionPassedPopup", "Mission passed", "");
    Object& popup = *panel.Parent();
    auto& passed = popup.Add<game::MissionPassedPopup>();
    passed.missionPassedText = popup.Get<ui::CanvasGroup>();
    passed._missionManager = missions;
    Place(AddIcon(panel, "Coin", Icon::Coin, rewardSize, palette::coin).Self(), {0.5f, 0.5f}, {-170, 30});
    ui::Text& reward = AddLabel(panel, "Reward", "", style::titleText, palette::coin);
    reward.style.bold = true;
    Place(reward.Self(), {0.5f, 0.5f}, {60, 30});
    passed.rewardText = reward;
    ui::Text& doubled = AddLabel(panel, "Doubled", "Doubled!", style::bodyText, palette::success);
    Place(doubled.Self(), {0.5f, 0.5f}, {0, -50});
    doubled.Self().Hide();
    passed.rewardGiven = doubled.Self();
    Foot(panel, {{"WatchAd", "Double it", ButtonLook::Reward, [&passed] { passed.EnableRewardedWeaponScreen(true); }},
                 {"Next", "Next", ButtonLook::Primary, [&passed] { passed.NextMission(); }}});
    passed.DoubleRewardButton = panel.Find("WatchAd");
    passed.RewardedScreenComplete =
        AddRewardedScreen(popup, "RewardedScreenComplete", "Double it", "Watch an ad and this mission pays twice.",
                          passed, &game::MissionPassedPopup::WatchVideo, panel);
    hub.missionCompleteDialog = popup;
}

}  // namespace

void AddMissionPopups(game::GameplayController& hub, game::MissionManager& missions, Object& root) {
    Object& layer = root.AddChild("MissionPopups");
    layer.Add<ui::Canvas>().order = popupsLayer;
    AddDeadPopup(hub, layer);
    AddOutOfTimePopup(hub, layer);
    AddPausePopup(missions, root, layer);
    AddMissionPassedPopup(hub, missions, layer);
}

}  // namespace kestrun::content::hud
