/*
 * Runs the stores for guns, heroes and sprint effects and checks what is owned, chosen, shown and
 * paid for. Ownership is a 1 in Prefs under the item's own key, such as "guns3", "Kestrun_1" or
 * "sprintNo2", and the ads watched for a gun are counted under "watchtounock" and its number. The
 * choice of gun and hero is kept in BaseGameManager. A store reads these as it starts, so the
 * tests write them first, then build the store and press its buttons. Rewards from the menu go
 * through the static MenuManager::rewardType, which has to be set before RewardedMethod().
 */
#include <limits>

#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "game/core/base_game_manager.h"
#include "game/core/saved_keys.h"
#include "game/frontend/hero_store.h"
#include "game/frontend/menu_manager.h"
#include "game/frontend/sprint_store.h"
#include "game/frontend/weapon_selection.h"
#include "support/engine_test.h"

namespace kestrun::game {
namespace {

/// A weapon store with its buttons' groups, counter and popups, showing gun 3, which needs 3 ads or 900 coins.
class StoreTest : public EngineTest {
protected:
    WeaponSelection& AddStore() {
        // The parts are wired in this callback so that they are in place before the store starts.
        WeaponSelection& store = Spawn<WeaponSelection>([](WeaponSelection& made) {
            Object& root = made.Self();
            made.BuyComponents = root.AddChild("BuyComponents");
            made.SelectBtn = root.AddChild("SelectBtn");
            made.LowCashPopup = root.AddChild("LowCash");
            made.RewardedScreenWeapon = root.AddChild("RewardedScreen");
            made.watchToUnock_CounterText = root.AddChild("Counter").Add<ui::Text>();
            made.LowCashPopup->Hide();
            for (int gun = 0; gun < 4; ++gun) made.Guns.push_back(root.AddChild("Gun" + std::to_string(gun)));
        });
        // The store starts and hands out its free guns in these frames. Only then is gun 3
        // selected and given its price and its number of ads.
        Frames(2);
        store.SelectGunIndex(3);
        store.UpdateUnlcokingSpecs_FromEachWeapon(900, 3);
        return store;
    }
    static std::string Counter(const OwnershipStore& store) { return store.watchToUnock_CounterText->text; }
    /// The city's copy, hidden as built and shown once, with gun i priced at 100 i.
    WeaponSelection& AddCityStore() {
        WeaponSelection& store = Spawn<WeaponSelection>([](WeaponSelection& made) {
            made.isGameplayScene = true;
            Object& root = made.Self();
            made.BuyComponents = root.AddChild("BuyComponents");
            made.SelectBtn = root.AddChild("SelectBtn");
            made.OwnedMark = root.AddChild("OwnedMark");
            made.OwnedMark->Hide();
            made.PriceCash = root.AddChild("Price").Add<ui::Text>();
            for (int gun = 0; gun < 4; ++gun) {
                made.Guns.push_back(root.AddChild("Gun" + std::to_string(gun)));
                auto& specs = root.AddChild("Specs" + std::to_string(gun)).Add<UnlockingSpecs>();
                // Each gun's specs point back to the store they report to. Gun 3 costs 100 * 3,
                // which the store shows as "PRICE: $300".
                specs.weaponSelection = made;
                specs.price = 100 * gun;
                made.gunSpecs.push_back(specs);
            }
            // Hidden once everything is wired, so the store first comes up, complete, with the
            // Show() below.
            made.Self().Hide();
        });
        store.Self().Show();
        Frames(2);
        return store;
    }
};

TEST_F(StoreTest, GunsZeroAndOneAreOwnedOnEveryStartAndGunOneIsChosen) {
    // Saved as not owned, to show that the start grants gun 0 again whatever the save says. The
    // chosen gun 5 is likewise beyond the store's four guns and must give way to gun 1.
    Prefs::SetInt("guns0", 0);
    BaseGameManager::Instance().GunNumber = 5;
    WeaponSelection& store = AddStore();
    EXPECT_EQ(Prefs::Int("guns0"), 1);
    EXPECT_EQ(Prefs::Int("guns1"), 1);
    EXPECT_EQ(BaseGameManager::Instance().GunNumber, 1) << "gun 3 is locked, so the choice stays";
    EXPECT_TRUE(store.BuyComponents->IsActive());
    EXPECT_FALSE(store.SelectBtn->IsActive());
    EXPECT_EQ(Counter(store), "WATCH 3 ADs TO UNLOCK ");
}

TEST_F(StoreTest, TheCitysStoreOpensOnTheCarriedGunAndLeavesItChosen) {
    // Both are set before the store exists: the save makes gun 3 owned, and the game state makes
    // it the carried one.
    Prefs::SetInt("guns3", 1);
    BaseGameManager::Instance().GunNumber = 3;
    WeaponSelection& store = AddCityStore();
    EXPECT_EQ(BaseGameManager::Instance().GunNumber, 3) << "looking in the store changes the hero's gun";
    EXPECT_EQ(store.PriceCash->text, "PRICE: $300");
    EXPECT_TRUE(store.Guns[3]->IsActive());
    EXPECT_FALSE(store.Guns[1]->IsActive());
    EXPECT_TRUE(store.SelectBtn->IsActive());
    // The free gun is granted here too, although the store opened on another one.
    EXPECT_EQ(Prefs::Int("guns1"), 1);
}

TEST_F(StoreTest, TheCitysStoreOpenedFirstOnAFreshSaveShowsTheGivenGunOwned) {
    // Nothing is saved as owned here. The store must grant gun 1 before it decides what to show,
    // or it would offer the hero's own gun for sale.
    BaseGameManager::Instance().GunNumber = 1;
    WeaponSelection& store = AddCityStore();
    EXPECT_TRUE(store.SelectBtn->IsActive());
    EXPECT_TRUE(store.OwnedMark->IsActive());
    EXPECT_FALSE(store.BuyComponents->IsActive());
}

TEST_F(StoreTest, OnlyTheChosenGunStandsOnTheTurntable) {
    WeaponSelection& store = AddStore();
    // Gun 3 is locked and gun 0 is owned, so the turntable is checked for both kinds.
    for (const int chosen : {3, 0}) {
        store.SelectGunIndex(chosen);
        for (int gun = 0; gun < 4; ++gun) EXPECT_EQ(store.Guns[gun]->IsActive(), gun == chosen) << "gun " << gun;
    }
}

TEST_F(StoreTest, TheLastOfTheAdsOwnsTheGunAndConsumesExactlyTheCount) {
    WeaponSelection& store = AddStore();
    store.WatchToUnlock();
    store.WatchToUnlock();
    // After an ad the text ends without a space, while the one shown on selecting a gun ends with
    // one. The comparisons are exact, so the two forms must be kept apart.
    EXPECT_EQ(Counter(store), "WATCH 1 ADs TO UNLOCK");
    EXPECT_EQ(Prefs::Int("guns3"), 0);
    // The third ad of three owns the gun, sets the count back to 0 and also makes the gun the
    // chosen one.
    store.WatchToUnlock();
    EXPECT_EQ(Prefs::Int("guns3"), 1);
    EXPECT_EQ(Prefs::Int("watchtounock3"), 0);
    EXPECT_EQ(BaseGameManager::Instance().GunNumber, 3);
    EXPECT_FALSE(store.BuyComponents->IsActive());
    EXPECT_TRUE(store.SelectBtn->IsActive());
    EXPECT_TRUE(store.RewardedScreenWeapon->IsActive());
    Time::SetScale(0);  // the city's copy is open while the game is paused
    Advance(0.3f);
    EXPECT_FALSE(store.RewardedScreenWeapon->IsActive());
}

TEST_F(StoreTest, BuyingTakesThePriceOnlyFromEnoughCoinsForALockedGun) {
    // With a price of 900, exactly 900 coins buy the gun and leave 0, while 899 are refused and
    // left alone. In the last row the gun is already owned: the coins stay, and the low cash popup
    // opens even with 5000 in hand.
    const struct {
        int coins;
        bool ownedBefore;
        int coinsAfter;
        bool lowCash;
    } cases[] = {
        {900, false, 0, false}, {899, false, 899, true}, {5000, true, 5000, true},  // an owned gun is not sold twice
    };
    for (const auto& c : cases) {
        // Each row starts afresh, and its save is written before the store is built, so that the
        // store starts from it.
        Restart();
        Prefs::SetInt(saved::coins, c.coins);
        Prefs::SetInt("guns3", c.ownedBefore ? 1 : 0);
        WeaponSelection& store = AddStore();
        store.Buy_A_Weapon();
        EXPECT_EQ(Prefs::Int(saved::coins), c.coinsAfter) << c.coins;
        // The gun stays locked only where the sale failed and it was not owned before: 1 - 1 = 0
        // in the second row, 1 - 0 = 1 in the other two.
        EXPECT_EQ(Prefs::Int("guns3"), 1 - (c.lowCash && !c.ownedBefore)) << c.coins;
        EXPECT_EQ(store.LowCashPopup->IsActive(), c.lowCash) << c.coins;
        Advance(2.1f);
        EXPECT_FALSE(store.LowCashPopup->IsActive()) << "it stays for 2 s";
    }
}

TEST_F(StoreTest, AnAdCountSavedOutOfRangeReadsAsNoneOrAsOneShortOfTheCount) {
    // A negative count reads as 0, so one ad makes it 1. A count that is too high reads as 2 of
    // the 3, so the gun still takes one more ad, which owns it and clears the count. Adding 1 to
    // the largest int as saved would overflow.
    const struct {
        int saved;
        const char* shown;
        int savedAfter;
        bool owned;
    } cases[] = {
        {std::numeric_limits<int>::min(), "WATCH 3 ADs TO UNLOCK ", 1, false},
        {-5, "WATCH 3 ADs TO UNLOCK ", 1, false},
        {std::numeric_limits<int>::max(), "WATCH 1 ADs TO UNLOCK ", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Restart();
        Prefs::SetInt("watchtounock3", c.saved);
        WeaponSelection& store = AddStore();
        EXPECT_EQ(Counter(store), c.shown);
        store.WatchToUnlock();
        EXPECT_EQ(Prefs::Int("watchtounock3"), c.savedAfter);
        EXPECT_EQ(Prefs::Int("guns3"), c.owned ? 1 : 0);
    }
}

TEST_F(StoreTest, TheMenuDispatchCountsAnAdTowardTheGun) {
    WeaponSelection& store = AddStore();
    MenuManager& menu = Spawn<MenuManager>([&](MenuManager& made) { made.weaponSelection = store; });
    // The reward type is static, shared by all menus, and tells RewardedMethod() where the ad
    // counts.
    MenuManager::rewardType = MenuManager::RewardType::weapon;
    menu.RewardedMethod();
    EXPECT_EQ(Prefs::Int("watchtounock3"), 1);
    // One of the three ads is counted, which leaves two.
    EXPECT_EQ(Counter(store), "WATCH 2 ADs TO UNLOCK");
}

TEST_F(StoreTest, ALockedHeroNeverBecomesTheCitysAndTooFewCoinsBuyNothing) {
    Prefs::SetInt(saved::coins, 100);
    PlayerSelection& heroes = Spawn<PlayerSelection>([](PlayerSelection& made) {
        Object& root = made.Self();
        made.BuyComponents = root.AddChild("BuyComponents");
        made.SelectBtn = root.AddChild("SelectBtn");
        made.Players = {root.AddChild("Hero0"), root.AddChild("Hero1")};
        // A hero is sold through the same price field and Buy_A_Weapon() as a gun.
        made.WeaponPrice = 500;
    });
    Frames(2);
    EXPECT_EQ(Prefs::Int("Kestrun_0"), 1);
    // Steps on to the next hero, here from 0 to 1. The locked hero stands on show while the chosen
    // name stays with hero 0.
    heroes.SelectPlayerIndex();
    EXPECT_FALSE(heroes.Players[0]->IsActive());
    EXPECT_TRUE(heroes.Players[1]->IsActive());
    EXPECT_EQ(BaseGameManager::Instance().playerName, "Kestrun_0");
    heroes.Buy_A_Weapon();
    EXPECT_EQ(Prefs::Int("Kestrun_1"), 0);
    EXPECT_EQ(Prefs::Int(saved::coins), 100);
    // Exactly the price is enough. The purchase leaves 0 coins and makes the bought hero the
    // chosen one at once.
    Prefs::SetInt(saved::coins, 500);
    heroes.Buy_A_Weapon();
    EXPECT_EQ(Prefs::Int("Kestrun_1"), 1);
    EXPECT_EQ(Prefs::Int(saved::coins), 0);
    EXPECT_EQ(BaseGameManager::Instance().playerName, "Kestrun_1");
    // From the last hero the step wraps round to hero 0.
    heroes.SelectPlayerIndex();
    EXPECT_EQ(BaseGameManager::Instance().playerName, "Kestrun_0") << "hero 0 is always owned";
}

TEST_F(StoreTest, AnAdTriesASprintEffectForTheCityAndTheMenuDispatchOwnsIt) {
    SuperPowersStore& sprints = Spawn<SuperPowersStore>([](SuperPowersStore& made) {
        Object& root = made.Self();
        made.select = root.AddChild("Select");
        made.BuyObjects = root.AddChild("Buy");
    });
    MenuManager& menu = Spawn<MenuManager>([&](MenuManager& made) { made.superPowersStore = sprints; });
    Frames(2);
    EXPECT_EQ(Prefs::Int("sprintNo0"), 1);
    sprints.StartSprintEffect(2);
    EXPECT_TRUE(sprints.BuyObjects->IsActive());
    sprints.selectSprintEffect();
    // "sprintNo" holds the number of the effect the city uses, while "sprintNo2" says whether
    // effect 2 is owned. The two keys differ only by the number at the end.
    EXPECT_EQ(Prefs::Int("sprintNo"), 2);
    EXPECT_EQ(Prefs::Int("sprintNo2"), 0) << "tried, not owned";
    // Effect 2 is selected once more, and this time the ad's reward comes through the menu, which
    // owns the effect instead of lending it.
    sprints.StartSprintEffect(2);
    MenuManager::rewardType = MenuManager::RewardType::SprintEffect;
    menu.RewardedMethod();
    EXPECT_EQ(Prefs::Int("sprintNo2"), 1);
    EXPECT_TRUE(sprints.select->IsActive());
    EXPECT_FALSE(sprints.BuyObjects->IsActive());
}

TEST_F(StoreTest, TheLaserPreviewShowsItsBeamAfterASecondAndAllReturnsAfterFive) {
    // Hero 1 is set as the chosen one in both the menu and the game state, so a preview that lit
    // the first hero's beam would be caught.
    MenuManager::PlayerNumber = 1;
    BaseGameManager::Instance().playerName = "Kestrun_1";
    SuperPowersStore& sprints = Spawn<SuperPowersStore>([](SuperPowersStore& made) {
        Object& root = made.Self();
        made.Player = {root.AddChild("Hero0"), root.AddChild("Hero1")};
        // One beam for each hero, in the order of Player, so the hero's number picks the beam.
        made.power0 = {root.AddChild("Laser0"), root.AddChild("Laser1")};
        made.PowerBtns = {root.AddChild("Laser")};
        for (const Ref<Object>& beam : made.power0) beam->Hide();
    });
    Frames(2);
    sprints.PlaySuperPowerSelection(0);
    EXPECT_FALSE(sprints.PowerBtns[0]->IsActive());
    // Counted from the press, the beam is still dark at 0.9 s, lit at 1.1 s and dark again at 5.1
    // s, when the button is back as well.
    Advance(0.9f);
    EXPECT_FALSE(sprints.power0[1]->IsActive());
    Advance(0.2f);
    EXPECT_TRUE(sprints.power0[1]->IsActive()) << "hero 1's beam, as hero 1 is the chosen one";
    EXPECT_FALSE(sprints.power0[0]->IsActive());
    Advance(4);
    EXPECT_FALSE(sprints.power0[1]->IsActive());
    EXPECT_TRUE(sprints.PowerBtns[0]->IsActive());
}

}  // namespace
}  // namespace kestrun::game
