/*
 * Drives a hero with two bodies, a walker and a flier, through the hub and checks which one is
 * shown, where it stands and which buttons remain. FlyingHeroMethod works as a toggle: one call
 * takes off, the next begins a landing that ends after flyPlayerOffDelay, and a call within that
 * delay cancels the landing. The time spans in these tests are therefore chosen against that
 * delay. Fog, stamina, rolls and the forced end of a flier's view are checked on the same hub.
 */
#include "engine/animation/animator.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "game/hero/fly_switch.h"
#include "game/hero/roll_moves.h"
#include "game/hero/stamina.h"
#include "hub_fixture.h"
#include "kits/flyer/character_ragdoll.h"
#include "kits/flyer/third_person_camera.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::game {
namespace {

// Each test calls City first, as the templates and the scene must be registered before LoadHub
// builds the hub from them.
class FlightHubTest : public HubTest {
protected:
    /// A hub whose hero has a walker and a flying body, with the flight switch and two buttons.
    GameplayController& City() {
        Templates::Add("Kestrun_0", [](Object& root) {
            root.Add<walker::CharacterLocomotion>();
            root.AddChild("Model").Add<Animator>();
        });
        Templates::Add("Kestrun_0Flying", [](Object& root) {
            // The flier starts hidden, which leaves the walker as the one body on show until a
            // take-off.
            root.Hide();
            root.Add<com::zarkel::games::zvThirdPersonController>();
            root.Add<com::zarkel::games::zvThirdPersonInput>();
            root.Add<com::zarkel::games::zvFreeFlyingBasic>();
            root.Add<flyer::CharacterRagdoll>();
        });
        AddScene(GameplayController::gameplayScene, [](Object& root, GameplayController& hub) {
            Object& flightSwitch = root.AddChild("FlightSwitch");
            hub.ZisFlyingController = flightSwitch.Add<ZisFlying>();
            flightSwitch.Hide();
            hub.controllerbtns = {root.AddChild("Jump"), root.AddChild("Fire")};
            hub.flyBtn = root.AddChild("Fly");
            hub.cam = root.AddChild("FlyCamera");
            hub.cam->Add<flyer::ThirdPersonCamera>();
            hub.cam->Hide();
        });
        GameplayController& hub = LoadHub();
        Advance(0.5f);
        return hub;
    }
};

TEST_F(FlightHubTest, TakingOffTwiceWithinTheLandingKeepsFlyingFromWhereTheBodyIs) {
    GameplayController& hub = City();
    hub.FlyingHeroMethod();
    EXPECT_TRUE(hub.FlyPlayer->IsActiveInScene());
    EXPECT_FALSE(hub.player->IsActiveInScene());
    // Compared before any time passes, so this measures where the take-off puts the flier and not
    // how far it climbs later.
    EXPECT_NEAR(hub.FlyPlayer->Position().y - hub.player->Position().y, GameplayController::takeOffHeight, 1e-3f);
    Advance(1);
    // This call begins the landing. The next one comes half a second later, before the delay is
    // over, and so cancels the pending hide instead of starting a new flight.
    hub.FlyingHeroMethod();
    Advance(0.5f);
    hub.FlyingHeroMethod();
    EXPECT_TRUE(Logged("CancelInvoke of DisableFlyPlayer: "));
    Advance(2);
    EXPECT_TRUE(hub.FlyPlayer->IsActiveInScene()) << "the cancelled landing hides nothing";
    EXPECT_TRUE(hub.ZisFlyingController->zvFreeFlying->IsOnAction());
    EXPECT_FALSE(hub.controllerbtns[0]->IsActiveInScene());
}

TEST_F(FlightHubTest, TheFlyingCameraFollowsTheBodyFromTheMomentItIsShown) {
    GameplayController& hub = City();
    hub.FlyingHeroMethod();
    const Ref<flyer::ThirdPersonCamera> view = hub.cam->Get<flyer::ThirdPersonCamera>();
    EXPECT_EQ(view->Target(), hub.FlyPlayer) << "before the take-off, so the player can look about at once";
    // Points the camera elsewhere, because a target left over from the first flight would let the
    // last check pass without the second take-off setting anything.
    view->SetMainTarget(NewObject("another body"));
    hub.FlyingHeroMethod();
    // Waiting out the whole delay makes the next call a fresh take-off rather than a cancelled
    // landing.
    Advance(GameplayController::flyPlayerOffDelay + 0.1f);
    hub.FlyingHeroMethod();
    EXPECT_EQ(view->Target(), hub.FlyPlayer);
}

TEST_F(FlightHubTest, ALandingBringsTheWalkerBackWhereTheBodyCameDown) {
    GameplayController& hub = City();
    hub.FlyingHeroMethod();
    Advance(1);
    // Far from where the walker was left, so it can end up near this spot only if the landing
    // carries it there.
    hub.FlyPlayer->SetPosition({40, 0.5f, 12});
    hub.FlyingHeroMethod();
    Advance(GameplayController::flyPlayerOffDelay + 0.1f);
    EXPECT_FALSE(hub.FlyPlayer->IsActiveInScene());
    EXPECT_TRUE(hub.player->IsActiveInScene());
    EXPECT_LT(FlatDistance(hub.player->Position(), {40, 0, 12}), 0.5f);
    EXPECT_TRUE(hub.controllerbtns[1]->IsActiveInScene());
}

TEST_F(FlightHubTest, AWalkerLeftTiltedByTheFlyingBodyStandsUpStillFacingItsWay) {
    GameplayController& hub = City();
    // The hub faces -120 degrees and the walker 70, so a final yaw of 70 shows that the heading
    // came from the walker and not from the hub.
    hub.Self().SetRotation(YawRotation(-120));
    hub.playerLocomotion->SetPositionAndRotation(hub.player->Position(), Euler(25, 70, -15));
    hub.ResetPlayerPos();
    Advance(0.3f);
    const Vec3 angles = EulerAngles(hub.player->Rotation());
    EXPECT_NEAR(angles.x, 0, 0.01f);
    EXPECT_NEAR(angles.z, 0, 0.01f);
    EXPECT_NEAR(hub.player->Yaw(), 70, 0.5f);
}

TEST_F(FlightHubTest, TakingOffClearsWhatAnEarlierStopLeftBehind) {
    GameplayController& hub = City();
    hub.EnteredInWater = hub.isFlyPlayerSuddenlyOff = true;
    hub.FlyingHeroMethod();
    EXPECT_FALSE(hub.EnteredInWater);
    EXPECT_FALSE(hub.isFlyPlayerSuddenlyOff);
    Advance(1);
    // Raised in mid-flight, since the take-off would have cleared it. The landing then finds it
    // set and keeps the buttons hidden.
    hub.EnteredInWater = true;
    hub.FlyingHeroMethod();
    Advance(GameplayController::flyPlayerOffDelay + 0.1f);
    EXPECT_FALSE(hub.controllerbtns[0]->IsActiveInScene()) << "after water the buttons stay hidden";
}

TEST_F(FlightHubTest, APowerThatEndsWhileTheHeroFliesOrLandsLeavesTheWalkerAndItsButtonsToTheLanding) {
    GameplayController& hub = City();
    hub.StartTestPower1();
    hub.FlyingHeroMethod();
    Advance(1);
    hub.FlyingHeroMethod();
    // The landing began 1 second after the power, so this stops 0.1 seconds after the power ends.
    // The landing is still pending at that moment, and the end of the power must not show the
    // walker early.
    Advance(GameplayController::power1Time - 0.9f);
    EXPECT_FALSE(hub.isSuperpower1);
    EXPECT_FALSE(hub.player->IsActiveInScene()) << "one body at a time";
    EXPECT_FALSE(hub.controllerbtns[0]->IsActiveInScene());
    // One more full delay is enough for the landing to finish, however much of it had already
    // passed.
    Advance(GameplayController::flyPlayerOffDelay);
    EXPECT_FALSE(hub.FlyPlayer->IsActiveInScene());
    EXPECT_TRUE(hub.player->IsActiveInScene());
    EXPECT_TRUE(hub.controllerbtns[0]->IsActiveInScene());
}

TEST_F(FlightHubTest, FlightThinsTheFogAndTheWalkingFogComesBackAfterLandingOrAReloadMidFlight) {
    GameplayController& hub = City();
    EnvironmentSettings& air = Environment::Current();
    const float walking = air.fogDensity;
    hub.FlyingHeroMethod();
    // The walking density is scaled by the ratio of the two fog ends: a flight end twice as far as
    // the walking one would halve it.
    EXPECT_NEAR(air.fogDensity, walking * GameplayController::walkFogEnd / GameplayController::flightFogEnd, 1e-7f);
    hub.FlyingHeroMethod();
    // The fog is back as soon as the landing begins, without waiting for the flier to be hidden.
    EXPECT_FLOAT_EQ(air.fogDensity, walking);
    // Restarting the city from the pause menu while flying leaves the next city's air as it was on foot.
    for (int reload = 0; reload < 2; ++reload) {
        // Done twice, because thin air carried over one reload would be thinned again by the next
        // take-off and drift further from the walking value each time.
        LoadHub().FlyingHeroMethod();
        EXPECT_LT(air.fogDensity, walking);
    }
    LoadHub();
    EXPECT_FLOAT_EQ(air.fogDensity, walking);
}

TEST_F(FlightHubTest, StaminaDrainsInThirtySecondsRefillsInEightyAndHoldsWhilePaused) {
    City();
    Object& bar = NewObject("bar");
    StaminaController& stamina = bar.Add<StaminaController>();
    stamina.StaminaPanel = bar.AddChild("Panel");
    stamina.StaminaPanel->Hide();
    stamina.RunButton = bar.AddChild("Run");
    stamina.RunStarted();
    // Half of the 30 seconds that a full bar lasts.
    Advance(15);
    EXPECT_NEAR(stamina.smoothValue, 0.5f, 0.01f);
    Time::SetScale(0);
    Advance(5);
    EXPECT_NEAR(stamina.smoothValue, 0.5f, 0.01f) << "paused, the bar holds";
    EXPECT_EQ(Time::Scale(), 0) << "and leaves the pause alone";
    Time::SetScale(1);
    // With the first 15 seconds this makes 30.2 seconds of running, just past empty; the 5 paused
    // seconds do not count.
    Advance(15.2f);
    EXPECT_TRUE(stamina.StaminaPanel->IsActive());
    EXPECT_FALSE(stamina.RunButton->IsActive());
    Advance(StaminaController::runButtonDelay + 0.1f);
    EXPECT_TRUE(stamina.RunButton->IsActive());
    stamina.RunStopped();
    // Half of the 80 seconds that a refill from empty takes.
    Advance(40);
    EXPECT_NEAR(stamina.smoothValue, 0.5f, 0.02f);
}

TEST_F(FlightHubTest, AForcedEndOfAFliersViewGivesTheWalkerBackSeenInFull) {
    GameplayController& hub = City();
    Object& skin = hub.player->AddChild("Body");
    auto& drawn = skin.Add<SkinnedMeshRenderer>();
    // The renderer is switched off and its object hidden separately, so the forced exit has to
    // undo both.
    drawn.SetEnabled(false);
    skin.Hide();
    // The state of a flight is set by hand here, with the walker hidden, so the exit is tested
    // without a take-off.
    hub.flyingCamera = NewObject("flier view");
    hub.isPlayerFlying = true;
    hub.player->Hide();
    hub.ForceExitFlightToTPS(false);
    EXPECT_FALSE(hub.isPlayerFlying);
    EXPECT_FALSE(hub.flyingCamera->IsActiveInScene());
    EXPECT_TRUE(hub.player->IsActiveInScene());
    EXPECT_TRUE(skin.IsActiveInScene());
    EXPECT_TRUE(drawn.IsEnabled());
    hub.EnableThirdPersonPlayerMeshes(false);
    EXPECT_TRUE(skin.IsActiveInScene()) << "the body stays, only its skin is not drawn";
    EXPECT_FALSE(drawn.IsEnabled());
}

TEST_F(FlightHubTest, ARollHidesItsButtonForItsTimeAndTheRollThatRollsNothingDoesNot) {
    City();
    Object& panel = NewObject("rolls");
    auto& rolls = panel.Add<RollForwordBackword>();
    rolls.RollOverBtn = panel.AddChild("Roll");
    Advance(0.5f);
    ASSERT_TRUE(rolls.anim) << "the walker's animator, taken from the hub";
    // With this index chosen, RollOver must leave the button alone, or it would vanish for a roll
    // that never plays.
    rolls.ChnageAnimIndex(RollForwordBackword::noRoll);
    rolls.RollOver();
    Frames(1);
    EXPECT_TRUE(rolls.RollOverBtn->IsActiveInScene());
    rolls.ChnageAnimIndex(2);
    rolls.RollOver();
    // The button is still gone after 0.8 seconds and back after 0.9, which pins the roll's time
    // between the two.
    Advance(0.8f);
    EXPECT_FALSE(rolls.RollOverBtn->IsActiveInScene());
    Advance(0.1f);
    EXPECT_TRUE(rolls.RollOverBtn->IsActiveInScene());

    rolls.RollOver();
    Frames(1);
    // Hiding the panel interrupts the roll. No time passes after Show, so the button cannot owe
    // its return to the roll's timer running out.
    panel.Hide();
    panel.Show();
    EXPECT_TRUE(rolls.RollOverBtn->IsActiveInScene()) << "a roll cut short gives the button back";
}

}  // namespace
}  // namespace kestrun::game
