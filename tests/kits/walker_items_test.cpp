/*
 * Checks how an armed character's inventory, gun, abilities and ammunition display work together.
 * Arm builds the hero with a rifle in item set 0, and Pull plays one press and release of the
 * trigger through the Use ability. Rounds live in two places, the gun's clip and the inventory:
 * firing empties the first, and a reload moves rounds over from the second. Most checks follow a
 * count through those two or through the events and callbacks raised on the way.
 */
#include "engine/core/log.h"
#include "kits/walker/health.h"
#include "kits/walker/item_abilities.h"
#include "kits/walker/shootable_weapon.h"
#include "kits/walker/slot_item_monitor.h"
#include "walker_world.h"

namespace kestrun::walker {
namespace {

const ItemType rifleAmmo{"RifleBullet", 200};
const ItemIdentifier coin{"Coin"};  // no capacity
// Never picked up, so that no inventory here knows it.
const ItemType unknown{"Unknown", 10};

// Arm sets the pointers below, so a test calls it, directly or through AimedAt, before it uses
// them or Pull.
class WalkerItemsTest : public WalkerTest {
protected:
    /// A character with an inventory that knows some rifle ammunition and a rifle in item set 0, held.
    void Arm(int ammo = 0, int clip = 0) {
        Floor();
        hero = &Character();
        Object& rifle = hero->Self().AddChild("rifle", {0.3f, 1.4f, 0.5f});
        gun = &rifle.Add<ShootableWeapon>();
        // One item type serves both as the rifle's own identity and as its ammunition, so the item
        // set and the pickup below name the same thing.
        gun->identifier = &rifleAmmo;
        gun->consumable = &rifleAmmo;
        gun->clipSize = 10;
        gun->reloadTime = 0.5f;
        inventory = &hero->Self().Add<Inventory>();
        inventory->itemSets.push_back({{&rifleAmmo}});
        inventory->Pickup(rifleAmmo, ammo);
        inventory->EquipItemSet(0);
        gun->SetClipRemaining(clip);
        use = &hero->AddAbility<Use>();
    }

    /// Armed with a full clip that shoots dead straight, looking from behind the hero at a box ahead.
    Health& AimedAt(Vec3 centre, Vec3 size) {
        Arm(0, 10);
        // The look source is 3 m behind the hero, so the line of the crosshair and the line from
        // the muzzle start at different places.
        hero->lookSource = NewObject("camera", {{0, 1.5f, -3}, {}});
        gun->spread = 0;
        return Box("target", centre, size).Add<Health>();
    }

    /// One pull of the trigger, let go of again.
    void Pull() {
        hero->TryStartAbility(*use);
        Frames(1);
        hero->TryStopAbility(*use);
        // The wait lets the gun get ready again, so that calling this in a row gives one shot or
        // one dry click per call.
        Advance(0.3f);
    }

    CharacterLocomotion* hero = nullptr;
    ShootableWeapon* gun = nullptr;
    Inventory* inventory = nullptr;
    Use* use = nullptr;
};

TEST_F(WalkerItemsTest, SettingACountClampsToTheCapacityAndRefusesAnUnknownItem) {
    Arm();
    // The coin has to be known first, since setting the count of an unknown item is refused.
    inventory->Pickup(coin, 5);
    int events = 0;
    inventory->onAdjustItemIdentifierAmount.Add(*inventory, [&] { ++events; });
    inventory->onPickupItemIdentifier.Add(*inventory, [&] { ++events; });
    struct Case {
        const ItemIdentifier* item;
        int amount, stored;
    };
    // With a capacity of 200 a count is held between 0 and 200, so 250 becomes 200 and -5 becomes
    // 0. The coin has no capacity and is not clamped at either end: even -3 is stored.
    for (const Case& test : {Case{&rifleAmmo, 250, 200}, Case{&rifleAmmo, -5, 0}, Case{&rifleAmmo, 120, 120},
                             Case{&coin, 9000, 9000}, Case{&coin, -3, -3}}) {
        inventory->myAdjustItemIdentifierAmount(*test.item, test.amount);
        EXPECT_EQ(inventory->GetDefaultAmmo(*test.item), test.stored) << test.item->Name() << " " << test.amount;
    }
    EXPECT_EQ(events, 0);

    std::vector<std::string> lines;
    Log::SetListener([&](std::string_view line) { lines.emplace_back(line); });
    inventory->myAdjustItemIdentifierAmount(unknown, 3);
    // The listener refers to a local list, so it is taken off before the test ends.
    Log::SetListener({});
    EXPECT_EQ(lines, std::vector<std::string>{
                         "error: Error: Trying to use item Unknown when the ItemIdentifier doesn't exist."});
    EXPECT_FALSE(inventory->Knows(unknown));
    EXPECT_EQ(inventory->GetDefaultAmmo(unknown), 0);
}

TEST_F(WalkerItemsTest, AnEmptyClipCallsForAmmunitionOnceUntilAReloadStarts) {
    Arm();
    int dryClicks = 0, calls = 0;
    gun->onDryFire.Add(*gun, [&] { ++dryClicks; });
    Pull();
    EXPECT_EQ(dryClicks, 1) << "with no handler only the click";
    gun->OnAmmoEmpty = [&] {
        ++calls;
        // The flag marks the call as answered. While it is set, further empty pulls click but do
        // not call again.
        gun->isAmmoRefilled = true;
    };
    Pull();
    Pull();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dryClicks, 3);

