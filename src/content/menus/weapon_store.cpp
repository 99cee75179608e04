#include "content/menus/weapon_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/hud/rewarded_screen.h"
#include "content/menus/store_parts.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/time/tween_preset.h"
#include "game/core/gameplay_controller.h"
#include "game/frontend/weapon_selection.h"
#include "game/hero/equip_weapon.h"

namespace kestrun::content::menus {
namespace {

using namespace hud;

// Names are the guns' models; stats, as shares of the best gun's: damage, fire rate and range.
constexpr StoreOffer offers[] = {
    {"Pistol", "Pistol", 0, 0, {0.25f, 0.45f, 0.3f}},      {"Smg", "SMG", 0, 0, {0.2f, 0.9f, 0.25f}},
    {"Shotgun", "Shotgun", 1500, 3, {0.7f, 0.15f, 0.12f}}, {"AssaultRifle", "Rifle", 2500, 4, {0.35f, 0.75f, 0.4f}},
    {"Blaster", "Blaster", 6000, 6, {0.5f, 0.4f, 0.35f}},  {"SniperRifle", "Sniper", 4000, 5, {1, 0.08f, 1}},
};

constexpr Vec3 gunHeight{0, 0.02f, 0};  // m between the plinth's top and a gun's underside
constexpr float gunScale = 2.4f;        // the guns are small beside a person
constexpr float entryScale = 0.5f;      // of the gun's size, that it grows from when chosen
constexpr float entryTime = 0.6f;       // s of real time
constexpr float shortestGun = 0.4f;     // m from end to end, that a smaller gun is enlarged to in the picture
constexpr float sideOn = 90;            // degrees of yaw at which a gun's side faces the store's camera
constexpr float swing = 35;             // degrees that the turntable sways to each side of that
constexpr float swingTime = 3.5f;       // s of real time from one side to the other
constexpr float popupWidth = 1360;      // reference px: the city's popup, within the narrowest screen
constexpr Vec3 cityStage{0, 2000, 0};   // m: far above the city, out of every other camera's reach
constexpr Vec3 menuStage{-2000, 0, 0};  // m: away from the menu's stage
constexpr Vec2 noticeSize{720, 320};

/// The guns on a turntable that sways about their side, so that each reads by its outline, and with its middle
/// on the turntable's axis, so that a long gun stays in the picture; each lies on the plinth, with its tween for
/// when it is chosen.
void AddGuns(game::WeaponSelection& store, Object& plinth) {
    Object& turntable = plinth.AddChild("Turntable", gunHeight, Euler(0, sideOn - swing, 0));
    tween::RotateBy(turntable, {0, 2 * swing, 0}, swingTime).With(Ease::InOutSine).PingPong().InRealTime().Play();
    for (const StoreOffer& offer : offers) {
        Object& gun = turntable.AddChild(std::string("Preview") + offer.name);
        Object& model = gun.AddChild("Model");
        if (const Template look = Templates::Find(offer.name)) InstantiateUnder(look, model);
        if (const Ref<MeshRenderer> body = model.GetInChildren<MeshRenderer>(); body && body->mesh) {
            const Bounds& bounds = body->mesh->LocalBounds();
            const float enlarged = std::max(1.f, shortestGun / std::max(bounds.Size().z, shortestGun / 4));
            model.SetLocalScale(Vec3{enlarged});
            const Vec3 middle = bounds.Center();
            model.SetLocalPosition(Vec3{-middle.x, -bounds.min.y, -middle.z} * enlarged);
        }
        gun.SetLocalScale(Vec3{gunScale * entryScale});
        gun.Add<TweenPreset>(tween::ScaleTo(gun, Vec3{gunScale}, entryTime).With(Ease::OutBack).InRealTime());
        store.Guns.push_back(gun);
    }
}

/// A gun button chooses its gun, hands its price and stats over, and shows its highlight.
void AddGunButtons(game::WeaponSelection& store, Object& page, float bottom) {
    std::vector<std::string_view> words;
    for (const StoreOffer& offer : offers) words.push_back(offer.words);
    const std::vector<Ref<ui::Button>> buttons = AddChoiceRow(page, "Gun", words, bottom);
    for (size_t i = 0; i < buttons.size(); ++i) {
        Object& button = buttons[i]->Self();
        auto& specs = button.Add<game::UnlockingSpecs>();
        specs.weaponSelection = store;
        specs.price = offers[i].price;
        specs.WatchVideoCount = offers[i].ads;
        auto& stats = button.Add<game::WeaponSpecification>();
        stats.weaponSelection = store;
        stats.Damage = offers[i].stats[0];
        stats.FireRate = offers[i].stats[1];
        stats.Range = offers[i].stats[2];
        store.gunSpecs.push_back(specs);
        store.gunStats.push_back(stats);
        const int gun = static_cast<int>(i);
        buttons[i]->onClick.Add(store, [&store, gun] { store.SelectGunIndex(gun); });
        buttons[i]->onClick.Add(specs, &game::UnlockingSpecs::UpdateUnlcokingSpecs);
        buttons[i]->onClick.Add(stats, &game::WeaponSpecification::UpdateSliders);
        Object& frame = AddBar(button, "Highlight", {choiceSize.x, 8}, palette::coin).Self();
        Place(frame, {0.5f, 0}, {0, -14});
        store.GunsHighlighter.push_back(frame);
    }
}

/// The low-cash notice, and the offer of an ad toward the gun.
void AddStorePopups(game::WeaponSelection& store, Object& over) {
    Object& lowCash = AddPopup(over, "LowCash", noticeSize, "Not enough coins");
    AddLabel(lowCash, "Words", "Win coins on missions or the wheel.", style::bodyText, style::textDim);
    lowCash.Parent()->Hide();
    store.LowCashPopup = *lowCash.Parent();

    store.RewardedScreenWeapon =
        AddRewardedScreen(over, "UnlockOffer", "Unlock this gun", "Each ad watched counts toward it.", store,
                          &game::WeaponSelection::WatchVideo);
}

game::WeaponSelection& Build(Object& world, Object& holder, Object& over, Vec3 where, float buttonsBottom,
                             bool onPanel) {
    auto& store = holder.Add<game::WeaponSelection>();
    // Over the menu's bright stage the store stands on a panel of its own; the city's popup is one already.
    if (!onPanel)
        AddPanel(holder, "StorePanel", bodySize + Vec2{2 * style::padding}).Get<ui::RectTransform>()->position = {0,
                                                                                                                  70};
    Object& body = AddStoreBody(holder);
    body.Get<ui::RectTransform>()->position = {0, 70};
    const StoreStage stage = AddStoreStage(world, body, "WeaponStage", where);
    AddGuns(store, *stage.plinth);
    const StoreCard card = AddStoreCard(*body.Find("Column"), store, {"Damage", "Fire rate", "Range"}, "Yours to use");
    card.buy->onClick.Add(store, &game::WeaponSelection::Buy_A_Weapon);
    card.unlockByAds->onClick.Add(store, [&store] { store.EnableRewardedWeaponScreen(true); });
    AddGunButtons(store, holder, buttonsBottom);
    AddStorePopups(store, over);
    // The first gun's figures, before any button is pressed.
    const StoreOffer& first = offers[game::WeaponSelection::firstGun];
    store.WeaponPrice = first.price;
    store.WatchVideoCount = first.ads;
    store.UpdateSpecs(first.stats[0], first.stats[1], first.stats[2]);
    return store;
}

}  // namespace

game::WeaponSelection& AddWeaponStore(Object& world, Object& page, Ref<Object> select, Ref<game::Coins_Manager> coins,
                                      Ref<game::MenuManager> menu) {
    game::WeaponSelection& store = Build(world, page, page, menuStage, 190, false);
    store.SelectBtn = std::move(select);
    store.CoinsManagerObj = std::move(coins);
    store.menu = std::move(menu);
    return store;
}

game::WeaponSelection& AddCityWeaponStore(game::GameplayController& hub, Object& world, Object& hud,
                                          Ref<game::Coins_Manager> coins) {
    Object& panel = AddPopup(hud, "WeaponStore", {popupWidth, 960}, "Weapons");
    Object& screen = *panel.Parent();
    game::WeaponSelection& store = Build(world, panel, screen, cityStage, style::padding + 120, true);
    store.isGameplayScene = true;
    store.CoinsManagerObj = std::move(coins);
    ui::Button& next = AddButton(panel, "Next", "Next");
    Place(next.Self(), {1, 0}, {-style::padding, style::padding});
    const Ref<game::GameplayController> city = hub;
    next.onClick.Add(store, [city] {
        city->DisbleWeaponSelectionScreen();
        if (city->equipWeapon) city->equipWeapon->EquipSelectedWeapon();
    });
    store.SelectBtn = next.Self();
    ui::Button& close = AddIconButton(panel, "Close", Icon::Close, "Escape");
    Place(close.Self(), {1, 1}, {-style::padding / 2, -style::padding / 2});
    close.onClick.Add(store, [city, &store] {
        store.KeepCarriedGun();
        city->DisbleWeaponSelectionScreen();
    });
    screen.Hide();
    hub.WeaponSelectionScreen = screen;
    return store;
}

}  // namespace kestrun::content::menus
