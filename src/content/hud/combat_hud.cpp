#include "content/hud/combat_hud.h"

#include <fmt/format.h>

#include "content/hud/combat_panels.h"
#include "content/hud/hud_layout.h"
#include "content/hud/style/widgets.h"
#include "content/templates/weapons.h"
#include "engine/ui/rect_transform.h"
#include "game/core/coins_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/ammo_handler.h"
#include "game/hero/equip_weapon.h"
#include "game/hero/grenades.h"
#include "game/hero/power_charges.h"
#include "kits/walker/camera_controller.h"
#include "kits/walker/slot_item_monitor.h"

namespace kestrun::content::hud {
namespace {

using game::GameplayController;

constexpr Vec2 bottomRight{1, 0}, topRight{1, 1};
constexpr float markSize = 110;  // reference px across the target mark
constexpr float badgeText = 30;  // of the counts on the buttons
constexpr Vec2 badgeSize{64, 44};

struct RoundButtonSpot {
    const char* name;
    Icon icon;
    const char* key;
    float diameter;
    Vec2 centre;  ///< reference px from the bottom right corner
};

// Around the corner block of Jump, Sprint, Fly and Weapons (`layout`), clear of the screen's middle third even at 4:3:
// fire, aim and the held laser in a row along the bottom to its left, the powers in a row over it, the grenade above
// them.
constexpr float fireSize = 170;
constexpr float bottomRow = style::margin + style::smallActionButton / 2;
constexpr float fireX = layout::sprint.middle.x - (style::actionButton + fireSize) / 2 - style::spacing;
constexpr float aimX = fireX - (fireSize + style::smallActionButton) / 2 - style::spacing;
constexpr float overBlock =
    layout::weapons.middle.y + (style::actionButton + style::smallActionButton) / 2 + 2 * style::spacing;
constexpr float smallStep = style::smallActionButton + style::spacing;
constexpr RoundButtonSpot fire{"Fire", Icon::Fire, "Control", fireSize, {fireX, style::margin + fireSize / 2}};
constexpr RoundButtonSpot aim{"Aim", Icon::Aim, "Q", style::smallActionButton, {aimX, bottomRow}};
constexpr RoundButtonSpot powers[] = {
    {"Power1", Icon::Power1, "1", style::smallActionButton, {layout::jump.middle.x, overBlock}},
    {"Power2", Icon::Power2, "2", style::smallActionButton, {layout::jump.middle.x - smallStep, overBlock}},
    {"Power3", Icon::Power3, "3", style::smallActionButton, {layout::jump.middle.x - 2 * smallStep, overBlock}},
};
constexpr RoundButtonSpot grenade{
    "Grenade", Icon::Grenade, "G", style::smallActionButton, {layout::jump.middle.x, overBlock + smallStep}};
constexpr RoundButtonSpot laser{
    "Laser", Icon::Laser, "4", 130, {aimX - (style::smallActionButton + 130) / 2 - style::spacing, style::margin + 65}};

ui::Button& RoundButton(Object& parent, const RoundButtonSpot& spot) {
    ui::Button& button = AddActionButton(parent, spot.name, spot.icon, spot.key, spot.diameter);
    Place(button.Self(), {0.5f, 0.5f});
    button.Self().Get<ui::RectTransform>()->Anchor(bottomRight);
    button.Self().Get<ui::RectTransform>()->position = spot.centre;
    return button;
}

/// A count at the top left of a button, clear of its key.
ui::Text& Badge(ui::Button& button) {
    Object& badge = AddPanel(button.Self(), "Count", badgeSize);
    Place(badge, {0, 1}, {-8, 8});
    ui::Text& count = AddLabel(badge, "Value", "", badgeText);
    count.style.bold = true;
    count.Rect().Stretch();
    return count;
}

/// The rounds in the gun and in hand, at the top right under the pause and map buttons.
void AddAmmunitionCounter(Object& hud, game::AmmoHandler& ammunition) {
    ui::Text& rounds = AddCounter(hud, "Ammunition", Icon::Fire, palette::heroGold, "");
    Place(*rounds.Self().Parent(), topRight, {-style::margin, -220});
    auto& monitor = rounds.Self().Add<walker::SlotItemMonitor>();
    monitor.onChanged.Add(rounds, [&rounds, &monitor] {
        rounds.text = monitor.Shown() ? fmt::format("{} / {}", monitor.LoadedCount(), monitor.UnloadedCount()) : "";
    });
    ammunition.inventoryMonitor = monitor;
}

/// The power buttons with their charges, and the laser held; they join the walking buttons in the order the hub
/// counts them: the powers and the laser from `GameplayController::firstPowerButton` on, the laser at
/// `GameplayController::laserButton`.
void AddPowerButtons(GameplayController& hub, Object& walking, game::SuperPowersRewardedHandler& charges,
                     Object& grenadeButton) {
    void (GameplayController::*starts[])() = {&GameplayController::StartSuperPower1_Method,
                                              &GameplayController::StartSuperPower2_Method,
                                              &GameplayController::StartSuperPower2_Player2_Method};
    Ref<Object> shown[std::size(powers)];
    for (size_t i = 0; i < std::size(powers); ++i) {
        ui::Button& button = RoundButton(walking, powers[i]);
        button.onClick.Add(hub, starts[i]);
        charges.PowerCounter.push_back(Badge(button));
        shown[i] = button.Self();
    }
    ui::Button& beam = RoundButton(walking, laser);
    beam.onPress.Add(hub, &GameplayController::StartLaserBeamPower, true);
    beam.onRelease.Add(hub, &GameplayController::StartLaserBeamPower, false);
    hub.controllerbtns.insert(hub.controllerbtns.end(), {shown[0], shown[1], beam.Self(), shown[2], grenadeButton});
}

void AddTargetMark(GameplayController& hub, Object& hud) {
    Object& area = hud.AddChild("Marks");
    area.Add<ui::RectTransform>().Stretch();
    ui::Image& mark = AddIcon(area, "TargetMark", Icon::Aim, markSize, palette::heroGold);
    mark.raycastTarget = false;
    mark.Self().Hide();
    hub.enemyIdicator = mark.Rect();
}

}  // namespace

void AddCombat(GameplayController& hub, Object& hubObject) {
    Object& hud = *hub.canvasGroup;
    Object& walking = *hub.playerController;
    // Aiming zooms as a scope does only while the sniper rifle is out.
    if (hub.cameraController) hub.cameraController->isSniperActive = false;

    auto& ammunition = hubObject.Add<game::AmmoHandler>();
    ammunition.m_ItemDefinitionAmounts = templates::AmmunitionKinds();
    ammunition.OnEnableInventory.Add(hub, &GameplayController::GetInventoryForAmmo);
    hub.equipWeapon = hubObject.Add<game::EquipWeapon>();
    auto& charges = hubObject.Add<game::SuperPowersRewardedHandler>();
    hub.PowersRewardedHandler = charges;
    auto& grenades = hubObject.Add<game::GrenadeEquipAndFire>();
    grenades.m_CategoryIndex = 0;

    ui::Button& fireButton = RoundButton(walking, fire);
    ui::Button& aimButton = RoundButton(walking, aim);
    ui::Button& grenadeButton = RoundButton(walking, grenade);
    grenadeButton.onClick.Add(grenades, &game::GrenadeEquipAndFire::Fire);
    grenades.LoadoutText = Badge(grenadeButton);
    grenades.FireButton = {fireButton.Self(), grenadeButton.Self()};
    // Before the powers: the jump button, then fire, aim and the weapons; a power or flight hides them all.
    hub.controllerbtns.push_back(fireButton.Self());
    hub.controllerbtns.push_back(aimButton.Self());
    hub.controllerbtns.push_back(hud.Find("Weapons"));
    AddPowerButtons(hub, walking, charges, grenadeButton.Self());

    AddAmmunitionCounter(hud, ammunition);
    AddTargetMark(hub, hud);
    Object& popups = hud.AddChild("CombatPopups");
    popups.Add<ui::RectTransform>().Stretch();
    AddPowerRefill(hub, popups, charges);
    AddGrenadeOffer(popups, grenades);
    AddAmmunitionStore(popups, ammunition, hud.GetInChildren<game::Coins_Manager>());
}

}  // namespace kestrun::content::hud
