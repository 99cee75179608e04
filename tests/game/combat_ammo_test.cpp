/*
 * Follows the hero's rounds from the saved counts into the inventory, through the gun's clip and
 * back to the saved counts, and checks when the ammunition store opens and closes. A typical test
 * writes the saved values first, because Play lets the handlers load them. It then pulls the
 * trigger, buys or leaves the scene, and compares the inventory with the saved numbers. Rounds in
 * the clip have left the inventory, so they count separately until a save.
 */
#include "combat_world.h"
#include "game/core/saved_keys.h"

namespace kestrun::game {
namespace {

TEST_F(CombatTest, TheFirstVisitHasNoAmmunitionAndTheFirstPullOpensTheStoreOnce) {
    Play();
    EXPECT_EQ(Items().GetItemIdentifierAmount(pistolAmmo), 0);
    EXPECT_EQ(Items().GetItemIdentifierAmount(shells), 0);
    ASSERT_TRUE(Ammunition().HeroGun()) << "the chosen gun is in hand";
    EXPECT_FALSE(StoreShown());

    Pull();
    EXPECT_TRUE(StoreShown());
    // Hiding the screen directly is not the same as closing it through the store: after this the
    // next pull leaves it shut, while CloseScreen lets it open again.
    Ammunition().AmmoStoreScreen->Hide();
    Pull();
    EXPECT_FALSE(StoreShown()) << "it waits for a reload, or for the store to be closed";

    Store().CloseScreen();
    Pull();
    EXPECT_TRUE(StoreShown()) << "closing without buying lets it open again";
}

TEST_F(CombatTest, BuyingFillsEachKindToTwentyWithinItsCapacityAndNeverLowersOne) {
    const struct {
        int coins;
        int pistolBefore;
        int coinsAfter;
        int pistolAfter;
        int shellsAfter;
    } cases[] = {
        {250, 0, 0, 20, 15},        // exactly the price; shells hold no more than 15
        {1000, 300, 750, 300, 15},  // a kind that holds more keeps it
        {249, 0, 249, 0, 0},        // too few coins: nothing changes
    };
    for (const auto& c : cases) {
        // A restart drops what was registered, so the scenes and templates are added again, and
        // the saved values are set before Play loads them.
        Restart();
        Register();
        Prefs::SetInt(saved::firstRunDone, 1);  // not the first run, which gives coins
        Prefs::SetInt(saved::coins, c.coins);
        Prefs::SetInt(pistolAmmo.Name(), c.pistolBefore);
        Play();
        Ammunition().SetAmmoStoreScreen();
        Store().BuyAmmoForCoins();
        EXPECT_EQ(Prefs::Int(saved::coins), c.coinsAfter) << c.coins << " coins";
        EXPECT_EQ(Items().GetItemIdentifierAmount(pistolAmmo), c.pistolAfter) << c.coins << " coins";
        EXPECT_EQ(Items().GetItemIdentifierAmount(shells), c.shellsAfter) << c.coins << " coins";
        // Unchanged coins mean a refused purchase: in the last row 249 equals 249, so the store
        // must still be shown. In the other two the coins fell by 250 and it must be gone.
        EXPECT_EQ(StoreShown(), c.coinsAfter == c.coins) << "the store closes on a purchase";
        EXPECT_EQ(Prefs::Int(pistolAmmo.Name()), c.pistolAfter) << "a purchase is saved at once";
    }
}

TEST_F(CombatTest, TheStoreNotesWhenTheFirstSixKindsAreAtTheirCaps) {
    // Static, because the handler's list keeps pointers to these entries and lives in the scene,
    // not in this function. Their capacity of 900 is above the caps below, so the inventory cuts
    // none of the amounts.
    static const walker::ItemType kinds[] = {{"A", 900}, {"B", 900}, {"C", 900}, {"D", 900}, {"E", 900}, {"F", 900}};
    constexpr int caps[] = {500, 500, 100, 500, 100, 150};
    Play();
    AmmoHandler& ammunition = Ammunition();
    ammunition.m_ItemDefinitionAmounts.clear();
    for (const walker::ItemType& kind : kinds) {
        Items().Pickup(kind, 0);
        ammunition.m_ItemDefinitionAmounts.push_back({&kind, 0});
    }
    // Sets the six kinds to their caps, less one for the kind at shortOf, and returns the flag
    // saved by the check. With shortOf = 2 the third kind gets 99 of 100; -1 matches no index, so
    // nothing is short.
    const auto fill = [&](int shortOf) {
        for (int i = 0; i < 6; ++i) Items().myAdjustItemIdentifierAmount(kinds[i], caps[i] - (i == shortOf ? 1 : 0));
        ammunition.CheckAmmoISFull();
        return Prefs::Int(saved::canBuyAmmo);
    };
    EXPECT_EQ(fill(-1), 0) << "every kind at its cap";
    for (int shortOf = 0; shortOf < 6; ++shortOf) EXPECT_EQ(fill(shortOf), 1) << "kind " << shortOf << " one short";

    // The inventory still gets six full kinds from fill. What changes is the length of the
    // handler's list, now five, and that alone must turn the flag to 1.
    ammunition.m_ItemDefinitionAmounts.pop_back();
    EXPECT_EQ(fill(-1), 1) << "fewer than six kinds can always take more";
}

TEST_F(CombatTest, ARewardedAdFillsTheKindsAndClosesTheStoreAMomentLater) {
    Play();
    Ammunition().SetAmmoStoreScreen();
    Store().RewardGranted();
    EXPECT_EQ(Items().GetItemIdentifierAmount(pistolAmmo), 20);
    // Read from the saved value, so this shows that the reward is saved as well as given. Shells
    // stop at their capacity of 15.
    EXPECT_EQ(Prefs::Int(shells.Name()), 15);
    EXPECT_TRUE(StoreShown());
    Advance(0.3f);
    EXPECT_FALSE(StoreShown());
}

TEST_F(CombatTest, CountsAreSavedWhenTheCityEndsWithTheRoundsInTheClip) {
    Prefs::SetInt(pistolAmmo.Name(), 30);
    Play();
    EXPECT_EQ(Items().GetItemIdentifierAmount(pistolAmmo), 30);
    Pull();  // reloads the empty clip with 12
    // Outlasts the guns' 0.5 s reload, so the next pull fires: 30 - 12 = 18 rounds stay carried
    // and 12 - 1 = 11 stay in the clip.
    Advance(1);
    Pull();
    ASSERT_EQ(Gun(pistol).ClipRemaining(), 11);
    ASSERT_EQ(Items().GetItemIdentifierAmount(pistolAmmo), 18);

    // Leaving the scene triggers the save, which adds the clip to the carried rounds: 18 + 11 =
    // 29.
    Scenes::Load("Elsewhere");
    Frames(2);
    EXPECT_EQ(Prefs::Int(pistolAmmo.Name()), 29) << "the shot fired is gone, the clip is not";
    EXPECT_EQ(Prefs::Int(shells.Name()), 0);

    Play();
    EXPECT_EQ(Items().GetItemIdentifierAmount(pistolAmmo), 29);
}

TEST_F(CombatTest, LeavingBeforeTheCountsAreLoadedLeavesTheSavedOnes) {
    Prefs::SetInt(pistolAmmo.Name(), 40);
    LoadHub();
    // Shorter than the second Play waits, so the counts are not loaded yet. Losing focus and
    // leaving the scene are both tried, since a save on either would put the inventory's starting
    // 0 over the 40.
    Advance(0.2f);
    engine->SetFocus(false);
    Frames(1);
    Scenes::Load("Elsewhere");
    Frames(2);
    EXPECT_EQ(Prefs::Int(pistolAmmo.Name()), 40);
}

TEST_F(CombatTest, LosingFocusSavesTheCounts) {
    Prefs::SetInt(pistolAmmo.Name(), 40);
    Play();
    // Differs from the 40 saved before, so reading 7 afterwards proves that a new value was
    // written.
    Items().myAdjustItemIdentifierAmount(pistolAmmo, 7);
    engine->SetFocus(false);
    Frames(1);
    EXPECT_EQ(Prefs::Int(pistolAmmo.Name()), 7);
}

TEST_F(CombatTest, AGunInHandComesUpLoadedFromTheRoundsCarried) {
    Prefs::SetInt(pistolAmmo.Name(), 30);
    Play();
    // No trigger is pulled: waiting out the reload is enough to move 12 of the 30 rounds into the
    // clip.
    Advance(Gun(pistol).reloadTime + 0.1f);
    EXPECT_EQ(Gun(pistol).ClipRemaining(), 12);
    EXPECT_EQ(Items().GetItemIdentifierAmount(pistolAmmo), 18);

    // Bought rounds go into an empty clip as well.
    Items().myAdjustItemIdentifierAmount(pistolAmmo, 0);
    // With the clip and the inventory both empty, the 20 rounds given next are the only ones: 12
    // go into the clip and 8 stay carried.
    Gun(pistol).SetClipRemaining(0);
    Ammunition().SetAmmoForFirstTime(20);
    Advance(Gun(pistol).reloadTime + 0.1f);
    EXPECT_EQ(Gun(pistol).ClipRemaining(), 12);
    EXPECT_EQ(Items().GetItemIdentifierAmount(pistolAmmo), 8);
}

TEST_F(CombatTest, TheStoreFollowsWhicheverGunIsInHand) {
    BaseGameManager::Instance().GunNumber = 1;
    Play();
    EXPECT_EQ(Ammunition().HeroGun().Get(), &Gun(shotgun));
    // Item set 0 holds the pistol. Pull asks the handler for the gun in hand again, so it uses
    // whatever the handler reports after this switch.
    GameplayController::Instance->playerLocomotion->GetAbility<walker::EquipUnequip>()->StartEquipUnequip(0, true,
                                                                                                          true);
    Pull();
    EXPECT_TRUE(StoreShown()) << "the pistol, taken out later, opens the store too";
}

}  // namespace
}  // namespace kestrun::game
