/*
 * Plays a rewarded ad from the stamina dialog twice, closed early and then watched long enough,
 * and checks that only the second fills the bar and closes the dialog.
 */
#include "ads_fixture.h"
#include "game/ads/reward_dispatch.h"
#include "game/hero/stamina.h"

namespace kestrun::game {
namespace {

TEST_F(AdsTest, AWatchedStaminaAdFillsTheBarAndClosesTheDialogOnlyWhenWatched) {
    Ads_Manager& manager = StartAds();
    Object& bar = NewObject("StaminaBar");
    StaminaController& stamina = bar.Add<StaminaController>();
    Object& panel = NewObject("StaminaPanel");
    StaminaDialog& dialog = panel.Add<StaminaDialog>();
    // The ad closed early comes first because it leaves the dialog open for the second pass, while
    // a filled bar closes it.
    for (const auto& [watched, filled] : {std::pair{1.f, false}, std::pair{3.5f, true}}) {
        stamina.smoothValue = 0;
        // Set to another reward, so that finding Stamina below proves WatchVideo() chose it.
        GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::Coins;
        Advance(1);  // the next ad loads
        dialog.WatchVideo();
        EXPECT_EQ(*GameplayRewardedHandler::rewardType, GameplayRewardedHandler::RewardType::Stamina);
        ASSERT_FALSE(manager.NoAdLoaded->IsActive());
        WatchAndClose(watched);
        EXPECT_EQ(stamina.smoothValue >= 1, filled) << "after " << watched << " s of the ad";
        EXPECT_TRUE(panel.IsActive()) << "the dialog waits a moment after the grant";
        Advance(StaminaDialog::closeDelay + 0.1f);
        EXPECT_EQ(panel.IsActive(), !filled);
    }
}

}  // namespace
}  // namespace kestrun::game
