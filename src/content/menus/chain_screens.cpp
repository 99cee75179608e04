#include "content/menus/hero_store.h"
#include "content/menus/menu_frame.h"
#include "content/menus/menu_screens.h"
#include "content/menus/powers_store.h"
#include "content/menus/weapon_store.h"
#include "engine/ui/rect_transform.h"
#include "game/frontend/menu_details.h"
#include "game/frontend/menu_manager.h"
#include "game/frontend/mode_selecter.h"
#include "game/frontend/weapon_selection.h"

namespace kestrun::content::menus {
namespace {

using namespace hud;

// Reference pixels.
constexpr Vec2 modeCard{640, 580};  // high enough for three lines of words above the button, as on a 4:3 screen
constexpr float modeGap = 60;
/// The two cards' row, to whose left edge each card is pinned: the tutorial's card stands at the mode screen's x.
constexpr Vec2 modeRow{game::ModeSelecter::tutorialAt + modeCard.x, modeCard.y};
static_assert(game::ModeSelecter::tutorialAt >= modeCard.x + modeGap, "the cards would overlap");
static_assert(modeRow.x <= usable, "the row would not fit the narrowest screen");
constexpr float careerStart = -1500;   // the story card's x before it bounces in: off the left of every screen
constexpr float tutorialStart = 2600;  // the training card's: off the right of the widest
constexpr Vec2 modeButton{460, 124};
}  // namespace

void AddModeScreen(game::MenuManager& menu, Object& canvas) {
    ui::CanvasGroup& screen = AddPage(canvas, "modeSelectionScreen", "How will you play?");
    menu.modeSelectionScreen = screen;
    Object& page = screen.Self();
    auto& modes = page.Add<game::ModeSelecter>();
    modes.mainMenu = menu;
    menu.modeSelection = page;
    Object& row = page.AddChild("Modes");
    row.Add<ui::RectTransform>().size = modeRow;
    Place(row, {0.5f, 0.5f}, {0, -20});
    Object& career = AddCard(row, "Career", modeCard, Icon::Star, palette::heroGold, "Story",
                             "Guard the island: missions, rivals, the police and the whole city to roam.");
    modes.careerButton = Place(career, {0, 0.5f}, {careerStart, 0});
    ui::Button& play = AddButton(career, "Next", "Play story", ButtonLook::Primary, modeButton);
    Place(play.Self(), {0.5f, 0}, {0, style::padding});
    play.onClick.Add(menu, &game::MenuManager::startCharacterSelection);
    Object& training = AddCard(row, "Training", modeCard, Icon::Fly, palette::heroGold, "Training yard",
                               "Learn to move, jump, sprint and fly in a quiet yard, then head into the city.");
    modes.tutorialButton = Place(training, {0, 0.5f}, {tutorialStart, 0});
    ui::Button& train = AddButton(training, "Tutorial", "Train first", ButtonLook::Secondary, modeButton);
    Place(train.Self(), {0.5f, 0}, {0, style::padding});
    train.onClick.Add(menu, &game::MenuManager::NextButtonAudio);
    train.onClick.Add(modes, &game::ModeSelecter::LoadTutorial);
    Leads(AddBack(page), menu, page, menu.MainMenuScreen->Self(), Way::Back);
}

game::SuperPowersStore& AddHeroScreens(game::MenuManager& menu, Object& canvas, const HeroModels& heroes) {
    ui::CanvasGroup& screen = AddPage(canvas, "characterSelectionGroup");
    menu.characterSelectionGroup = screen;
    Object& group = screen.Self();

    ui::CanvasGroup& hero = AddPage(group, "HeroPage", "Your hero");
    hero.Self().Show();
    ui::CanvasGroup& powers = AddPage(group, "PowersPage", "Powers");
    Leads(AddBack(hero.Self()), menu, group, menu.modeSelectionScreen->Self(), Way::Back);
    ui::Button& next = AddNext(hero.Self());
    Leads(next, menu, hero.Self(), powers.Self(), Way::On);
    AddHeroStore(menu, hero.Self(), heroes, next.Self());

    Leads(AddBack(powers.Self()), menu, powers.Self(), hero.Self(), Way::Back);
    AddNext(powers.Self()).onClick.Add(menu, &game::MenuManager::WeaponSelection);
    return AddPowersStore(menu, powers.Self());
}

void AddWeaponScreen(game::MenuManager& menu, Object& canvas) {
    ui::CanvasGroup& screen = AddPage(canvas, "WeaponSelectionScreen", "Weapon");
    screen.alpha = 0;
    menu.WeaponSelectionScreen = screen;
    Object& page = screen.Self();
    AddBack(page).onClick.Add(menu, &game::MenuManager::BackFromWeaponSelection);
    ui::Button& next = AddNext(page);
    next.onClick.Add(menu, &game::MenuManager::playerSelectfun);
    // The store's stage stands far beside the menu's, held by the menu's object; the way on shows only for an
    // owned gun.
    menu.weaponSelection = AddWeaponStore(menu.Self(), page, next.Self(), menu.coinsManager, menu);
}

}  // namespace kestrun::content::menus
