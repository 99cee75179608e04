/*
 * The main menu is walked through by calling its button methods and stepping the clock, then
 * asking which screens are up. Saved preferences decide where it opens and which scene it loads,
 * so they are written before the step that reads them. Many moves are delayed behind a loading
 * screen, and the checks are placed just before and just after such a delay. Hero number and
 * reward type are static and outlive a single menu, so tests set them where the outcome depends on
 * them. Scene loads are counted through the fixture's `builds`.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "game/core/base_game_manager.h"
#include "game/core/coins_manager.h"
#include "menu_fixture.h"

namespace kestrun::game {
namespace {

// Exactly 1 means finished: a missing value, 0 and even 2 open on the avatar selection. Restart
// comes before the value is written, and the value before the menu that reads it.
TEST_F(MenuTest, OnlyAFinishedOnboardingOpensOnTheMainScreen) {
    const struct {
        std::optional<int> saved;
        bool mainMenu;
    } cases[] = {{std::nullopt, false}, {0, false}, {2, false}, {1, true}};
    for (const auto& [saved, mainMenu] : cases) {
        Restart();
        if (saved) Prefs::SetInt(MenuManager::firstRunKey, *saved);
        MenuManager& menu = AddMenu();
        Frames(1);
        EXPECT_EQ(Shown(menu.MainMenuScreen), mainMenu) << saved.value_or(-1);
        EXPECT_EQ(Shown(menu.avatarSelection), !mainMenu) << saved.value_or(-1);
    }
}

TEST_F(MenuTest, TheMainScreenShowsTheSavedNameAsTypedAndAResetHero) {
    Prefs::SetInt(MenuManager::firstRunKey, 1);
    // The name looks like a colour tag on purpose. PlainText drops real markup, so it returns the
    // tag only if the menu escaped the name before showing it.
    Prefs::SetString(MenuManager::playerNameKey, "<color=red>Ana</color>");
    // Hero 1 and its name are left over from an earlier choice, so the zeros found after one frame
    // must come from the menu's first step.
    MenuManager::PlayerNumber = 1;
    BaseGameManager::Instance().playerName = "Kestrun_1";
    MenuManager& menu = AddMenu([&](MenuManager& menu) {
        menu.PlayerName = menu.Self().AddChild("Name").Add<ui::Text>();
        menu.PlayerName->text = "Player";
    });
    Frames(1);
    EXPECT_EQ(menu.PlayerName->PlainText(), "<color=red>Ana</color>") << "a name is no colour mark";
    EXPECT_EQ(MenuManager::PlayerNumber, 0);
    EXPECT_EQ(BaseGameManager::Instance().playerName, "Kestrun_0");
}

TEST_F(MenuTest, TheChainWaitsBehindTheLoadingAndFlashesBlack) {
    MenuManager& menu = AddMenu();
    Frames(1);
    menu.StartMainMenu();
    // The two steps bracket a six-second wait. At 5.9 s the loading still covers everything; at
    // 6.1 s the mode selection is up with the black screen over it, and by 7.1 s the black is
    // gone.
    Advance(5.9f);
    EXPECT_TRUE(Shown(menu.fakeLoadingScreen));
    EXPECT_FALSE(Shown(menu.modeSelectionScreen));
    Advance(0.2f);
    EXPECT_FALSE(Shown(menu.fakeLoadingScreen));
    EXPECT_TRUE(Shown(menu.modeSelectionScreen));
    EXPECT_TRUE(Shown(menu.BlackScreen));
    Advance(1);
    EXPECT_FALSE(Shown(menu.BlackScreen));

    menu.startCharacterSelection();
    // Both calls fall in one frame, so the weapons' wait starts at once. The hero model leaves
    // when the weapons arrive, but the hero screen stays for another second as the lower layer of
    // the change.
    menu.WeaponSelection();
    Advance(6.1f);
    EXPECT_TRUE(Shown(menu.WeaponSelectionScreen));
    EXPECT_FALSE(Shown(menu.Kestrun_01));
    EXPECT_TRUE(Shown(menu.characterSelectionGroup)) << "the hero screen goes a second later";
    Advance(1);
    EXPECT_FALSE(Shown(menu.characterSelectionGroup));

    // The loading over the time-of-day screen runs on while the game is paused.
    menu.playerSelectfun();
    Time::SetScale(0);
    Advance(3.1f);
    EXPECT_TRUE(Shown(menu.timeSelectionScreen));
    EXPECT_FALSE(Shown(menu.fakeLoadingScreen));
    Time::SetScale(1);
    // The time screen closes within the call, while the spawn point panel waits about three
    // seconds. The way back has no wait: both checks follow the call with no time passing.
    menu.StartDaySelection();
    EXPECT_FALSE(Shown(menu.timeSelectionScreen));
    Advance(3.1f);
    EXPECT_TRUE(Shown(menu.SpawnPointPanel));
    menu.BackFromCpawnpoint();
    EXPECT_TRUE(Shown(menu.timeSelectionScreen));
    EXPECT_FALSE(Shown(menu.SpawnPointPanel));
}

TEST_F(MenuTest, TwoDelayedHidesBothActOnTheLatestScreen) {
    MenuManager& menu = AddMenu();
    menu.characterSelectionGroup->Self().Show();
    menu.WeaponSelectionScreen->Self().Show();
    // The screen to hide is shared by the pending hides instead of being kept with each one. The
    // first delay ends at 1 s and acts on the weapons, named by the second call, so the hero
    // screen is still up at 1.1 s.
    menu.DisableScreen(menu.characterSelectionGroup, 1);
    menu.DisableScreen(menu.WeaponSelectionScreen, 2);
    Advance(1.1f);
    EXPECT_TRUE(Shown(menu.characterSelectionGroup));
    EXPECT_FALSE(Shown(menu.WeaponSelectionScreen));
}

TEST_F(MenuTest, TheHeroScreenFadesOutUnderTheWeaponsAndStaysWholeWhenComeBackTo) {
    MenuManager& menu = AddMenu();
    ui::CanvasGroup& hero = *menu.characterSelectionGroup;
    // This stops half a second after the weapons appear, in the middle of the hero screen's
    // one-second fade. Both endings below start from this point: letting the fade finish, or
    // turning back.
    const auto toWeapons = [&] {
        menu.startCharacterSelection();
        menu.WeaponSelection();
        Advance(MenuManager::longLoading + 0.5f);
        EXPECT_TRUE(Shown(menu.characterSelectionGroup));
        EXPECT_LT(hero.Alpha(), 0.9f) << "fading while the weapons fade in";
    };
    toWeapons();
    Advance(1);
    EXPECT_FALSE(Shown(menu.characterSelectionGroup));
    EXPECT_FLOAT_EQ(hero.Alpha(), 1) << "whole again for the next show";

    // Back before the hero screen had gone: it stays, and comes back whole.
    menu.BackFromWeaponSelection();
    // Turning back comes with half a second of the fade left. The two seconds that follow reach
    // well past the moment of the hide, so a hide still pending would show up as a missing hero
    // screen.
    toWeapons();
    menu.BackFromWeaponSelection();
    Advance(2);
    EXPECT_TRUE(Shown(menu.characterSelectionGroup));
    EXPECT_FLOAT_EQ(hero.Alpha(), 1);
}

TEST_F(MenuTest, TheHeroModelComesBackOnlyForHeroZeroAndAwayFromTheWeapons) {
    MenuManager& menu = AddMenu();
    // The menu's first step sets the hero number to 0, so it has to run before the test writes
    // numbers of its own.
    Frames(1);
    menu.OpenSettingScreen();
    EXPECT_FALSE(Shown(menu.Kestrun_01));
    menu.CloseSettingScreen();
    EXPECT_TRUE(Shown(menu.Kestrun_01));

    MenuManager::PlayerNumber = 1;
    menu.EnableDisableCoinsRewardScreen(true);
    menu.EnableDisableCoinsRewardScreen(false);
    EXPECT_FALSE(Shown(menu.Kestrun_01)) << "hero 1 is not this model";

    MenuManager::PlayerNumber = 0;
    // The hero number is 0 again, which leaves the open weapon screen as the one reason for the
    // model to stay away.
    menu.WeaponSelectionScreen->Self().Show();
    menu.OpenSettingScreen();
    menu.CloseSettingScreen();
    EXPECT_FALSE(Shown(menu.Kestrun_01)) << "the weapons stand where the hero would";
}

// It is the presence of the key that counts, not its value: 0 and 7 both lead to the city, and a
// missing key leads to the tutorial.
TEST_F(MenuTest, StartingLoadsTheCityOnceTheTutorialIsDoneWhateverItsMark) {
    for (const std::optional<int> mark : {std::optional<int>(), std::optional(0), std::optional(7)}) {
        Restart();
        if (mark) Prefs::SetInt(MenuManager::tutorialKey, *mark);
        AddMenu().StartGame();
        // Waiting for any scene at all, and not for the expected one, lets a wrong choice fail on
        // its name instead of on a timeout.
        ASSERT_TRUE(AdvanceUntil([] { return !Scenes::LoadedNames().empty(); }, 2));
        EXPECT_EQ(Scenes::ActiveName(), mark ? MenuManager::gameplayScene : MenuManager::tutorialScene);
    }
}

TEST_F(MenuTest, TheCityLoadsHalfASecondAfterItsButtonEvenWhenPaused) {
    MenuManager& menu = AddMenu();
    // With the time scale at 0 a scaled timer would never end, so the half second before the
    // loading has to run on unscaled time.
    Time::SetScale(0);
    menu.LoadGampleyScene();
    Advance(0.4f);
    EXPECT_FALSE(Shown(menu.fakeLoadingScreen));
    EXPECT_TRUE(AdvanceUntil([] { return Scenes::IsLoaded(MenuManager::gameplayScene); }, 1));
}

TEST_F(MenuTest, ASecondPressWhileTheCityIsOnItsWayBuildsItOnce) {
    // Two presses in one slow frame, or one before the overlay is up, reach the button twice.
    MenuManager& menu = AddMenu();
    // Both presses fall within the half second before the load begins, when no overlay is there
    // yet to catch the second one.
    menu.LoadGampleyScene();
    menu.LoadGampleyScene();
    ASSERT_TRUE(AdvanceUntil([] { return Scenes::IsLoaded(MenuManager::gameplayScene); }, 1));
    // These two seconds give a second load, had one been queued, the time to finish and raise the
    // count.
    Advance(2);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(loading::LoadingScreen::IsLoading());

    // Once it runs, asking again is a reload of its own.
    loading::LoadingScreen::LoadScene(MenuManager::gameplayScene);
    Advance(2);
    EXPECT_EQ(builds, 2);
}

TEST_F(MenuTest, TheMenuCoinRewardClosesTheMenuPanelEvenWhenPausedAndEveryCounterFollows) {
    Prefs::SetInt("myotp", 1);
    Prefs::SetInt("coins", 40);
    Coins_Manager* coins[2] = {};
    MenuManager& menu = AddMenu([&](MenuManager& menu) {
        for (Coins_Manager*& counter : coins) {
            Object& holder = menu.Self().AddChild("Coins");
            counter = &holder.Add<Coins_Manager>();
            counter->coin = holder.AddChild("Balance").Add<ui::Text>();
        }
        // The menu is linked to the first counter while the presses go through the second, so
        // neither the reward nor the shown balance may depend on which counter is used.
        menu.coinsManager = *coins[0];
    });
    Frames(1);
    // Another kind of reward is set beforehand, so that `watchad` has something to overwrite.
    MenuManager::rewardType = MenuManager::RewardType::weapon;
    coins[1]->watchad();
    EXPECT_EQ(MenuManager::rewardType, MenuManager::RewardType::Coins);

    coins[1]->EnableDisableCoinsRewardScreen(true);
    EXPECT_TRUE(Shown(menu.CoinsRewardScreen));
    Time::SetScale(0);
    menu.RewardedMethod();
    EXPECT_EQ(Prefs::Int("coins"), 40 + Coins_Manager::rewardedCoins);
    for (Coins_Manager* counter : coins) EXPECT_EQ(counter->coin->text, "540$");
    Advance(0.25f);
    EXPECT_FALSE(Shown(menu.CoinsRewardScreen));

    // The balance is changed directly in Prefs and read with no frame in between: 540 - 100 gives
    // 440. The counters must therefore react to the change itself and not wait for their next
    // update.
    Prefs::AddInt("coins", -100);
    for (Coins_Manager* counter : coins) EXPECT_EQ(counter->coin->text, "440$") << "whoever changes the balance";
}

}  // namespace
}  // namespace kestrun::game
