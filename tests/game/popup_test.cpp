/*
 * Checks the popups for death, time run out, pause and a passed mission. Opening a pausing one
 * starts a delay of about a second before the clock and the sound stop; leaving it sets the clock
 * going at once and hides the popup a moment later, so the tests probe just before and just after
 * these times. LoadCity() comes first, since the hub, the player and the popups are taken from it.
 * The time scale, volume and saved prefs are shared between popups, and the tests that go through
 * several popups call Restart() for each.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/storage/prefs.h"
#include "game/ads/ads_manager.h"
#include "game/ads/remote_configuration.h"
#include "game/police/wanted_level.h"
#include "kits/walker/ragdoll.h"
#include "mission_fixture.h"

namespace kestrun::game {
namespace {

// Neither silence nor full volume, so giving it back cannot be mistaken for a reset.
constexpr float savedVolume = 0.4f;

TEST_F(MissionTest, PausingPopupsStopTheGameAMomentAfterTheyOpenAndGiveThePlayersVolumeBack) {
    struct Case {
        const char* popup;
        // The popups' leaving methods differ in name, so each case brings its own call.
        void (*leave)(Object&);
    };
    const Case cases[] = {
        {"DeadPopup", [](Object& popup) { popup.Get<DeadPopup>()->ResumeGame(); }},
        {"OutOfTimePopup", [](Object& popup) { popup.Get<OutOfTimePopup>()->ResumeGame(); }},
        {"PausePopup", [](Object& popup) { popup.Get<PausePopup>()->ResumeGam(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.popup);
        Restart();
        Prefs::SetFloat("volume", savedVolume);
        LoadCity();
        Object& popup = *named.at(each.popup);
        popup.Show();
        // The pause strikes between 1 and 1.2 s after the opening.
        Advance(1);
        EXPECT_EQ(Time::Scale(), 1);
        Advance(0.2f);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(AudioListener::Volume(), 0);
        each.leave(popup);
        Frames(1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FLOAT_EQ(AudioListener::Volume(), savedVolume) << "a quiet game stays quiet";
        Advance(1.2f);
        EXPECT_FALSE(popup.IsActive());

        // Left before its pause, it stops nothing after it has gone.
        popup.Show();
        Advance(0.5f);
        each.leave(popup);
        // By the end of this 2.5 s have passed since the opening, well beyond the time at which
        // the pause was due.
        Advance(2);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(popup.IsActive());

        // Left twice and opened again once gone, it is not shut by the second leaving's hiding, and pauses.
        popup.Show();
        Advance(1.2f);
        each.leave(popup);
        Advance(0.3f);
        // The popup hides within 1.2 s of the first leaving, so a second hiding 0.3 s behind it
        // would fall due by 1.5 s, when the popup is open again.
        each.leave(popup);
        Advance(0.9f);
        ASSERT_FALSE(popup.IsActive());
        popup.Show();
        Advance(1.2f);
        EXPECT_TRUE(popup.IsActive());
        EXPECT_EQ(Time::Scale(), 0);
        each.leave(popup);
        Advance(1.2f);

        // Hidden some other way before its pause, it stops nothing either.
        popup.Show();
        Advance(0.5f);
        popup.Hide();
        Advance(1);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(MissionTest, ARevivedHeroGetsUpWhereItFellWithItsControlsAndThePoliceGone) {
    GameplayController& hub = LoadCity();
    // The Ref turns false once its object is destroyed, which is how the clearing is seen at the
    // end.
    const Ref<Object> officer = Instantiate([](Object&) {}, {{30, 0, 40}, {}});
    PoliceWantedLevelController& police = Spawn<PoliceWantedLevelController>(
        [&](PoliceWantedLevelController& level) { level.currentPoliceAgents = {officer}; });
    hub.player->Get<walker::CharacterLocomotion>()->AddAbility<walker::Ragdoll>();
    // Away from the spawn point, so that reviving on the spot differs from respawning.
    hub.playerLocomotion->SetPositionAndRotation({30, 0, 30}, {});
    hub.player->Get<CharacterHealth>()->Damage(1000);
    ASSERT_TRUE(hub.deadDialog->IsActive());
    EXPECT_FALSE(hub.player->Get<walker::LocomotionHandler>()->IsEnabled());
    // Lets the popup stop the clock first, so the scale of 1 below is the reward's doing.
    Advance(1.2f);
    hub.deadDialog->Get<DeadPopup>()->OnRewardedAdCompleted();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(hub.player->Get<CharacterHealth>()->IsAlive());
    EXPECT_TRUE(hub.player->Get<walker::LocomotionHandler>()->IsEnabled());
    EXPECT_FALSE(hub.playerLocomotion->GetAbility<walker::Ragdoll>()->IsActive());
    EXPECT_THAT(hub.player->Position(), IsNear({30, 0, 30}, 0.1f));
    // The popup lingers for about half a second after the reward; the police are gone within 1.6 s
    // of it.
    Advance(0.4f);
    EXPECT_TRUE(hub.deadDialog->IsActive());
    Advance(0.2f);
    EXPECT_FALSE(hub.deadDialog->IsActive());
    Advance(1);
    EXPECT_FALSE(officer) << "the police who shot him are cleared";
    EXPECT_TRUE(police.currentPoliceAgents.empty());
}

TEST_F(MissionTest, GivingUpADeathRespawnsTheHeroAndEndsTheMission) {
    GameplayController& hub = LoadCity();
    Advance(1);
    StartMission(Kind::Support);
    int heard = 0;
    DeadPopup::OnMissionFailed.Add(*manager, [&] { ++heard; });
    hub.player->Get<CharacterHealth>()->Damage(1000);
    // Set by hand, as a static flag that giving up has to clear again.
    GameplayController::isPlayerdied = true;
    Advance(1.2f);
    hub.deadDialog->Get<DeadPopup>()->CloseDialog();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(GameplayController::isPlayerdied);
    EXPECT_TRUE(hub.player->Get<CharacterHealth>()->IsAlive());
    EXPECT_THAT(hub.player->Position(), IsNear({0, 0, 5}, 0.1f)) << "at the spawn point";
    EXPECT_FALSE(Mission(Kind::Support, 0).IsActive());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MissionTest, MoreTimeRestartsTheClockAtOneMinuteEleven) {
    GameplayController& hub = LoadCity();
    // Two seconds on the clock, so it runs out by 2.1 s.
    hub.SetTime(0, 2);
    Advance(2.1f);
    ASSERT_TRUE(hub.outOfTimeDialog->IsActive());
    Advance(1.2f);
    hub.outOfTimeDialog->Get<OutOfTimePopup>()->OnRewardedAdCompleted();
    EXPECT_TRUE(Clock().Self().IsActive());
    // The new time is 1:11, and one second off it gives the text below.
    Advance(1);
    EXPECT_EQ(ClockText(), "01:10");
    Advance(0.2f);
    EXPECT_FALSE(hub.outOfTimeDialog->IsActive());
}

TEST_F(MissionTest, ThePauseShowsItsButtonsAfterTheAdvertisementOrAtOnceWithoutOne) {
    LoadCity();
    PausePopup& pause = *named.at("PausePopup")->Get<PausePopup>();
    phone.online = true;
    // No rectangle ad to show: the frame would stand empty, so the buttons come at once.
    pause.Self().Show();
    EXPECT_TRUE(pause.PauseScreen->IsActive());
    Advance(1.2f);
    EXPECT_FALSE(pause.AdvertisementScreen->IsActive());
    pause.ResumeGam();
    Advance(1.2f);

    Object& ads = NewObject("AdsManager");
    RemoteConfigurationSetting& remote = ads.Add<RemoteConfigurationSetting>();
    ads.Add<Ads_Manager>().remoteSetting = remote;
    // Once the remote values are in, rectangles switched on.
    Advance(1);
    // Set after the wait, so the arriving remote values cannot overwrite it.
    remote.AdMrec = true;
    // An ad is expected now, so the buttons hold back until it has been shown; the ad frame itself
    // comes with the pause and stays about two seconds.
    pause.Self().Show();
    EXPECT_FALSE(pause.PauseScreen->IsActive());
    Advance(1.2f);
    EXPECT_TRUE(pause.AdvertisementScreen->IsActive());
    EXPECT_FALSE(pause.PauseScreen->IsActive());
    Advance(2.1f);
    EXPECT_FALSE(pause.AdvertisementScreen->IsActive());
    EXPECT_TRUE(pause.PauseScreen->IsActive());
    pause.ResumeGam();
    Advance(1.2f);

    // Reachability gone between the opening and the pause: the buttons come with the pause.
    pause.Self().Show();
    EXPECT_FALSE(pause.PauseScreen->IsActive());
    // Whether an ad can be shown is judged again when the pause comes, so the buttons are not left
    // waiting for one that cannot load.
    phone.online = false;
    Advance(1.2f);
    EXPECT_TRUE(pause.PauseScreen->IsActive());
    EXPECT_FALSE(pause.AdvertisementScreen->IsActive());
}

TEST_F(MissionTest, APassedMissionPaysItsRewardDoubledForAnAdAndGoesOnOnce) {
    GameplayController& hub = LoadCity();
    Advance(1);
    StartMission(Kind::Support);
    BaseGameManager::Instance().reward = 700;
    // Payments are measured from here: 1400 for the doubled reward, then 700 for the next, 2100 in
    // all.
    const int coins = Prefs::Int("coins");
    hub.MissionComplete();
    MissionPassedPopup& passed = *hub.missionCompleteDialog->Get<MissionPassedPopup>();
    EXPECT_EQ(passed.rewardText->text, "$700");
    // Doubles the 700 on show and takes its own button away, so the player is not offered a second
    // doubling.
    passed.OnReward();
    EXPECT_EQ(passed.rewardText->text, "$1400");
    EXPECT_FALSE(passed.DoubleRewardButton->IsActive());
    passed.NextMission();
    passed.NextMission();
    EXPECT_EQ(Prefs::Int("supp_missions"), 1) << "a second tap skips nothing";
    Advance(1.2f);
    EXPECT_FALSE(hub.missionCompleteDialog->IsActive());
    EXPECT_EQ(Prefs::Int("coins"), coins + 1400);
    EXPECT_TRUE(passed.DoubleRewardButton->IsActive()) << "ready for the next opening";

    // A vehicle mission's completion leaves the story missions where they are, and still pays.
    MissionManager::completeType = MissionManager::CompleteType::TaxiMission;
    // The same popup is opened again: its doubling must have been reset, while completeType
    // decides whether the story count moves on.
    hub.missionCompleteDialog->Show();
    passed.NextMission();
    Advance(1.2f);
    EXPECT_EQ(Prefs::Int("supp_missions"), 1);
    EXPECT_EQ(Prefs::Int("coins"), coins + 1400 + 700) << "the mission's reward, not doubled this time";
}

TEST_F(MissionTest, EachRewardedScreenGoesAMomentAfterItsRewardEvenWhilePaused) {
    struct Case {
        const char* popup;
        Ref<Object> (*screen)(Object&);
        void (*show)(Object&, bool);
        void (*grant)(Object&);
    };
    const Case cases[] = {
        {"DeadPopup", [](Object& popup) { return popup.Get<DeadPopup>()->RewardedScreenPlayerDead; },
         [](Object& popup, bool on) { popup.Get<DeadPopup>()->EnableRewardedWeaponScreen(on); },
         [](Object& popup) { popup.Get<DeadPopup>()->OnRewardedAdCompleted(); }},
        {"OutOfTimePopup", [](Object& popup) { return popup.Get<OutOfTimePopup>()->RewardedScreenOutOfTime; },
         [](Object& popup, bool on) { popup.Get<OutOfTimePopup>()->EnableRewardedWeaponScreen(on); },
         [](Object& popup) { popup.Get<OutOfTimePopup>()->OnRewardedAdCompleted(); }},
        {"MissionPassedPopup", [](Object& popup) { return popup.Get<MissionPassedPopup>()->RewardedScreenComplete; },
         [](Object& popup, bool on) { popup.Get<MissionPassedPopup>()->EnableRewardedWeaponScreen(on); },
         [](Object& popup) { popup.Get<MissionPassedPopup>()->OnReward(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.popup);
        Restart();
        LoadCity();
        Object& popup = *named.at(each.popup);
        const Ref<Object> screen = each.screen(popup);
        popup.Show();
        each.show(popup, true);
        EXPECT_TRUE(screen->IsActiveInScene());
        each.show(popup, false);
        EXPECT_FALSE(screen->IsActive()) << "its close button";

        each.show(popup, true);
        Time::SetScale(0);  // the ad came while the game stood still
        each.grant(popup);
        // Granting may have set the clock going, so it is stopped again: the screen must go by
        // time that runs on while the game is paused.
        Time::SetScale(0);
        // The screen is still there at 0.15 s and gone by 0.25 s.
        Advance(0.15f);
        EXPECT_TRUE(screen->IsActive()) << "the reward is seen landing first";
        Advance(0.1f);
        EXPECT_FALSE(screen->IsActive());
    }
}

TEST_F(MissionTest, TheSecondOpenerOfTheDeathPopupWaitsAndDoesNotReopenOneThatWasLeft) {
    GameplayController& hub = LoadCity();
    DeadDialogAlternate& opener =
        Spawn<DeadDialogAlternate>([&](DeadDialogAlternate& made) { made.deadDialog = hub.deadDialog; });
    opener.ActiveDeadDialog();
    // The delay ends between 2.4 and 2.6 s after the call.
    Advance(2.4f);
    EXPECT_FALSE(hub.deadDialog->IsActive());
    Advance(0.2f);
    EXPECT_TRUE(hub.deadDialog->IsActive());
    hub.deadDialog->Get<DeadPopup>()->ResumeGame();
    Advance(1);
    ASSERT_FALSE(hub.deadDialog->IsActive());

    // The waiting opener is overtaken: the popup is opened directly and left again at 0.2 s, so
    // when the delay ends at about 2.5 s it must stay shut.
    opener.ActiveDeadDialog();
    hub.deadDialog->Show();
    Advance(0.2f);
    hub.deadDialog->Get<DeadPopup>()->ResumeGame();
    Advance(3);
    EXPECT_FALSE(hub.deadDialog->IsActive());
}

}  // namespace
}  // namespace kestrun::game
