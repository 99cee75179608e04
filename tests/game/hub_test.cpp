/*
 * These tests cover the hub that the rest of the game reads: how it spawns the hero and its
 * bodies, counts finished missions, picks the camera, and switches police, death, rocket effects
 * and the weapon screen. Tests of the spawning register templates and a scene, set the saved
 * choices, and then load, since the hub reads those choices as it starts. The others spawn a bare
 * hub and fill in just the fields they need. Some state outlives a single hub, such as the prefs,
 * the BaseGameManager and the hub's static events and flags.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "game/core/base_game_manager.h"
#include "hub_fixture.h"

namespace kestrun::game {
namespace {

using testing::ElementsAre;

// The saved number is an index from 0. The fixture places point i at x = 10 * i, so 2 means the
// third point, at (20, 0, 5).
TEST_F(HubTest, TheCitySpawnsTheChosenHeroAndItsBodiesAtTheSavedSpawnPoint) {
    AddHero("Kestrun_1");
    BaseGameManager::Instance().playerName = "Kestrun_1";
    Prefs::SetInt("Spawnpoint", 2);
    AddScene("ZGameplay", [](Object& root, GameplayController& hub) { hub.canvasGroup = root.AddChild("Hud"); });
    GameplayController& hub = LoadHub();

    ASSERT_TRUE(hub.player);
    EXPECT_EQ(hub.player->Name(), "Kestrun_1");
    EXPECT_THAT(hub.player->Position(), IsNear({20, 0, 5}));
    EXPECT_TRUE(Logged("Player name==Kestrun_1"));
    // The flying body is left out of this loop because it is the one copy that must come up
    // hidden; it is checked on its own below.
    for (const Ref<Object>& body :
         {hub.CarDrive, hub.Superpower1Player, hub.Superpower2Player, hub.Superpower3Player}) {
        ASSERT_TRUE(body);
        EXPECT_THAT(body->Position(), IsNear({20, 0, 5}));
    }
    EXPECT_EQ(hub.FlyPlayer->Name(), "Kestrun_1Flying");
    EXPECT_FALSE(hub.FlyPlayer->IsActive()) << "a copy keeps the active flag that its template was authored with";
    EXPECT_TRUE(hub.canvasGroup->IsActiveInScene());
}

TEST_F(HubTest, ASpawnPointMissingOrOutsideTheListMeansTheFirst) {
    // Covers no saved value, one below the list and one just past its end: with three points the
    // valid indexes are 0 to 2, so 3 is the first that does not exist.
    for (const std::optional<int> saved : {std::optional<int>(), std::optional(-1), std::optional(3)}) {
        // Each round starts the engine afresh, so a spawn point saved in one round cannot reach
        // the next.
        Restart();
        AddHero("Kestrun_0");
        AddScene("ZGameplay");
        if (saved) Prefs::SetInt("Spawnpoint", *saved);
        EXPECT_THAT(LoadHub().player->Position(), IsNear({0, 0, 5})) << "saved " << saved.value_or(0);
    }
}

TEST_F(HubTest, AMissingHeroFallsBackToTheFirstHero) {
    // Only this hero's templates are registered, so Kestrun_7 cannot be made. The fallback has to
    // cover the bodies too, whose names are built from the hero's name.
    AddHero("Kestrun_0");
    BaseGameManager::Instance().playerName = "Kestrun_7";
    AddScene("ZGameplay");
    GameplayController& hub = LoadHub();
    EXPECT_EQ(hub.player->Name(), "Kestrun_0");
    EXPECT_EQ(hub.CarDrive->Name(), "Kestrun_0CarDriver");
    EXPECT_TRUE(Logged("There is no hero Kestrun_7"));
}

TEST_F(HubTest, AnotherSceneUsesItsAuthoredHeroAndLeavesTheInterfaceAlone) {
    // The template is registered although it should not be used. Without it, finding no Kestrun_0
    // in the scene would prove nothing.
    AddHero("Kestrun_0");
    AddScene("ZTutorial", [](Object& root, GameplayController& hub) {
        hub.player = root.AddChild("AuthoredHero");
        hub.canvasGroup = root.AddChild("Hud");
        // Hidden by the scene, so that a hub which showed the interface here, as in the gameplay
        // scene, would be noticed.
        hub.canvasGroup->Hide();
    });
    GameplayController& hub = LoadHub("ZTutorial");
    EXPECT_EQ(hub.player->Name(), "AuthoredHero");
    EXPECT_FALSE(hub.CarDrive);
    EXPECT_FALSE(hub.canvasGroup->IsActive());
    EXPECT_FALSE(Scenes::Find("Kestrun_0"));
}

TEST_F(HubTest, TheHubIsCreatedBeforeTheComponentsThatReadIt) {
    // Notes whether the hub was there at the moment of Created. Looking after the load would pass
    // whichever of the two came first.
    struct Reader : Component {
        bool sawHub = false;
        void Created() override { sawHub = bool(GameplayController::Instance); }
    };
    // Registered directly and not with AddScene, which adds the hub before its fill function runs.
    // Here the reader comes first, so its seeing the hub shows that the order in the scene does
    // not matter.
    Scenes::Add("ZTutorial", [](Object& root) {
        root.AddChild("Early").Add<Reader>();
        root.AddChild("Hub").Add<GameplayController>();
    });
    Scenes::Load("ZTutorial");
    Frames(1);
    EXPECT_TRUE(Scenes::Find("Early")->Get<Reader>()->sawHub);
}

// Both objects are hidden at the start and are checked just before and just after their time. The
// icon appears between 0.25 and 0.35 s, and the culling camera between 2.85 and 3.05 s, counted
// from the first Advance.
TEST_F(HubTest, TheStartsDelayedStepsComeAtTheirTimes) {
    AddHero("Kestrun_0");
    AddScene("ZGameplay", [](Object& root, GameplayController& hub) {
        hub.MininMapPlayerIcon = root.AddChild("PlayerIcon");
        hub.MininMapPlayerIcon->Hide();
        hub.cullingCam = root.AddChild("CullingCamera");
        hub.cullingCam->Hide();
    });
    GameplayController& hub = LoadHub();
    Frames(1);
    EXPECT_EQ(hub.MininMapPlayerIcon->Parent().Get(), hub.player.Get()) << "the icon follows the body in use";
    Advance(0.25f);
    EXPECT_FALSE(hub.MininMapPlayerIcon->IsActive());
    Advance(0.1f);
    EXPECT_TRUE(hub.MininMapPlayerIcon->IsActive());
    Advance(2.5f);
    EXPECT_FALSE(hub.cullingCam->IsActive());
    Advance(0.2f);
    EXPECT_TRUE(hub.cullingCam->IsActive());
}

// With no mission named, a completion counts under "Mission"; with "Rescue" it counts under
// "RescueMission". Two of the first and one of the second make the total of 3.
TEST_F(HubTest, MissionCompleteCountsTheKindAndForgetsTheMission) {
    AddScene("ZTutorial", [](Object& root, GameplayController& hub) {
        hub.missionCompleteDialog = root.AddChild("MissionPassed");
        hub.missionCompleteDialog->Hide();
    });
    GameplayController& hub = LoadHub("ZTutorial");
    BaseGameManager::Instance().GangsterKilledCount = 3;
    hub.MissionComplete();
    hub.MissionComplete();
    hub.currentActiveMisson = "Rescue";
    hub.MissionComplete();
    EXPECT_EQ(Prefs::Int("TotalMissionDone"), 3);
    EXPECT_EQ(Prefs::Int("Mission"), 2);
    EXPECT_EQ(Prefs::Int("RescueMission"), 1);
    EXPECT_EQ(hub.currentActiveMisson, "");
    EXPECT_TRUE(hub.missionCompleteDialog->IsActive());
    EXPECT_EQ(BaseGameManager::Instance().GangsterKilledCount, 0);
}

TEST_F(HubTest, TheActiveCameraIsTheFirstModeThatApplies) {
    GameplayController& hub = Spawn<GameplayController>();
    Camera* cameras[5];
    const char* names[] = {"Car", "Bike", "Drone", "Fly", "Player"};
    for (int i = 0; i < 5; ++i) cameras[i] = &NewObject(names[i]).Add<Camera>();
    hub.Camera_Car = *cameras[0];
    hub.Camera_Bike = *cameras[1];
    hub.drone_Camera = *cameras[2];
    hub.FlyCamera = *cameras[3];
    hub.Camera_Player = *cameras[4];
    struct Case {
        bool car, bike, flying, flyingAbility;
        const char* expected;
    };
    // Each row also sets flags that rank lower, so it checks the order and not just the flag. The
    // first row has all four set and the car still wins; the last has none and falls back to the
    // player's camera.
    for (const Case& mode : {Case{true, true, true, true, "Car"}, Case{false, true, true, false, "Bike"},
                             Case{false, false, true, true, "Drone"}, Case{false, false, false, true, "Fly"},
                             Case{false, false, false, false, "Player"}}) {
        hub.isPlayerInCar = mode.car;
        hub.isPlayerOnBike = mode.bike;
        hub.isPlayerFlying = mode.flying;
        hub.isPlayerFlyingAbility = mode.flyingAbility;
        EXPECT_EQ(hub.ActiveCamera()->Self().Name(), mode.expected);
    }
}

TEST_F(HubTest, DisableOrEnablePlayerSwapsControlsForTheDialogueAndTheModesCamera) {
    GameplayController& hub = Spawn<GameplayController>();
    hub.playerControls = NewObject("Controls");
    hub.dialogPanel = NewObject("Dialogue");
    hub.playerCamera = NewObject("PlayerCamera");
    hub.Camera_Car = NewObject("CarCamera").Add<Camera>();
    hub.isPlayerInCar = true;
    hub.DisableOrEnablePlayer(false);
    EXPECT_FALSE(hub.playerControls->IsActive());
    EXPECT_TRUE(hub.dialogPanel->IsActive());
    EXPECT_FALSE(hub.Camera_Car->Self().IsActive());
    EXPECT_TRUE(hub.playerCamera->IsActive()) << "only the present mode's camera";
    // Only the mode changes between the two calls, so the second one reaches the player's camera,
    // which the first left on.
    hub.isPlayerInCar = false;
    hub.DisableOrEnablePlayer(false);
    EXPECT_FALSE(hub.playerCamera->IsActive());
    hub.DisableOrEnablePlayer(true);
    EXPECT_TRUE(hub.playerControls->IsActive());
    EXPECT_FALSE(hub.dialogPanel->IsActive());
    EXPECT_TRUE(hub.playerCamera->IsActive());
}

TEST_F(HubTest, PoliceAndBustingSwitchTheirObjectsAndTellTheListeners) {
    GameplayController& hub = Spawn<GameplayController>();
    hub.policeSpawnPoint = NewObject("PoliceSpawns");
    hub.bustedObj = NewObject("Busted");
    hub.bustedObj->Hide();
    std::vector<std::string> heard;
    // These two events are static and belong to the class, unlike onPlayerDeathEvents below, which
    // is reached through the hub.
    GameplayController::onPoliceActivate.Add(hub, [&] { heard.push_back("on"); });
    GameplayController::onPoliceDActivate.Add(hub, [&] { heard.push_back("off"); });
    hub.DeActivatePolice();
    EXPECT_FALSE(hub.policeSpawnPoint->IsActive());
    hub.ActivatePolice();
    EXPECT_TRUE(hub.isPoliceActive);
    EXPECT_TRUE(hub.policeSpawnPoint->IsActive());
    EXPECT_THAT(heard, ElementsAre("off", "on"));
    EXPECT_TRUE(Logged("Police Activate"));
    EXPECT_TRUE(Logged("I AM DeActivate"));

    hub.Busting(true);
    EXPECT_TRUE(hub.bustedObj->IsActive());
    hub.Busting(false);
    EXPECT_FALSE(hub.isBusting);
    // Busting(true) shows the bar, but Busting(false) only clears the flag, so whatever closes the
    // bar has to do so itself.
    EXPECT_TRUE(hub.bustedObj->IsActive()) << "busting off leaves the bar as it is";
}

// Calling these without a listener must be harmless, and a death still sets the static flag.
TEST_F(HubTest, EventsWithNobodyListeningDoNothing) {
    GameplayController& hub = Spawn<GameplayController>();
    hub.CurrentActiveCamera();
    hub.CurrentPlayer();
    hub.OnPlayerDeath();
    EXPECT_TRUE(GameplayController::isPlayerdied);
}

TEST_F(HubTest, DeathHandlersRunBeforeTheHeroCountsAsDead) {
    GameplayController& hub = Spawn<GameplayController>();
    // Starts as true, so the test also fails if the handler is never called.
    bool deadWhenHeard = true;
    hub.onPlayerDeathEvents.Add(hub, [&] { deadWhenHeard = GameplayController::isPlayerdied; });
    hub.deadDialog = NewObject("DeadPopup");
    hub.deadDialog->Hide();
    hub.OnPlayerDeath();
    EXPECT_FALSE(deadWhenHeard);
    hub.OnDeath({}, {}, {});
    EXPECT_TRUE(hub.deadDialog->IsActive());
    EXPECT_TRUE(Logged("Dying"));
}

TEST_F(HubTest, RocketEffectsReuseTheirPoolAndCopyTheTemplateWhenItIsEmpty) {
    GameplayController& hub = Spawn<GameplayController>();
    hub.hitPrefabObjectPool = NewObject("HitPool");
    hub.hitFXAudioSource = hub.Self().Add<AudioSource>();
    // The template names its copy, which lets the test find a fresh effect in the scene and tell
    // it from the pooled one.
    hub.redRocketHitPrefab = [](Object& root) { root.SetName("FreshHit"); };
    Object& pooled = hub.hitPrefabObjectPool->AddChild("PooledHit");
    pooled.Hide();

    hub.InitRedRocketHitPrefab({1, 2, 3}, {});
    EXPECT_TRUE(pooled.IsActiveInScene());
    // The effect is taken out of the pool's object when used, so the pool is empty for the second
    // hit and that one must come from the template.
    EXPECT_FALSE(pooled.Parent());
    EXPECT_THAT(pooled.Position(), IsNear({1, 2, 3}));
    hub.InitRedRocketHitPrefab({4, 5, 6}, {});
    const Ref<Object> fresh = Scenes::Find("FreshHit");
    ASSERT_TRUE(fresh);
    EXPECT_THAT(fresh->Position(), IsNear({4, 5, 6}));
}

TEST_F(HubTest, TheWeaponScreenPausesTheGameWhileOpen) {
    GameplayController& hub = Spawn<GameplayController>();
    hub.WeaponSelectionScreen = NewObject("Weapons");
    hub.EableWeaponSelectionScreen();
    // The time scale is read after a frame has run, both on opening and on closing, and not
    // straight after the call.
    Frames(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(hub.WeaponSelectionScreen->IsActive());
    hub.DisbleWeaponSelectionScreen();
    Frames(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(hub.WeaponSelectionScreen->IsActive());
}

}  // namespace
}  // namespace kestrun::game