    inventory->Pickup(rifleAmmo, 4);
    ASSERT_TRUE(gun->TryStartReload());
    // Cleared as soon as the reload starts, not when it ends, so the next empty clip can call once
    // more.
    EXPECT_FALSE(gun->isAmmoRefilled);
    Advance(1);
    // The clip has room for 10 but the inventory held 4, so it gets those and the inventory is
    // left with none.
    EXPECT_EQ(gun->ClipRemaining(), 4);
    EXPECT_EQ(inventory->GetItemIdentifierAmount(rifleAmmo), 0);
    for (int shot = 0; shot < 4; ++shot) Pull();
    EXPECT_EQ(gun->ClipRemaining(), 0);
    Pull();
    EXPECT_EQ(calls, 2);
}

TEST_F(WalkerItemsTest, TheLastRoundReloadsFromTheInventoryThoughTheTriggerIsLetGo) {
    Arm(14, 1);
    Pull();
    // The pull waits 0.3 s and a reload takes 0.5 s, so the reload that the last round set off is
    // still running.
    EXPECT_TRUE(gun->IsReloading());
    Advance(gun->reloadTime);
    EXPECT_EQ(gun->ClipRemaining(), 10);
    // Ten of the 14 rounds filled the empty clip.
    EXPECT_EQ(inventory->GetItemIdentifierAmount(rifleAmmo), 4);
    gun->autoReload = false;
    for (int shot = 0; shot < 10; ++shot) Pull();
    EXPECT_FALSE(gun->IsReloading()) << "left to the player";
    EXPECT_EQ(gun->ClipRemaining(), 0);
}

TEST_F(WalkerItemsTest, ShotsHitTheHealthTheCrosshairPointsAtAtTheFireRate) {
    Health& health = AimedAt({0, 1, 10}, {1, 2, 1});
    gun->fireRate = 10;
    hero->TryStartAbility(*use);
    Advance(0.55f);
    hero->TryStopAbility(*use);
    // A shot at once, then one each 0.1 s.
    EXPECT_EQ(gun->ClipRemaining(), 10 - 6);
    EXPECT_FLOAT_EQ(health.HealthValue(), 100 - 6 * gun->damage);
    EXPECT_NEAR(hero->Self().Yaw(), 0, 1);
}

TEST_F(WalkerItemsTest, AMuzzlePressedIntoWhatTheCrosshairShowsStillHitsIt) {
    // The rifle's muzzle, 0.5 m before the hero, lies inside the box, whose near face is 0.3 m before him.
    Health& health = AimedAt({0, 1, 1.3f}, {2, 2, 2});
    Pull();
    EXPECT_EQ(gun->ClipRemaining(), 9);
    EXPECT_FLOAT_EQ(health.HealthValue(), 100 - gun->damage);
}

TEST_F(WalkerItemsTest, TheSlotMonitorFollowsEquippingAndRepeatsItsLatestNotification) {
    Arm(30, 10);
    Object& display = NewObject("display");
    SlotItemMonitor& monitor = display.Add<SlotItemMonitor>();
    // The rifle was equipped before the monitor began to follow, so the monitor has to read the
    // present state and cannot wait for an event.
    monitor.Follow(*inventory);
    EXPECT_EQ(monitor.TempItem.Get(), gun);
    EXPECT_EQ(monitor.LoadedCount(), 10);
    EXPECT_EQ(monitor.UnloadedCount(), 30);
    inventory->myAdjustItemIdentifierAmount(rifleAmmo, 120);
    EXPECT_EQ(monitor.UnloadedCount(), 30) << "the setter raises nothing";
    // Repeating the latest notification makes the monitor read the count again, which is how a
    // silent change reaches the display.
    monitor.UpdateCustomAmmo();
    EXPECT_EQ(monitor.UnloadedCount(), 120);
    // An index of -1 equips no set, which puts the rifle away and hides the display.
    inventory->EquipItemSet(-1);
    EXPECT_FALSE(monitor.Shown());
    EXPECT_FALSE(gun->Self().IsActive());
}

TEST_F(WalkerItemsTest, EquippingTakesItsTimeUnlessImmediate) {
    Arm(0, 10);
    // An empty second set: switching to it puts the rifle away.
    inventory->itemSets.push_back({});
    EquipUnequip& equip = hero->AddAbility<EquipUnequip>();
    ASSERT_TRUE(equip.StartEquipUnequip(1));
    EXPECT_EQ(equip.ActiveItemSetIndex(), 1);
    EXPECT_FALSE(inventory->GetActiveItem(0));
    ASSERT_TRUE(equip.StartEquipUnequip(0));
    // Halfway the rifle is not yet in hand; the full equip time after that takes it well past the
    // end.
    Advance(equip.equipTime / 2);
    EXPECT_FALSE(gun->IsEquipped());
    Advance(equip.equipTime);
    EXPECT_TRUE(gun->IsEquipped());
    EXPECT_EQ(inventory->ActiveItemSetIndex(), 0);
    ASSERT_TRUE(equip.StartEquipUnequip(1, true, true));
    // Checked with no time advanced, so the change is complete within the call and the ability has
    // already ended.
    EXPECT_FALSE(gun->IsEquipped());
    EXPECT_FALSE(equip.IsActive());
}

}  // namespace
}  // namespace kestrun::walker
