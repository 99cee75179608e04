#include "content/hud/police_hud.h"

#include "content/art/palette.h"
#include "content/hud/hud_layout.h"
#include "content/hud/minimap.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_controller.h"
#include "game/police/police_car.h"
#include "game/police/wanted_level.h"

namespace kestrun::content::hud {
namespace {

using namespace layout;

constexpr int starCount = 5;
constexpr float bustedSpeed = 0.22f;  ///< of the bar a second: some four and a half seconds of slow driving fill it
constexpr Color starColor = palette::heroGold;

/// Five stars from the right edge leftwards, the first star nearest the edge; the level shows and hides them.
void AddStars(Object& hud, game::PoliceWantedLevelController& wanted) {
    Object& row = hud.AddChild("WantedStars");
    auto& rect = row.Add<ui::RectTransform>();
    rect.size = {starCount * starStep - (starStep - star), star};
    Place(row, topRight, starsCorner);
    for (int i = 0; i < starCount; ++i) {
        ui::Image& icon = AddIcon(row, "Star" + std::to_string(i + 1), Icon::Star, star, starColor);
        icon.raycastTarget = false;
        Place(icon.Self(), {1, 0.5f}, {-i * starStep, 0});
        icon.Self().Hide();
        wanted.PoliceStars.push_back(icon.Self());
    }
}

/// Fills while a police car busts the player, over a dark track, with the word on it.
void AddBustedBar(game::GameplayController& hub, Object& hud) {
    ui::Image& track = AddBar(hud, "BustedBar", bustedSize, Color::Hex(0x1d2433, 0.75f));
    PlaceAt(track.Self(), busted);
    ui::Image& fill = AddBar(track.Self(), "Fill", bustedSize, palette::policeBlue);
    fill.fill = ui::Image::Fill::Horizontal;
    fill.fillAmount = 0;
    ui::Text& word = AddLabel(track.Self(), "Busted", "BUSTED", style::smallText);
    word.style.bold = true;
    auto& popup = track.Self().Add<game::BustedPopup>();
    popup.bustedSpeed = bustedSpeed;
    popup.bustedBar = fill;
    track.Self().Hide();
    hub.bustedObj = track.Self();
}

}  // namespace

void AddPoliceHud(game::GameplayController& hub, game::PoliceWantedLevelController& wanted) {
    Object& hud = *hub.canvasGroup;
    AddStars(hud, wanted);
    AddBustedBar(hub, hud);
    AddMinimap(hub, hud);
}

}  // namespace kestrun::content::hud
