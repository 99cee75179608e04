/// A small city for the fighting tests: a floor, a hub with the ammunition and grenade handlers, the power charges,
/// the ammunition store and the power offer on it, and a hero with two guns of their own ammunition and a grenade.
#pragma once

#include "engine/physics/colliders.h"
#include "engine/storage/prefs.h"
#include "game/core/base_game_manager.h"
#include "game/core/coins_manager.h"
#include "game/core/health.h"
#include "game/hero/ammo_handler.h"
#include "game/hero/ammo_store.h"
#include "game/hero/equip_weapon.h"
#include "game/hero/grenades.h"
#include "game/hero/power_charges.h"
#include "game/hero/thrown_grenade.h"
#include "hub_fixture.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/item_abilities.h"
#include "kits/walker/shootable_weapon.h"

namespace kestrun::game {

// Register describes the world, Play loads it, and the accessors below look things up through the
// running hub. They depend on objects that exist only after the hub is loaded, so a test calls
// Play or LoadHub first.
class CombatTest : public HubTest {
protected:
    // Static, because the templates, guns and inventories keep pointers to these types. The second
    // value is the capacity, and the tests use the names as keys of the saved counts.
    static inline const walker::ItemType pistolAmmo{"PistolBullets", 500};
    static inline const walker::ItemType shells{"ShotgunShells", 15};
    static inline const walker::ItemType pistol{"Pistol", 1}, shotgun{"Shotgun", 1}, grenade{"Grenade", 1};
    static constexpr int grenadeSet = GrenadeEquipAndFire::grenadeItemSet;

    CombatTest() { Register(); }

    /// Again after a restart.
    void Register() {
        // The manager is shared, so the chosen gun is set back to the first here. A test that
        // wants another sets it after this and before Play.
        BaseGameManager::Instance().GunNumber = 0;
        // An empty scene to go to when a test has to leave the city.
        Scenes::Add("Elsewhere", [](Object&) {});
        Templates::Add("Kestrun_0", [](Object& root) {
            root.SetTag("Player");
            auto& locomotion = root.Add<walker::CharacterLocomotion>();
            root.Add<CharacterHealth>();
            locomotion.AddAbility<walker::Use>();
            locomotion.AddAbility<walker::EquipUnequip>().equipTime = 0.1f;
            auto& inventory = root.Add<walker::Inventory>();
            inventory.defaultLoadout = {{&pistolAmmo, 0}, {&shells, 0}};
            // Makes room up to the grenade's index, with one empty slot in each set. The three
            // sets in use are filled next, and any between them stay empty.
            inventory.itemSets.assign(grenadeSet + 1, walker::ItemSet{{nullptr}});
            inventory.itemSets[0] = {{&pistol}};
            inventory.itemSets[1] = {{&shotgun}};
            inventory.itemSets[grenadeSet] = {{&grenade}};
            struct Held {
                const walker::ItemType* item;
                const walker::ItemType* ammunition;
                int clip;
            };
            for (const Held& held : {Held{&pistol, &pistolAmmo, 12}, Held{&shotgun, &shells, 6}}) {
                auto& gun = root.AddChild(held.item->Name(), {0.3f, 1.4f, 0.5f}).Add<walker::ShootableWeapon>();
                gun.identifier = held.item;
                // Ties the gun to the rounds it reloads from: 12 at a time for the pistol, 6 for
                // the shotgun.
                gun.consumable = held.ammunition;
                gun.clipSize = held.clip;
                gun.reloadTime = 0.5f;
                // The guns start out of sight, as nothing is in hand until an item set is
                // equipped.
                gun.Self().Hide();
            }
            auto& held = root.AddChild("Grenade", {0.3f, 1.4f, 0.5f}).Add<GrenadeItem>();
            held.identifier = &grenade;
            held.grenade = [](Object& live) { live.Add<ThrownGrenade>(); };
            held.Self().Hide();
        });
        // The hero's other forms are bare hidden objects under his name plus a suffix, such as
        // "Kestrun_0Flying".
        for (const char* suffix : {"CarDriver", "Flying", "Superpower_1", "Superpower_2", "Superpower_3"}) {
            Templates::Add(std::string("Kestrun_0") + suffix, [](Object& root) { root.Hide(); });
        }
        AddScene(GameplayController::gameplayScene, [](Object& root, GameplayController& hub) {
            // The box is 1 m thick and centred at -0.5, which puts its top at y = 0.
            root.AddChild("Floor", {0, -0.5f, 0}).Add<BoxCollider>().SetSize({200, 1, 200});
            Object& hubObject = hub.Self();
            auto& ammunition = hubObject.Add<AmmoHandler>();
            ammunition.m_ItemDefinitionAmounts = {{&pistolAmmo, 0}, {&shells, 0}};
            // Connects the two sides: when the handler raises this event, the hub's method answers
            // it.
            ammunition.OnEnableInventory.Add(hub, &GameplayController::GetInventoryForAmmo);
            hub.equipWeapon = hubObject.Add<EquipWeapon>();
            hub.PowersRewardedHandler = hubObject.Add<SuperPowersRewardedHandler>();
            hubObject.Add<GrenadeEquipAndFire>().WatchvideoPanel = Hidden(root, "GrenadeOffer");
            hub.RewardedPanel = Hidden(root, "PowerRefill");
            Object& store = Hidden(root, "AmmoStore");
            ammunition.AmmoStoreScreen = store;
            // The controller sits on the store's own screen object, which is where Store() looks
            // for it.
            store.Add<AmmoController>().CoinsManager = root.AddChild("Coins").Add<Coins_Manager>();
        });
    }

    static Object& Hidden(Object& root, std::string_view name) {
        Object& object = root.AddChild(name);
        object.Hide();
        return object;
    }

    /// The city, once its handlers have taken the hero's inventory and the chosen gun is out.
    GameplayController& Play() {
        GameplayController& hub = LoadHub();
        // The loading takes game time, so a test that reads the inventory sooner may see the
        // counts before they are loaded.
        Advance(1);
        return hub;
    }

    walker::Inventory& Items() { return *GameplayController::Instance->player->Get<walker::Inventory>(); }
    walker::ShootableWeapon& Gun(const walker::ItemType& item) {
        // Goes from the item type to the carried item and then to the weapon on the same object.
        // The item must be in the inventory, since the result is used unchecked.
        return *Items().GetItem(item)->Self().Get<walker::ShootableWeapon>();
    }
    AmmoHandler& Ammunition() { return *AmmoHandler::instance; }
    AmmoController& Store() { return *Ammunition().AmmoStoreScreen->Get<AmmoController>(); }
    bool StoreShown() { return Ammunition().AmmoStoreScreen->IsActive(); }

    /// One pull of the trigger of the gun in hand.
    void Pull() {
        // Needs a gun in hand, so it cannot be called before the handler has found one.
        walker::ShootableWeapon& gun = *Ammunition().HeroGun();
        gun.TryUse({{}, axis::forward, {0, 1, 100}});
        // Releasing the trigger makes the next call a new pull. The 0.3 s that follow are shorter
        // than the 0.5 s reload, so a reload begun here is still running on return, and a test
        // that needs it done waits longer.
        gun.StopUse();
        Advance(0.3f);
    }
};

}  // namespace kestrun::game
