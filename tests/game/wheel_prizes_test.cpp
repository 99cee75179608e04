/*
 * Spins a prize wheel built in code and checks what it pays, what it shows and how it holds the
 * game still. AddWheel wires the wheel, the tap hint and the reward panel together. MoveWheel
 * starts a spin, and when the wheel stops, the name of the segment above its middle decides the
 * prize. Coins go to the saved preferences, so the payment tests store a known balance before they
 * spin. The game's time scale is 0 while the wheel is open, yet the wheel still turns.
 */
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/flat_shape.h"
#include "engine/ui/text.h"
#include "game/ads/reward_dispatch.h"
#include "game/core/saved_keys.h"
#include "game/frontend/spin_wheel.h"
#include "support/engine_test.h"

namespace kestrun::game {
namespace {

/// A wheel with one segment straight above its middle, a square named `prize`, and the reward panel.
class WheelTest : public EngineTest {
protected:
    // All references are set in the spawning callback, before the frame that follows. `prize`
    // becomes the segment's name, and that name is what the wheel reads as the amount.
    SpinWheel& AddWheel(const std::string& prize) {
        SpinWheel& spin = Spawn<SpinWheel>([&](SpinWheel& made) {
            Object& root = made.Self();
            Object& wheel = root.AddChild("Wheel");
            // The square spans 2 to 4 above the middle and 1 to either side, so the unturned wheel
            // has it under the pointer.
            wheel.AddChild(prize).Add<ui::FlatShape>().points = {{-1, 2}, {1, 2}, {1, 4}, {-1, 4}};
            made.wheel = wheel;
            made.spinWheelTapText = root.AddChild("TapHint");
            Object& panel = root.AddChild("RewardPanel");
            panel.Hide();
            auto& reward = panel.Add<SpinWheelRewardPanel>();
            reward.spinWheel = made;
            reward.rewardText = panel.AddChild("Prize").Add<ui::Text>();
            made.rewardPanel = panel;
            // Turns a full circle at most before it stops, back under the pointer.
            made.minSpeed = made.maxSpeed = made.slowdownSpeed = 0.001f;
        });
        Frames(1);
        return spin;
    }
    static std::string Shown(const SpinWheel& spin) {
        return spin.rewardPanel->Get<SpinWheelRewardPanel>()->rewardText->PlainText();
    }
};

TEST_F(WheelTest, ItPausesTheGameWhileOpenAndSpinsOnceAPress) {
    SpinWheel& spin = AddWheel("250");
    Frames(1);
    EXPECT_EQ(Time::Scale(), 0);
    spin.MoveWheel();
    EXPECT_TRUE(spin.spinning);
    EXPECT_FALSE(spin.spinWheelTapText->IsActive());
    const float speed = spin.currentSpeed;
    spin.MoveWheel();
    EXPECT_EQ(spin.currentSpeed, speed) << "a second tap does nothing";
    Advance(2);
    EXPECT_TRUE(spin.rewardPanel->IsActive());
    spin.ResetSpinWheel();
    EXPECT_TRUE(spin.spinWheelTapText->IsActive());
    spin.Self().Hide();
    // Game time is running again once a frame has passed after the hide.
    Frames(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WheelTest, ComesToRestAtTheSameTurnAtAnyFrameRate) {
    // 300 degrees/s slowing by 62.5 each second turns exactly twice round.
    for (const double rate : {20.0, 60.0, 144.0}) {
        framesPerSecond = rate;
        // Starts afresh, so that the wheel of the previous rate is gone and the new one runs at
        // this rate.
        Restart();
        SpinWheel& spin = AddWheel("250");
        // 300 x 300 / (2 x 62.5) = 720 degrees, in 4.8 s. Adding up the speed at the start of each
        // frame would overrun by 300 x 0.05 / 2 = 7.5 degrees at 20 frames a second.
        spin.minSpeed = spin.maxSpeed = 300;
        spin.slowdownSpeed = 62.5f;
        spin.MoveWheel();
        ASSERT_TRUE(AdvanceUntil([&] { return !spin.spinning; }, 10)) << rate;
        const float roll = EulerAngles(spin.wheel->Rotation()).z;
        // A roll of 359.98 is 0.02 short of a full turn, so the shorter way round is measured.
        EXPECT_NEAR(std::min(roll, 360 - roll), 0, 0.05f) << rate << " frames a second";
    }
}

TEST_F(WheelTest, CoinsArePaidAtEachGrantWhileTheTextTellsTheTotal) {
    Prefs::SetInt(saved::coins, 1000);
    SpinWheel& spin = AddWheel("250");
    spin.MoveWheel();
    Advance(2);
    ASSERT_TRUE(spin.rewardPanel->IsActive());
    EXPECT_EQ(Prefs::Int(saved::coins), 1250);
    EXPECT_EQ(Shown(spin), "YOU GOT\n$250\nIN GAME CASH");

    // The wheel's ad comes back through the city's dispatcher.
    auto& dispatch = Spawn<GameplayRewardedHandler>();
    // This static value tells RewardedMethod which reward to hand out, so it has to be set before
    // the call.
    GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::SpinReward;
    Time::SetScale(1);  // as the ad's reward leaves it
    dispatch.RewardedMethod();
    // Each grant pays only its own 250, so 1250 becomes 1500, while the text adds the grants up to
    // 500.
    EXPECT_EQ(Prefs::Int(saved::coins), 1500);
    EXPECT_EQ(Shown(spin), "YOU GOT\n$500\nIN GAME CASH");
    EXPECT_TRUE(spin.watchedRewardedAd);
    Frames(1);
    EXPECT_EQ(Time::Scale(), 0) << "the open wheel holds the city still again";
}

TEST_F(WheelTest, ASegmentNamedByNoNumberGrantsNothingAndTheWheelCanSpinAgain) {
    Prefs::SetInt(saved::coins, 1000);
    SpinWheel& spin = AddWheel("Jackpot");
    spin.MoveWheel();
    Advance(2);
    EXPECT_FALSE(spin.rewardPanel->IsActive());
    EXPECT_EQ(Prefs::Int(saved::coins), 1000);
    EXPECT_TRUE(Logged("\"Jackpot\" names no prize"));
    // The hint is back and isMoved is cleared, so an unreadable name does not leave the wheel
    // stuck.
    EXPECT_TRUE(spin.spinWheelTapText->IsActive());
    EXPECT_FALSE(spin.isMoved);
}

TEST_F(WheelTest, AStopBetweenSegmentsCreepsOnUntilOneIsUnderThePointer) {
    SpinWheel& spin = AddWheel("150");
    // The segment starts a quarter turn away; the wheel stops with nothing above its middle.
    spin.wheel->SetLocalRotation(Euler(0, 0, 90));
    // So slow that the wheel stops almost at once; the rest of the way has to come from creeping.
    spin.minSpeed = spin.maxSpeed = 0.01f;
    spin.slowdownSpeed = 40;  // each creep goes on 5 to 30 degrees
    spin.MoveWheel();
    // The quarter turn alone may take 90 / 5 = 18 creeps, hence the long limit.
    ASSERT_TRUE(AdvanceUntil([&] { return spin.rewardPanel->IsActive(); }, 60));
    EXPECT_EQ(spin.reward, 150);
}

}  // namespace
}  // namespace kestrun::game
