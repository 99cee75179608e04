// The ad manager: its start-up, the rewarded contract, the gates and the fallbacks.
#include "ads_fixture.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "game/ads/ad_components.h"
#include "game/ads/ad_scheduling.h"
#include "game/ads/consent_splash.h"
#include "game/ads/reward_dispatch.h"
#include "game/core/coins_manager.h"

namespace kestrun::game {
namespace {

using services::Services;

// Traces the one-second life of the notice with two overlapping requests. The first comes at 0 s
// and the second at 0.5 s, so the notice has to outlast 1 s and go at about 1.5 s.
TEST_F(AdsTest, BeforeTheFetchARewardedRequestOnlyRaisesTheNotice) {
    // Set before StartAds, because StartAds already runs the clock through the fetch.
    services::Services::Get().remoteConfig.fetchAnswers = false;
    Ads_Manager& manager = StartAds();
    Granter& granter = Spawn<Granter>();
    manager.ShowRewardedVideo({granter, &Granter::Grant});
    EXPECT_TRUE(manager.NoAdLoaded->IsActive());
    EXPECT_FALSE(Services::Get().secondNetwork.IsInitialized()) << "no network starts before the fetch";
    Advance(0.5f);
    manager.ShowRewardedVideo({granter, &Granter::Grant});  // a second notice restarts its second
    // Now 1.2 s after the first request but only 0.7 s after the second. A timer left over from
    // the first would have hidden the notice by here.
    Advance(0.7f);
    EXPECT_TRUE(manager.NoAdLoaded->IsActive());
    // Now 1.2 s after the second request, so its own second is over as well.
    Advance(0.5f);
    EXPECT_FALSE(manager.NoAdLoaded->IsActive());
    EXPECT_EQ(granter.grants, 0);
}

TEST_F(AdsTest, AWatchedAdGrantsOnceAsItClosesAndAnEarlyCloseGrantsNothing) {
    Ads_Manager& manager = StartAds();
    Granter& granter = Spawn<Granter>();
    // Each pair holds the seconds watched and the total of grants expected so far, not the grants
    // of that round. The granter is shared, so 1 after the second round means that the early close
    // added nothing to the 1 from the first.
    for (const auto& [watched, grants] : {std::pair{3.5f, 1}, std::pair{1.f, 1}}) {
        Advance(1);  // the next ad loads
        manager.ShowRewardedVideo({granter, &Granter::Grant});
        ASSERT_FALSE(manager.NoAdLoaded->IsActive());
        WatchAndClose(watched);
        EXPECT_EQ(granter.grants, grants) << "after " << watched << " s";
        // Checked in both rounds, since an early close must leave the game running at normal speed
        // just as a full watch does.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(AdsTest, AGrantWhoseOwnerIsGoneIsDropped) {
    Ads_Manager& manager = StartAds();
    Granter& granter = Spawn<Granter>();
    manager.ShowRewardedVideo({granter, &Granter::Grant});
    // The owner goes while the ad is still up, so the grant finds nobody when the ad closes. The
    // granter reference must not be read after this, which is why the test looks at the log and
    // not at the count.
    granter.Self().Destroy();
    WatchAndClose(3.5f);
    EXPECT_TRUE(Logged("Rewarded ad received reward"));
}

TEST_F(AdsTest, OfflineRewardedRequestsShowTheNoticeAndGrantNothing) {
    Ads_Manager& manager = StartAds();
    Granter& granter = Spawn<Granter>();
    // The connection drops only after StartAds has given the first ad time to load, so the refusal
    // comes from being offline and not from an empty slot.
    phone.online = false;
    manager.ShowRewardedVideo({granter, &Granter::Grant});
    EXPECT_TRUE(manager.NoAdLoaded->IsActive());
    EXPECT_FALSE(Scenes::Find("CloseAd"));
}

TEST_F(AdsTest, TheSecondNetworkHearsTheRealConsentAndHearsItAgainWhenItComes) {
    StartAds();
    EXPECT_EQ(Services::Get().secondNetwork.Consent(), false) << "nobody has answered yet";
    Spawn<GDPRS>();
    // An ASSERT, because the next line follows the result of Find for the form's button without
    // checking it.
    ASSERT_TRUE(AdvanceUntil([] { return Services::Get().consent.IsFormShown(); }, 3));
    Scenes::Find("Accept")->Get<ui::Button>()->Click();
    Frames();
    EXPECT_EQ(Services::Get().secondNetwork.Consent(), true);
}

TEST_F(AdsTest, ASecondManagerDestroysItselfAndLeavesTheFirstsStateAlone) {
    Ads_Manager& first = StartAds();
    // Both flags are static and so shared by the two managers. They are raised after the first has
    // started, so a second one that reset them during its own start would show up below.
    Ads_Manager::OppenApp_Not_Shown = true;
    Ads_Manager::isSmallBannerLoaded = true;
    Ads_Manager& second = Spawn<Ads_Manager>();
    // The plain reference cannot tell whether its object still exists. The Ref can, and reads as
    // false once the manager has destroyed itself.
    const Ref<Ads_Manager> copy = second;
    Frames(2);
    EXPECT_FALSE(copy);
    EXPECT_EQ(Ads_Manager::instance.Get(), &first);
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
    EXPECT_TRUE(Ads_Manager::isSmallBannerLoaded);
}

TEST_F(AdsTest, UnderTheMemoryGateTheFirstNetworkServesNothing) {
    // Lowered from the fixture's 3072 MB before StartAds, so that the manager meets the small
    // memory during its start.
    phone.memory = 1024;
    Ads_Manager& manager = StartAds({{"AdmobRewarded", "true"}});
    EXPECT_EQ(Ads_Manager::adsStatus, AdType::NoAds);
    // The network still counts as initialized, so the absent ad is the work of the gate and not of
    // a failed start. The last check adds that no load was even requested.
    EXPECT_TRUE(manager.isAdmobInitialized);
    EXPECT_FALSE(manager.IsRewardedAdAvailable());
    EXPECT_FALSE(Logged("KQ >> Admob:rad:LoadRequest"));
}

TEST_F(AdsTest, BothFallbacksOnAndBothNetworksDryTryEachNetworkOnce) {
    // Both networks are emptied before StartAds so that the very first loads come back without an
    // ad too.
    Services::Get().firstNetwork.fill = services::HouseAdNetwork::Fill::NoFill;
    Services::Get().secondNetwork.fill = services::HouseAdNetwork::Fill::NoFill;
    Ads_Manager& manager =
        StartAds({{"AdmobRewarded", "true"}, {"RewardedMaxMissAdmob", "true"}, {"RewardedAdmobMissMax", "true"}});
    Granter& granter = Spawn<Granter>();
    std::vector<std::string> calls;
    // Each fallback hands a miss to the other network, so with both on a request could bounce back
    // and forth. The listener records the show calls in order, and a bounce would appear as a
    // third entry.
    Log::SetListener([&](std::string_view line) {
        for (const char* call : {"Reward AppLovin Show Call", "KQ >> Admob:rad:ShowCall"}) {
            if (line.ends_with(call)) calls.emplace_back(call);
        }
    });
    manager.ShowRewardedVideo({granter, &Granter::Grant});
    // The listener holds calls by reference, so it is taken off before that vector goes out of
    // scope.
    Log::SetListener({});
    EXPECT_THAT(calls, testing::ElementsAre("Reward AppLovin Show Call", "KQ >> Admob:rad:ShowCall"));
    EXPECT_TRUE(manager.NoAdLoaded->IsActive());
}

TEST_F(AdsTest, FailedSecondNetworkLoadsRetryAfterGrowingDelays) {
    Services::Get().secondNetwork.fill = services::HouseAdNetwork::Fill::Error;
    Ads_Manager& manager = StartAds();
    // Waits until the attempt counter rises and returns the moment of that failure. It uses
    // EXPECT_TRUE because a lambda that returns a value cannot contain an ASSERT.
    const auto nextFailure = [&] {
        const int before = manager.rewardedRetryAttempt;
        EXPECT_TRUE(AdvanceUntil([&] { return manager.rewardedRetryAttempt > before; }, 80));
        return Time::RealNow();
    };
    float failedAt = nextFailure();
    for (int round = 0; round < 3; ++round) {
        const int attempts = manager.rewardedRetryAttempt;
        // The wait doubles with each failure, and the network's answer time comes on top. After 2
        // failures the next one is due 4 s plus the answer time later, after 3 it is 8 s plus the
        // answer time.
        const float expected = float(1 << attempts) + services::HouseAdNetwork::defaultAnswerSeconds;
        const float now = nextFailure();
        EXPECT_NEAR(now - failedAt, expected, 0.1f) << "after " << attempts << " failures";
        failedAt = now;
    }
}

TEST_F(AdsTest, ARectangleGoesWithItsObjectEvenAfterTheConnectionDropped) {
    // The value feeds the AdmobMediumBanner switch, so the same steps run once with it off and
    // once with it on.
    for (const char* firstNetwork : {"false", "true"}) {
        Restart();
        StartAds({{"AdMrec", "true"}, {"AdmobMediumBanner", firstNetwork}});
        Object& spot = NewObject("Spot");
        spot.Add<ShowMediumRectangle>();
        Frames(2);
        ASSERT_TRUE(Scenes::Find("AdBox")) << "first network " << firstNetwork;
        // Dropped before the object is hidden, because taking a rectangle down must not depend on
        // being online.
        phone.online = false;
        spot.Hide();
        Frames(2);
        EXPECT_FALSE(Scenes::Find("AdBox")) << "first network " << firstNetwork;
        // The phone belongs to the fixture and is used again in the next pass, which has to start
        // online.
        phone.online = true;
    }
}

TEST_F(AdsTest, TheSchedulerOffersTenSecondsInAndAgainFiveSecondsAfterADecline) {
    // The preset must reach the scheduler as its interval, which the first check confirms before
    // any timing is judged.
    StartAds({{"InGameRewardInterval", "0"}});
    Object& panel = NewObject("Offer");
    panel.Hide();
    InterstitialAdsScheduler& scheduler =
        Spawn<InterstitialAdsScheduler>([&](auto& made) { made.adOfferPanel = panel; });
    EXPECT_FLOAT_EQ(scheduler.intervalSeconds, 0);
    // The offer is bracketed: hidden at 9.5 s and up at 10.5 s. After the decline the same is done
    // around 5 s, with checks at 4.5 s and 5.5 s.
    Advance(9.5f);
    EXPECT_FALSE(panel.IsActive());
    Advance(1);
    ASSERT_TRUE(panel.IsActive());
    scheduler.OnClick_CloseRewardedPanel();
    // Hidden by hand, so that a panel seen active later can only be a new offer.
    panel.Hide();
    Advance(4.5f);
    EXPECT_FALSE(panel.IsActive());
    Advance(1);
    EXPECT_TRUE(panel.IsActive());
}

TEST_F(AdsTest, TheSplashLeadsOnAfterSevenSecondsEvenWhenOkIsPressedEarly) {
    int loadedAt = -1;
    Scenes::Add("Splash", [](Object& root) { root.AddChild("Screen").Add<AdsConsentFirstController>(); });
    Scenes::Add("Next", [](Object&) {});
    Scenes::Load("Splash");
    Frames();
    Advance(3);
    Scenes::FindComponent<AdsConsentFirstController>()->Okbutton();
    // The count starts at 30 because 3 s have already passed, so tenth 70 stands for about 7 s. If
    // the scene never changes, the loop gives up at 8 s and loadedAt stays at -1, which fails the
    // check.
    for (int tenth = 30; tenth < 80 && loadedAt < 0; ++tenth) {
        Advance(0.1f);
        if (Scenes::ActiveName() == "Next") loadedAt = tenth;
    }
    EXPECT_NEAR(loadedAt, 70, 1);
    EXPECT_EQ(Prefs::Int("ConsentAd"), 1);
}

TEST_F(AdsTest, TheCityDispatcherGrantsCoins) {
    Prefs::SetInt("myotp", 1);
    Coins_Manager& coins = Spawn<Coins_Manager>();
    GameplayRewardedHandler& handler = Spawn<GameplayRewardedHandler>([&](auto& made) { made.coinsManager = coins; });
    // The reward type is static, so it is chosen on the class, and RewardedMethod then acts on
    // whatever was set last.
    GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::Coins;
    handler.RewardedMethod();
    // The balance must equal the grant alone, so no opening balance may have been added when the
    // counter was spawned.
    EXPECT_EQ(Prefs::Int("coins"), Coins_Manager::rewardedCoins);
    GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::Stamina;
    handler.RewardedMethod();
    EXPECT_EQ(Prefs::Int("coins"), Coins_Manager::rewardedCoins) << "no owner of that grant here";
}

}  // namespace
}  // namespace kestrun::game
