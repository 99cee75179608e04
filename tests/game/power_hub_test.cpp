/*
 * Plays the hero's three super powers and the laser on a loaded hub, checking what the player
 * would notice: charges spent, bodies and buttons shown or hidden, and time standing still. City()
 * registers the hero, the power bodies and the scene before it loads the hub, and the tests then
 * call the hub's start methods and step the clock with Advance(). Charges live in Prefs under
 * "power1" to "power3". Running out of them shows as a time scale of 0, which lasts until the
 * refill offer is closed or rewarded.
 */
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "game/core/enable_events.h"
#include "game/hero/laser_beam.h"
#include "game/hero/power_charges.h"
#include "hub_fixture.h"

namespace kestrun::game {
namespace {

class PowerHubTest : public HubTest {
protected:
    /// A hub whose hero has three hidden power bodies and a laser, with the charges, the refill offer and nine
    /// action buttons, as many as the HUD has.
    GameplayController& City() {
        AddHero("Kestrun_0");
        Templates::Add("Kestrun_0", [](Object& root) {
            Object& beam = root.AddChild("Beam");
            beam.Hide();
            root.Add<LaserBeamPower>().BeamSpawn = beam;
        });
        // A body's template name is the hero's name with the suffix straight after it, as in
        // "Kestrun_0Superpower_1". The roots start hidden, so a body that shows up in a test was
        // shown by a power.
        for (const char* suffix : {"Superpower_1", "Superpower_2", "Superpower_3"}) {
            Templates::Add(std::string("Kestrun_0") + suffix, [](Object& root) { root.Hide(); });
        }
        AddScene(GameplayController::gameplayScene, [](Object& root, GameplayController& hub) {
            hub.PowersRewardedHandler = root.AddChild("Charges").Add<SuperPowersRewardedHandler>();
            hub.RewardedPanel = root.AddChild("RefillOffer");
            hub.RewardedPanel->Hide();
            for (int i = 0; i < 9; ++i) hub.controllerbtns.push_back(root.AddChild("Button" + std::to_string(i)));
            hub.SimpleSprintButton = root.AddChild("Sprint");
        });
        GameplayController& hub = LoadHub();
        Advance(0.5f);
        return hub;
    }

