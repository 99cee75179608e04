#include "content/menus/menu_frame.h"
#include "content/menus/menu_screens.h"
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
constexpr Vec2 modeCard{640, 520};
constexpr float modeGap = 60;
/// The two cards' row, to whose left edge each card is pinned: the tutorial's card stands at the mode screen's x.
constexpr Vec2 modeRow{game::ModeSelecter::tutorialAt + modeCard.x, modeCard.y};
static_assert(game::ModeSelecter::tutorialAt >= modeCard.x + modeGap, "the cards would overlap");
static_assert(modeRow.x <= usable, "the row would not fit the narrowest screen");
constexpr float careerStart = -1500;   // the story card's x before it bounces in: off the left of every screen
constexpr float tutorialStart = 2600;  // the training card's: off the right of the widest
constexpr Vec2 modeButton{460, 124};
constexpr Vec2 sideCard{440, 470};
constexpr Vec2 powersCard{440, 700};
constexpr Vec2 powerRow{440, 116};
constexpr float powerStep = 96;  // between the rows of powers
constexpr float powerIcon = 84;
constexpr Vec2 skinButton{420, 112};

/// A card at the right of a page, clear of the hero in the middle.
Object& AddSideCard(Object& page, std::string_view name, Icon icon, std::string_view heading, std::string_view body,
                    Vec2 size = sideCard) {
    Object& card = AddCard(page, name, size, icon, palette::heroGold, heading, body);
    Place(card, {1, 0.5f}, {-style::margin, 20});
    return card;
}

/// The powers that the hero takes into the city, one to a row under the card's words.
void AddPowerList(Object& card) {
    const std::tuple<const char*, Icon, const char*> powers[] = {
        {"Blast", Icon::Power1, "Area blast"},
        {"Fireball", Icon::Power2, "Fireball"},
        {"FireBreath", Icon::Power3, "Fire breath"},
        {"Beam", Icon::Laser, "Laser beam"},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& [name, icon, words] = powers[i];
        Object& row = card.AddChild(name);
        row.Add<ui::RectTransform>().size = powerRow;
        Place(row, {0.5f, 0}, {0, style::padding + (3 - i) * powerStep});
        Place(AddIcon(row, "Icon", icon, powerIcon, palette::heroGold).Self(), {0, 0.5f}, {style::padding, 0});
        ui::Text& label = AddLabel(row, "Name", words, style::bodyText, style::text, ui::Align::Start);
        label.Rect().size.x = powerRow.x - powerIcon - 2 * style::padding;
        Place(label.Self(), {0, 0.5f}, {powerIcon + 1.5f * style::padding, 0});
    }
}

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

void AddHeroScreens(game::MenuManager& menu, Object& canvas, game::CharacterTextureSwitcher& skins) {
    ui::CanvasGroup& screen = AddPage(canvas, "characterSelectionGroup");
    menu.characterSelectionGroup = screen;
    Object& group = screen.Self();

    ui::CanvasGroup& hero = AddPage(group, "HeroPage", "Your hero");
    hero.Self().Show();
    AddSideCard(hero.Self(), "About", Icon::Fly, "Kestrun",
                "Flies over the towers, runs at super speed and shrugs off what the street throws at him.");
    ui::Button& skin = AddButton(hero.Self(), "Skin", "Change skin", ButtonLook::Secondary, skinButton);
    Place(skin.Self(), {0.5f, 0}, {0, style::margin});
    skin.onClick.Add(skins, &game::CharacterTextureSwitcher::NextTexture);

    ui::CanvasGroup& powers = AddPage(group, "PowersPage", "Powers");
    Object& list = AddSideCard(powers.Self(), "Powers", Icon::Power1, "Super powers", "", powersCard);
    AddPowerList(list);

    Leads(AddBack(hero.Self()), menu, group, menu.modeSelectionScreen->Self(), Way::Back);
    Leads(AddNext(hero.Self()), menu, hero.Self(), powers.Self(), Way::On);
    Leads(AddBack(powers.Self()), menu, powers.Self(), hero.Self(), Way::Back);
    AddNext(powers.Self()).onClick.Add(menu, &game::MenuManager::WeaponSelection);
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
