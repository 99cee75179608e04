/*
 * Checks the state that outlives a single object: coins and volume in Prefs, the one
 * BaseGameManager, and the hub's pools with their counts. A coin counter settles the saved balance
 * as it starts and shows it, and later changes go through its methods to both Prefs and the label.
 * A pool item that is hidden goes back under its pool's root after a delay and takes itself off
 * the hub's count.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "game/core/base_game_manager.h"
#include "game/core/coins_manager.h"
#include "game/core/pooler.h"
#include "hub_fixture.h"

namespace kestrun::game {
namespace {

TEST_F(HubTest, TheFirstCoinCounterWritesTheFirstRunsDefaultsAndLaterOnesOnlyShowThem) {
    const Template withLabel = [](Object& root) { root.Add<Coins_Manager>().coin = root.Add<ui::Text>(); };
    Coins_Manager& first = *Instantiate(withLabel).Get<Coins_Manager>();
    EXPECT_EQ(Prefs::Int("coins"), 1000);
    EXPECT_EQ(Prefs::Float("volume"), 1.f);
    EXPECT_EQ(first.coin->text, "1000$");

    // Neither value is a first-run default, so a second counter that wrote the defaults again
    // would be caught.
    Prefs::SetInt("coins", 40);
    Prefs::SetFloat("volume", 0.25f);
    Coins_Manager& second = *Instantiate(withLabel).Get<Coins_Manager>();
    EXPECT_EQ(Prefs::Int("coins"), 40);
    EXPECT_EQ(second.coin->text, "40$");
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.25f);

    // 40 - 50 leaves -10, as spending does not stop at zero, and the 15 added next give 5. Only a
    // counter that starts on a negative balance sets it to 0.
    second.UpdateCoinsCounter_DeCreamental(50);
    EXPECT_EQ(second.coin->text, "-10$") << "callers check the balance, not the counter";
    second.UpdateCoinsCounter_Increamental(15);
    EXPECT_EQ(Prefs::Int("coins"), 5);

    // A debt in a damaged save is no balance at all.
    Prefs::SetInt("coins", -250);
    Coins_Manager& third = *Instantiate(withLabel).Get<Coins_Manager>();
    EXPECT_EQ(Prefs::Int("coins"), 0);
    EXPECT_EQ(third.coin->text, "0$");
}

TEST_F(HubTest, ARewardedAdvertPaysAndHidesTheRewardPanelInRealTimeEvenWhilePaused) {
    GameplayController& hub = Spawn<GameplayController>();
    hub.CoinsRewardScreen = NewObject("CoinsReward");
    Coins_Manager& counter = Spawn<Coins_Manager>([](Coins_Manager& made) { made.isGameplay = true; });
    // With game time stopped, the panel can only go away if its countdown runs on real time.
    Time::SetScale(0);
    Frames(1);
    counter.OnRewardedAdCompleted();
    // The 1000 coins of a first run plus 500 for the advert.
    EXPECT_EQ(Prefs::Int("coins"), 1500);
    Advance(0.1f);
    // The panel is still up 0.1 s after the reward and gone by 0.25 s.
    EXPECT_TRUE(hub.CoinsRewardScreen->IsActive());
    Advance(0.15f);
    EXPECT_FALSE(hub.CoinsRewardScreen->IsActive());
}

TEST_F(HubTest, ResettingTheGameStateKeepsTheChoicesAndForgetsTheMission) {
    BaseGameManager& state = BaseGameManager::Instance();
    EXPECT_EQ(&state, &BaseGameManager::Instance());
    state.playerName = "Kestrun_1";
    state.GunNumber = 4;
    state.reward = 300;
    state.MissionType = "MOfficersDealer";
    state.GangsterKilledCount = 2;
    state.TotalGangsterToKill = 5;
    state.stuntCapturePointCount = 1;
    state.totalPointsToCapture = 3;
    state.ResetMe();
    EXPECT_EQ(state.playerName, "Kestrun_1");
    EXPECT_EQ(state.GunNumber, 4);
    EXPECT_EQ(state.reward, 300);
    EXPECT_EQ(state.MissionType, "");
    // One sum checks all four mission counters, which added up to 2 + 5 + 1 + 3 = 11 before the
    // reset.
    EXPECT_EQ(state.GangsterKilledCount + state.TotalGangsterToKill + state.stuntCapturePointCount +
                  state.totalPointsToCapture,
              0);
}

class PoolTest : public HubTest {
protected:
    // Roots for the pools whose items are put back. The police pools get none.
    PoolTest() {
        hub = Spawn<GameplayController>();
        hub->playerCarPool = NewObject("PlayerCars");
        hub->heliPool = NewObject("Helicopters");
        hub->CheatsPool = NewObject("Cheats");
    }

    /// An item taken from its pool: detached and shown.
    Object& TakenItem(ZPooler::PoolName pool) {
        Object& item = NewObject("Item");
        item.Add<ZPooler>().poolName = pool;
        return item;
    }

    Ref<GameplayController> hub;
};

TEST_F(PoolTest, ItemsGoBackToTheirRootAfterTheirDelayAndCountThemselvesBackOnce) {
    // A pool with its root on the hub, the seconds before a hidden item returns, and the hub's
    // count it lowers. The counter is null for the cheats, which are not counted.
    struct Case {
        ZPooler::PoolName pool;
        Ref<Object> GameplayController::*root;
        float delay;
        int GameplayController::*counter;
    };
    for (const Case& pool :
         {Case{ZPooler::PoolName::PlayerCarPool, &GameplayController::playerCarPool, 12,
               &GameplayController::spawnedPlayerCars},
          Case{ZPooler::PoolName::HeliPool, &GameplayController::heliPool, 12, &GameplayController::spawnedHeliCount},
          Case{ZPooler::PoolName::CheatsPool, &GameplayController::CheatsPool, 2, nullptr}}) {
        // Both counts start at 3, a sum of 6. A car or helicopter must bring its own count to 2
        // and the sum to 5, which also catches an item that lowers the other count or counts
        // itself twice. A cheat leaves the sum at 6.
        hub->spawnedPlayerCars = hub->spawnedHeliCount = 3;
        Object& item = TakenItem(pool.pool);
        Object& root = *((*hub).*pool.root);
        item.Hide();
        // Looked at 0.1 s before and 0.1 s after the delay, so at 11.9 s and 12.1 s for a car.
        Advance(pool.delay - 0.1f);
        EXPECT_FALSE(item.Parent());
        Advance(0.2f);
        EXPECT_EQ(item.Parent().Get(), &root);
        EXPECT_FALSE(item.IsActive());
        if (pool.counter) {
            EXPECT_EQ((*hub).*pool.counter, 2);
        }
        EXPECT_EQ(hub->spawnedPlayerCars + hub->spawnedHeliCount, pool.counter ? 5 : 6);
    }
}

TEST_F(PoolTest, AnItemTakenAgainWithinTheDelayIsStillPutBack) {
    Object& item = TakenItem(ZPooler::PoolName::PlayerCarPool);
    item.Hide();
    Advance(5);
    item.Show();
    // 12.5 s after the item was hidden, just past the 12 s delay. Showing it at 5 s neither stops
    // the countdown nor starts it again.
    Advance(7.5f);
    EXPECT_EQ(item.Parent().Get(), hub->playerCarPool.Get());
}

TEST_F(PoolTest, PoliceCountsNeverGoBelowZero) {
    // Two police items are hidden against a count of 1, and the count must end at 0, not -1. It is
    // read before any time passes, so it falls as soon as they are hidden, unlike the counts of
    // the other pools.
    hub->policeCarCount = 1;
    Object& car = TakenItem(ZPooler::PoolName::PoliceCarPool);
    Object& driver = TakenItem(ZPooler::PoolName::PoliceDriverPool);
    car.Hide();
    driver.Hide();
    EXPECT_EQ(hub->policeCarCount, 0);
    // Longer than the 12 s after which a player's car would be back under its root.
    Advance(13);
    EXPECT_FALSE(car.Parent()) << "police items are not put back";
}

}  // namespace
}  // namespace kestrun::game
