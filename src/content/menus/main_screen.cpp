/*
 * Builds the main menu page with the player's name, the coin balance, the title, four links and
 * the way into play, and also the coin reward and exit popups. AddMainScreen runs the builders and
 * leaves the page, the coins manager and the popups in the menu manager. The popups are children
 * of the canvas, not of the page, so they do not fade or hide with it. Buttons act through the
 * menu manager, the coins manager or the exit popup's own component.
 */
#include "content/menus/menu_frame.h"
#include "content/menus/menu_screens.h"
#include "engine/ui/image.h"
#include "game/core/coins_manager.h"
#include "game/frontend/menu_details.h"
#include "game/frontend/menu_manager.h"
#include "game/missions/small_dialogs.h"

namespace kestrun::content::menus {
namespace {

using namespace hud;

// Reference pixels.
constexpr float nameSize = 140;
constexpr float nameAt = 230;  // above the middle
constexpr Vec2 nameShadow{0, -8};
constexpr float taglineAt = 120;
constexpr Vec2 profileSize{500, 104};
constexpr Vec2 sideButton{300, 104};
constexpr Vec2 popupSize{940, 520};
constexpr Vec2 popupButton{360, 112};
constexpr float hintArrow = 96;  // across the arrow that points at the way into play
// Kept free even when the arrow is furthest right, since AddPlayHint measures it from the end of
// the swing.
constexpr float hintGap = 24;    // from the arrow's nearest swing to the button

/// The player's name beside the exit button, in the top left.
void AddProfileCard(game::MenuManager& menu, Object& page) {
    // Escape asks to leave, as a phone's back key does, and Escape again stays.
    ui::Button& exit = AddIconButton(page, "Exit", Icon::Close, "Escape");
    Place(exit.Self(), {0, 1}, {style::margin, -style::margin});
    exit.onClick.Add(menu, &game::MenuManager::OpenExitScreen);
    Object& card = AddPanel(page, "Profile", profileSize);
    // Starts one spacing after the exit button, whose width is counted here as thumb plus lip; a
    // wider button needs this offset changed too.
    Place(card, {0, 1}, {style::margin + style::thumb + style::lip + style::spacing, -style::margin});
    Place(AddIcon(card, "Icon", Icon::Star, profileSize.y - 40, palette::heroGold).Self(), {0, 0.5f},
          {style::padding / 2, 0});
    ui::Text& name = AddLabel(card, "PlayerName", "Player", style::buttonText, style::text, ui::Align::Start);
    name.style.bold = true;
    // Names can be of any length, so a long one stays on one line and is cut with an ellipsis.
    name.style.wrap = false;
    name.style.ellipsis = true;
    // The icon's side takes a square of the card's height. The text starts at x = 104 and has 500
    // - 104 less the padding, so it ends one padding before the card's edge.
    name.Rect().size = {profileSize.x - profileSize.y - style::padding, profileSize.y};
    Place(name.Self(), {0, 0.5f}, {profileSize.y, 0});
    menu.PlayerName = name;
}

/// The balance in the top right, with a "+" that opens the coin reward popup.
game::Coins_Manager& AddCoins(Object& page) {
    ui::Button& more = AddIconButton(page, "GetCoins", Icon::Plus, {}, ButtonLook::Reward);
    Place(more.Self(), {1, 1}, {-style::margin, -style::margin});
    ui::Text& balance = AddCounter(page, "Coins", Icon::Coin, palette::coin, "");
    // AddCounter returns the text inside; the parent is the whole counter, which is what has to be
    // placed and what carries the coins manager.
    Object& counter = *balance.Self().Parent();
    // The x offset clears the "+" button. The y offset adds half the difference between the two
    // heights, so the lower counter is centred on the button.
    Place(counter, {1, 1},
          {-style::margin - style::thumb - style::lip - style::spacing,
           -style::margin - (style::thumb + style::lip - style::counter.y) / 2});
    auto& coins = counter.Add<game::Coins_Manager>();
    coins.coin = balance;
    // Wrapped because the operation takes an argument, which a plain binding to a button press has
    // no place for.
    more.onClick.Add(coins, [&coins] { coins.EnableDisableCoinsRewardScreen(true); });
    return coins;
}

void AddTitle(Object& page) {
    // The shadow comes first, so that the gold title is drawn over it. Both use the same text and
    // place, the shadow being 8 lower.
    for (const auto& [name, color, offset] : {std::tuple{"TitleShadow", palette::soot.WithAlpha(0.6f), nameShadow},
                                              std::tuple{"GameName", palette::heroGold, Vec2{}}}) {
        ui::Text& title = AddLabel(page, name, "KESTRUN", nameSize, color, ui::Align::Start);
        title.style.bold = true;
        Place(title.Self(), {0, 0.5f}, Vec2{style::margin, nameAt} + offset);
    }
    ui::Text& tagline =
        AddLabel(page, "Tagline", "The city is yours to guard", style::headingText, palette::cream, ui::Align::Start);
    Place(tagline.Self(), {0, 0.5f}, {style::margin + 8, taglineAt});
}

/// Settings, the store page, the privacy policy and the maker's other games, two by two at the bottom left.
void AddLinks(game::MenuManager& menu, Object& page) {
    using Operation = void (game::MenuManager::*)();
    const std::tuple<const char*, const char*, Operation> links[] = {
        {"Settings", "Settings", &game::MenuManager::OpenSettingScreen},
        {"Rate", "Rate us", &game::MenuManager::RateUS},
        {"Privacy", "Privacy", &game::MenuManager::PrivacyPolicy},
        {"MoreGames", "More games", &game::MenuManager::MoreApps},
    };
    // The 4 repeats the table's length. A fifth link would need it raised and the rows reworked,
    // as i = 4 gives row 1 - 2 = -1, below the margin.
    for (int i = 0; i < 4; ++i) {
        const auto& [name, words, operation] = links[i];
        ui::Button& button = AddButton(page, name, words, ButtonLook::Secondary, sideButton);
        // Row 1 is the upper one: Settings (i = 0) gets cell (0, 1), Rate (1, 1), Privacy (0, 0)
        // and More games (1, 0).
        const Vec2 cell{static_cast<float>(i % 2), static_cast<float>(1 - i / 2)};
        // One cell is a button plus one spacing, so the right column starts at the margin plus 300
        // and a spacing.
        Place(button.Self(), {0, 0}, Vec2{style::margin} + cell * (sideButton + Vec2{style::spacing}));
        button.onClick.Add(menu, operation);
    }
}

/// An arrow left of the way into play that swings up to it and back, so that the first tap is plain to see.
void AddPlayHint(Object& page) {
    Object& lane = page.AddChild("PlayHint");
    // Taken from the component that moves the arrow, so the lane widens with the swing and the
    // arrow still stops short of the button.
    const float travel = game::HighLighter::swing;
    lane.Add<ui::RectTransform>().size = {hintArrow + travel, hintArrow};
    // Pinned by the lane's right end to the left of the play button, and raised by half the
    // difference in height so that the arrow points at the button's middle.
    Place(lane, {1, 0}, {-style::margin - wayOnSize.x - hintGap, style::margin + (wayOnSize.y - hintArrow) / 2});
    ui::Image& arrow = AddIcon(lane, "Arrow", Icon::Next, hintArrow, palette::heroGold);
    // The arrow is only a picture; without this it would catch taps meant for what lies under it.
    arrow.raycastTarget = false;
    Place(arrow.Self(), {0, 0.5f});
    arrow.Self().Add<game::HighLighter>();
}

// The coin reward popup. Watching goes to the coins manager, closing to the menu manager, which
// holds the popup's canvas group.
void AddCoinsReward(game::MenuManager& menu, Object& canvas, game::Coins_Manager& coins) {
    Object& panel = AddMenuPopup(canvas, "CoinsRewardScreen", popupSize, "Free coins");
    Object& popup = *panel.Parent();
    menu.CoinsRewardScreen = popup.Get<ui::CanvasGroup>();
    Place(AddIcon(panel, "Icon", Icon::Coin, 120, palette::coin).Self(), {0.5f, 0.5f}, {0, 60});
    // The 500 is plain text and sets nothing here, so a change to the reward needs this line
    // changed as well.
    ui::Text& offer = AddLabel(panel, "Offer", "Watch a short ad for 500 coins", style::bodyText);
    offer.Rect().size.x = popupSize.x - 2 * style::padding;
    Place(offer.Self(), {0.5f, 0.5f}, {0, -50});
    ui::Button& watch = AddButton(panel, "WatchAd", "Watch ad", ButtonLook::Reward, popupButton);
    Place(watch.Self(), {0.5f, 0}, {0, style::padding});
    watch.onClick.Add(coins, &game::Coins_Manager::watchad);
    ui::Button& close = AddIconButton(panel, "Close", Icon::Close, "Escape");
    Place(close.Self(), {1, 1}, {-style::padding / 2, -style::padding / 2});
    close.onClick.Add(menu, [&menu] { menu.EnableDisableCoinsRewardScreen(false); });
}

// The question before leaving. The menu opens it through ExitScreen, while its two buttons answer
// to the ExitPopup component on the same popup.
void AddExit(game::MenuManager& menu, Object& canvas) {
    Object& panel = AddMenuPopup(canvas, "ExitScreen", popupSize, "Leave Kestrun?");
    Object& popup = *panel.Parent();
    menu.ExitScreen = popup.Get<ui::CanvasGroup>();
    // It fades in when shown again after a stay, and out on a stay.
    auto& asking = popup.Add<game::ExitPopup>();
    // The same group that the menu holds, so both work on one alpha and not on two that could
    // disagree.
    asking.cg = menu.ExitScreen;
    ui::Text& note = AddLabel(panel, "Note", "Your coins and heroes are saved.", style::bodyText, style::textDim);
    note.Rect().size.x = popupSize.x - 2 * style::padding;
    Place(note.Self(), {0.5f, 0.5f}, {0, 30});
    ui::Button& stay = AddButton(panel, "Back", "Stay", ButtonLook::Secondary, popupButton);
    stay.key = "Escape";
    Place(stay.Self(), {0.5f, 0}, {-(popupButton.x + style::spacing) / 2, style::padding});
    stay.onClick.Add(asking, &game::ExitPopup::NoButton);
    // Staying needs both handlers: the popup's NoButton and this one, which plays the sound and
    // tells the menu to go on.
    stay.onClick.Add(menu, [&menu] {
        menu.BackButtonAudio();
        menu.playeron();
    });
    ui::Button& quit = AddButton(panel, "Quit", "Quit", ButtonLook::Danger, popupButton);
    Place(quit.Self(), {0.5f, 0}, {(popupButton.x + style::spacing) / 2, style::padding});
    quit.onClick.Add(asking, &game::ExitPopup::YesButton);
}

}  // namespace

// Has to run before the mode and hero screens are built: AddModeScreen follows MainMenuScreen to
// wire its back button, and the stores take the menu's coinsManager as it is at that moment.
void AddMainScreen(game::MenuManager& menu, Object& canvas) {
    ui::CanvasGroup& screen = AddPage(canvas, "MainMenuScreen");
    menu.MainMenuScreen = screen;
    Object& page = screen.Self();
    AddProfileCard(menu, page);
    game::Coins_Manager& coins = AddCoins(page);
    // Set here for the screens built later; the reward popup below gets the same manager passed
    // directly.
    menu.coinsManager = coins;
    AddTitle(page);
    AddLinks(menu, page);
    AddNext(page, "Play").onClick.Add(menu, &game::MenuManager::StartMainMenu);
    AddPlayHint(page);
    AddCoinsReward(menu, canvas, coins);
    AddExit(menu, canvas);
}

}  // namespace kestrun::content::menus