    static int ShownButtons(const GameplayController& hub) {
        // Each shown button adds 1 as a bool. The sprint button is not in controllerbtns, so the
        // tests check it on its own.
        int shown = 0;
        for (const Ref<Object>& button : hub.controllerbtns) shown += button->IsActiveInScene();
        return shown;
    }
};

// The member pointers let one loop drive all three powers: start is called on the hub, and body
// picks the hub's reference to what that power shows.
struct PowerCase {
    int power;
    void (GameplayController::*start)();
    Ref<Object> GameplayController::*body;
    float time;  // s the body stays out
};

TEST_F(PowerHubTest, EachPowerSpendsAChargeShowsItsBodyForItsTimeThenPausesWhenNoneIsLeft) {
    // The third power starts through a method named after the second, yet it spends "power3" and
    // shows Superpower3Player.
    const PowerCase cases[] = {
        {1, &GameplayController::StartSuperPower1_Method, &GameplayController::Superpower1Player, 2},
        {2, &GameplayController::StartSuperPower2_Method, &GameplayController::Superpower2Player, 4},
        {3, &GameplayController::StartSuperPower2_Player2_Method, &GameplayController::Superpower3Player, 2},
    };
    GameplayController& hub = City();
    for (const PowerCase& power : cases) {
        SCOPED_TRACE(power.power);
        const std::string key = "power" + std::to_string(power.power);
        // One charge is just enough for the first start, so every later start in this pass finds
        // none.
        Prefs::SetInt(key, 1);
        hub.player->SetPosition({3, 0, 7});
        (hub.*power.start)();
        Object& body = *(hub.*power.body);
        EXPECT_EQ(Prefs::Int(key), 0);
        EXPECT_TRUE(body.IsActiveInScene());
        EXPECT_FALSE(hub.player->IsActiveInScene());
        EXPECT_EQ(ShownButtons(hub), 0);
        EXPECT_NEAR(Distance(body.Position(), Vec3{3, 0, 7}), 0, 1e-3f) << "the body takes the walker's place";

        (hub.*power.start)();
        // The only charge went on the first press, so this one pauses the game although the body
        // is still out. Closing the offer has to restore the scale before the timed checks below.
        EXPECT_EQ(Time::Scale(), 0) << "pressed again while it runs";
        hub.PowersRewardedHandler->CloseRewardScreen();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(hub.RewardedPanel->IsActiveInScene());

        // The body moves during its run, so a walker put back where it vanished, at (3, 0, 7),
        // would fail the last position check.
        body.SetPosition({9, 0, 2});
        // The body is looked at 0.2 s before and 0.2 s after its time runs out: for the second
        // power at 3.8 s and 4.2 s.
        Advance(power.time - 0.2f);
        EXPECT_TRUE(body.IsActiveInScene());
        Advance(0.4f);
        EXPECT_FALSE(body.IsActiveInScene());
        EXPECT_TRUE(hub.player->IsActiveInScene());
        EXPECT_EQ(ShownButtons(hub), 9);
        EXPECT_NEAR(Distance(hub.player->Position(), Vec3{9, 0, 2}), 0, 1e-3f) << "the walker comes back there";

        (hub.*power.start)();
        EXPECT_EQ(Time::Scale(), 0) << "no charge left";
        EXPECT_TRUE(hub.RewardedPanel->IsActiveInScene());
        // The offer remembers which power ran dry, so that the reward refills that power's key and
        // not another's.
        EXPECT_EQ(hub.PowersRewardedHandler->SuperPowersIndex, power.power);
        EXPECT_FALSE(body.IsActiveInScene());
        hub.PowersRewardedHandler->SuperPowersReward();
        EXPECT_EQ(Prefs::Int(key), SuperPowersRewardedHandler::rewardedCharges);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(PowerHubTest, TheFreePowerSpendsNothing) {
    GameplayController& hub = City();
    Prefs::SetInt("power1", 0);
    hub.StartTestPower1();
    EXPECT_TRUE(hub.Superpower1Player->IsActiveInScene());
    EXPECT_EQ(Prefs::Int("power1"), 0);
    // With no charges a paid start would have paused the game, so a scale of 1 shows that the
    // offer stayed away.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PowerHubTest, TheLaserKeepsItsButtonAndItsBlendOutlastsAQuickRelease) {
    GameplayController& hub = City();
    const Ref<Object> beam = hub.player->Get<LaserBeamPower>()->BeamSpawn;
    hub.StartLaserBeamPower(true);
    EXPECT_TRUE(beam->IsActiveInScene());
    EXPECT_EQ(ShownButtons(hub), 1);
    EXPECT_TRUE(hub.controllerbtns[GameplayController::laserButton]->IsActiveInScene());
    EXPECT_FALSE(hub.SimpleSprintButton->IsActiveInScene());

    hub.StartLaserBeamPower(false);
    EXPECT_FALSE(beam->IsActiveInScene());
    EXPECT_EQ(ShownButtons(hub), 9);
    EXPECT_TRUE(hub.SimpleSprintButton->IsActiveInScene());
    // The first release would end the blend about 3 s later, which is 2 s after the second press.
    // Looking 2.5 s after that press catches an old countdown that was left running. After the
    // last release the flag still holds at 2.8 s and is gone by 3.2 s.
    Advance(1);
    hub.StartLaserBeamPower(true);
    Advance(2.5f);
    EXPECT_TRUE(hub.isBeamPowerActive) << "switched on again before the blend's end";
    hub.StartLaserBeamPower(false);
    Advance(2.8f);
    EXPECT_TRUE(hub.isBeamPowerActive);
    Advance(0.4f);
    EXPECT_FALSE(hub.isBeamPowerActive);
}

TEST_F(PowerHubTest, ALaserLetGoBecauseATakeOffOrTheWaterHidItsButtonLeavesTheWalkingButtonsHidden) {
    const std::pair<const char*, void (*)(GameplayController&)> hiders[] = {
        {"a take-off", [](GameplayController& hub) { hub.FlyingHeroMethod(); }},
        {"the water",
         [](GameplayController& hub) {
             hub.isPlayerInWater = true;
             hub.EnableDisableControllerBtns(false);
         }},
    };
    // A pointer, because each hider gets a newly loaded hub.
    GameplayController* hub = &City();
    for (const auto& [hider, hide] : hiders) {
        SCOPED_TRACE(hider);
        // The held button lets go when it is hidden.
        Object& laser = *hub->controllerbtns[GameplayController::laserButton];
        // Hiding the button calls this from inside the hider, before the hider has returned. A
        // plain release brings all nine buttons back, and here that must not undo the hiding. The
        // lambda copies the pointer, so it keeps calling the hub it was made for after hub is set
        // to the next one.
        laser.Add<OnDisableEvent>().OnDisableObject.Add(*hub, [hub] { hub->StartLaserBeamPower(false); });
        hub->StartLaserBeamPower(true);
        EXPECT_EQ(ShownButtons(*hub), 1);
        hide(*hub);
        EXPECT_EQ(ShownButtons(*hub), 0);
        EXPECT_FALSE(hub->SimpleSprintButton->IsActiveInScene()) << "no sprint in the air or the water";
        hub = &LoadHub();
        Advance(0.5f);
    }
}

}  // namespace
}  // namespace kestrun::game
