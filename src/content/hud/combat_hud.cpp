#include "content/hud/combat_hud.h"

#include <fmt/format.h>

#include "content/hud/combat_panels.h"
#include "content/hud/hud_layout.h"
#include "content/templates/weapons.h"
#include "game/core/coins_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/pulse_animations.h"
#include "game/hero/ammo_handler.h"
#include "game/hero/equip_weapon.h"
#include "game/hero/grenades.h"
#include "game/hero/power_charges.h"
#include "kits/walker/camera_controller.h"
#include "kits/walker/slot_item_monitor.h"

namespace kestrun::content::hud {
namespace {

using game::GameplayController;

constexpr float markSize = 110;       // reference px across the target mark
constexpr float markFaintest = 0.4f;  ///< alpha the target mark fades to and back from
constexpr float markFade = 0.45f;     // s each way
constexpr float badgeText = 30;       // of the counts on the buttons
constexpr Vec2 badgeSize{64, 44};

struct RoundButtonSpot {
    const char* name;
    Icon icon;
    const char* key;
    float diameter;
    layout::Spot spot;
};

constexpr RoundButtonSpot fire{"Fire", Icon::Fire, "Control", layout::fireButton, layout::fire};
constexpr RoundButtonSpot aim{"Aim", Icon::Aim, "Q", layout::small, layout::aim};
constexpr RoundButtonSpot grenade{"Grenade", Icon::Grenade, "G", layout::small, layout::grenade};
constexpr RoundButtonSpot powers[] = {
    {"Power1", Icon::Power1, "1", layout::small, layout::power1},
    {"Power2", Icon::Power2, "2", layout::small, layout::power2},
    {"Power3", Icon::Power3, "3", layout::small, layout::power3},
};
constexpr RoundButtonSpot laser{"Laser", Icon::Laser, "4", layout::laserButton, layout::laser};

ui::Button& RoundButton(Object& parent, const RoundButtonSpot& spot) {
    ui::Button& button = AddActionButton(parent, spot.name, spot.icon, spot.key, spot.diameter);
    layout::PlaceAt(button.Self(), spot.spot);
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

/// The rounds in the gun and in hand, along the top right beside the coins, shown only while a gun is held.
/// What watches the gun stands beside the counter, so that it goes on watching while the counter is hidden.
void AddAmmunitionCounter(Object& hud, game::AmmoHandler& ammunition) {
    ui::Text& rounds = AddCounter(hud, "Ammunition", Icon::Fire, palette::heroGold, "");
    Object& counter = *rounds.Self().Parent();
    Place(counter, layout::topRight, layout::ammunitionCorner);
    counter.Hide();
    auto& monitor = hud.AddChild("AmmunitionWatch").Add<walker::SlotItemMonitor>();
    const Ref<Object> shown = counter;
    monitor.onChanged.Add(rounds, [&rounds, &monitor, shown] {
        if (monitor.Shown()) rounds.text = fmt::format("{} / {}", monitor.LoadedCount(), monitor.UnloadedCount());
        if (shown) shown->SetActive(static_cast<bool>(monitor.Shown()));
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
    // It throbs, so that the eye finds it on a busy street.
    auto& throb = mark.Self().Add<game::MAlphaAnimation>();
    throb.to = markFaintest;
    throb.time = markFade;
    throb.rect = mark;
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
    Object& popups = hud.AddChild(combatPopups);
    popups.Add<ui::RectTransform>().Stretch();
    AddPowerRefill(hub, popups, charges);
    AddGrenadeOffer(popups, grenades);
    AddAmmunitionStore(popups, ammunition, hud.GetInChildren<game::Coins_Manager>());
}

}  // namespace kestrun::content::hud
