/*
 * Builds two hidden popups and the button that opens the first, all wired to one MyCheatsSystem on
 * the layer. Picking a ride passes its kind to EnableCheatsRewardScreen and swaps the choice for
 * the ad offer; Back swaps them again, and Watch ad calls watchad. Both vehicles are made up front
 * under the hub's pool, so the pool and the vehicle templates must exist before AddCheats runs.
 */
#include "content/hud/cheats_dialog.h"

#include "content/hud/hud_layout.h"
#include "content/templates/vehicle_bodies.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/small_dialogs.h"
#include "game/vehicles/car_drive_source.h"

namespace kestrun::content::hud {
namespace {

constexpr Vec2 dialogSize{1040, 440};
constexpr Vec2 choiceSize{300, 112};
// From one button's middle to the next: a width of 300 plus one spacing. Three buttons sit at
// -choiceGap, 0 and choiceGap, two at half a gap either side, so neighbours are one spacing apart
// in both dialogs.
constexpr float choiceGap = choiceSize.x + style::spacing;
constexpr const char* cheatCar = "Car_SportsCar";
constexpr const char* cheatTank = "DrivableTank";

/// A hidden popup with a line of words; gives the panel.
Object& Dialog(Object& layer, std::string_view name, std::string_view title, std::string_view words) {
    Object& panel = AddPopup(layer, name, dialogSize, title);
    ui::Text& line = AddLabel(panel, "Words", words, style::bodyText, style::textDim);
    line.Rect().size = {dialogSize.x - 2 * style::padding, 120};
    line.Rect().position = {0, 30};
    // The popup's root is the panel's parent, so that is what gets hidden, and what callers must
    // show or hide.
    panel.Parent()->Hide();
    return panel;
}

ui::Button& FootButton(Object& panel, std::string_view name, std::string_view words, ButtonLook look, float x) {
    ui::Button& button = AddButton(panel, name, words, look, choiceSize);
    Place(button.Self(), {0.5f, 0}, {x, style::padding});
    return button;
}

// Gives an empty reference when the template is not registered or there is no pool. A vehicle
// without a drive source on its root is still returned, just not marked as a cheat car.
Ref<Object> Waiting(const char* name, const Ref<Object>& pool) {
    const Template source = Templates::Find(name);
    if (!source || !pool) return {};
    Object& vehicle = Instantiate(source, {}, pool);
    if (const Ref<game::VKC_CarControllerDriveSource> drive = vehicle.Get<game::VKC_CarControllerDriveSource>()) {
        drive->isCheatCar = true;
    }
    return vehicle;
}

}  // namespace

void AddCheats(game::GameplayController& hub, Object& hud, Object& layer) {
    auto& cheats = layer.Add<game::MyCheatsSystem>();
    cheats.cars = Waiting(cheatCar, hub.CheatsPool);
    cheats.tanks = Waiting(cheatTank, hub.CheatsPool);
    cheats.kerb.kerbSide = templates::kerbSide;

    Object& choose = Dialog(layer, "CheatsDialog", "Cheats", "Which ride shall we bring you?");
    cheats.cheatdialouge = *choose.Parent();
    ui::Button& close = FootButton(choose, "Close", "Close", ButtonLook::Secondary, -choiceGap);
    close.key = "Escape";
    close.onClick.Add(cheats, &game::MyCheatsSystem::CloseCheatDialog);
    FootButton(choose, "CheatCar", "Car", ButtonLook::Primary, 0)
        .onClick.Add(cheats, &game::MyCheatsSystem::EnableCheatsRewardScreen, game::MyCheatsSystem::car);
    FootButton(choose, "CheatTank", "Tank", ButtonLook::Primary, choiceGap)
        .onClick.Add(cheats, &game::MyCheatsSystem::EnableCheatsRewardScreen, game::MyCheatsSystem::tank);

    Object& offer = Dialog(layer, "CheatsOffer", "Watch an ad", "Watch an ad and it stands right next to you.");
    cheats.CheatsRewardScreen = *offer.Parent();
    ui::Button& back = FootButton(offer, "Back", "Back", ButtonLook::Secondary, -choiceGap / 2);
    back.key = "Escape";
    back.onClick.Add(cheats, &game::MyCheatsSystem::DisableCheatsRewardScreen);
    FootButton(offer, "WatchAd", "Watch ad", ButtonLook::Reward, choiceGap / 2)
        .onClick.Add(cheats, &game::MyCheatsSystem::watchad);

    // The offer stands in the choice's place, which would show through its panel; Back brings the choice again.
    for (const char* ride : {"CheatCar", "CheatTank"}) {
        // The names must stay those given to the FootButtons above, as the result of Find is used
        // at once. The lambda holds its own copy of the reference because it outlives this
        // function.
        choose.Find(ride)->Get<ui::Button>()->onClick.Add(choose, [dialog = cheats.cheatdialouge] { dialog->Hide(); });
    }
    back.onClick.Add(choose, [dialog = cheats.cheatdialouge] { dialog->Show(); });

    ui::Button& open = AddIconButton(hud, "Cheats", Icon::Cheats);
    Place(open.Self(), layout::topRight, layout::cheatsCorner);
    // Drawn with the top row's buttons, under the popups that the HUD already holds, such as the weapon store.
    if (const Ref<Object> map = hud.Find("Map"); map && map->Parent().Get() == &hud) {
        // Sibling indices count within one parent, hence the check that Map sits directly under
        // the HUD. With Map at 3 the button goes to 4; without such a Map it stays where it was
        // added.
        open.Self().SetSiblingIndex(map->SiblingIndex() + 1);
    }
    open.onClick.Add(cheats, [dialog = cheats.cheatdialouge] { dialog->Show(); });
}

}  // namespace kestrun::content::hud
