/*
 * Builds the time and starting place pages, each a row of three picture cards. A tap on a time
 * sets it and calls the menu at once, so that page has no Next; a tap on a place only selects it
 * and moves the tick, and Start calls the menu to load. The weapon page must be built before the
 * time page, whose Back leads to it.
 */
#include "content/city/time_of_day.h"
#include "content/menus/menu_frame.h"
#include "content/menus/menu_screens.h"
#include "content/menus/pictures.h"
#include "engine/storage/prefs.h"
#include "game/core/pulse_animations.h"
#include "game/core/saved_keys.h"
#include "game/frontend/menu_manager.h"
#include "game/frontend/settings_screens.h"

namespace kestrun::content::menus {
namespace {

using namespace hud;

constexpr Vec2 card{420, 400};  // reference px: three fit the narrowest screen
constexpr float rowDrop = -10;  // reference px below the middle

ui::Button& AddRowCard(Object& page, std::string_view name, int index, TextureId picture, std::string_view heading) {
    ui::Button& button = AddPictureCard(page, name, card, picture, heading);
    // The row is fixed at three cards: index 1 stands in the middle, and 0 and 2 stand one card
    // width plus the spacing to either side.
    Place(button.Self(), {0.5f, 0.5f}, {RowX(index, 3, card.x), rowDrop});
    return button;
}

}  // namespace

void AddTimeScreen(game::MenuManager& menu, Object& canvas) {
    ui::CanvasGroup& screen = AddPage(canvas, "timeSelectionScreen", "Time of day");
    menu.timeSelectionScreen = screen;
    const std::tuple<const char*, Sky, city::TimeOfDay> times[] = {
        {"Day", Sky::Day, city::TimeOfDay::Day},
        {"Dusk", Sky::Dusk, city::TimeOfDay::Dusk},
        {"Night", Sky::Night, city::TimeOfDay::Night},
    };
    for (int i = 0; i < 3; ++i) {
        const auto& [name, sky, time] = times[i];
        ui::Button& choice = AddRowCard(screen.Self(), name, i, SkyPicture(sky), name);
        // The stage takes the light at once, and the city keeps it.
        choice.onClick.Add(menu, [time] { city::SetTimeOfDay(time); });
        choice.onClick.Add(menu, &game::MenuManager::StartDaySelection);
    }
    Object& page = screen.Self();
    // The weapon page is looked up now, while building, and not at the click.
    Leads(AddBack(page), menu, page, menu.WeaponSelectionScreen->Self(), Way::Back);
}

void AddSpawnScreen(game::MenuManager& menu, Object& canvas) {
    ui::CanvasGroup& screen = AddPage(canvas, "SpawnPointPanel", "Where to start");
    Object& page = screen.Self();
    menu.SpawnPointPanel = page;
    auto& spawns = page.Add<game::SpawnpointScreen>();
    const std::tuple<const char*, const char*, TextureId> places[] = {
        {"Plaza", "Plaza", PlazaPicture()},
        {"Beach", "Beach", BeachPicture()},
        {"EastSide", "East side", EastSidePicture()},
    };
    std::vector<Ref<ui::Button>> cards;
    for (int i = 0; i < 3; ++i) {
        const auto& [name, words, picture] = places[i];
        ui::Button& choice = AddRowCard(page, name, i, picture, words);
        // The card's index is what the screen receives, and the saved number is matched against
        // the same indices, so reordering `places` would move the tick for an existing save.
        choice.onClick.Add(spawns, [&spawns, i] { spawns.SelectSpawnpoint(i); });
        cards.push_back(choice);
    }
    // The city starts at the first place for a saved choice that is none of these, and so the tick stands there.
    const int saved = Prefs::Int(game::saved::spawnPoint);
    // A saved 2 ticks the east side, while -1 or 3 falls back to 0, the plaza.
    const int chosen = saved >= 0 && saved < static_cast<int>(cards.size()) ? saved : 0;
    for (const Ref<Object>& tick : AddChoiceTicks(menu, cards, chosen)) {
        // Pushed in card order, so an index in `zScale` matches the card with that index.
        spawns.zScale.push_back(tick->Add<game::ZScaleAnimationCustomScale>());
        spawns.zScale.back()->DefaultScale = 1;
    }
    // Back and Start call the menu's own methods instead of using Leads, so no change of page is
    // bound here.
    AddBack(page).onClick.Add(menu, &game::MenuManager::BackFromCpawnpoint);
    AddNext(page, "Start").onClick.Add(menu, &game::MenuManager::LoadGampleyScene);
}

}  // namespace kestrun::content::menus
