/// The hub of a play scene: it spawns the chosen hero in the city, and is where the scene's shared objects are found
/// (the hero's bodies, the cameras of each mode, interface roots, pools, broken props) and where the player's mode
/// flags live. Components reach it through `Instance`; its creation step runs before any other.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace kestrun {
class AudioSource;
class Camera;
class Animator;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace kestrun

namespace kestrun::car {
class CarCamera;
}
namespace kestrun::drone {
class DroneCamera;
}
namespace kestrun::minimap {
class MinimapRenderer;
}

namespace kestrun::walker {
class CameraController;
class CharacterLocomotion;
}  // namespace kestrun::walker

namespace kestrun::game {

class EquipWeapon;
class LargeMapIcons;
class SuperPowersRewardedHandler;
class ZTimer;
class ZisFlying;

class GameplayController : public Component {
public:
    using _PoliceActivate = Event<>;
    using _PoliceDeActivate = Event<>;
    using _CameraChanged = Event<>;
    using _ChangePlayerInCheckpoint = Event<>;

    static constexpr const char* gameplayScene = "ZGameplay";
    static constexpr const char* fallbackHero = "Kestrun_0";
    static constexpr float fieldOfViewSettled = 0.5f;  ///< degrees short of the first ease's target that end it
    static constexpr float levelDelay = 0.25f;         // s of game time

    static inline Static<Ref<GameplayController>> Instance;
    static inline Static<_PoliceActivate> onPoliceActivate;
    static inline Static<_PoliceDeActivate> onPoliceDActivate;
    static inline Static<_CameraChanged> onCameraChanged;
    static inline Static<_ChangePlayerInCheckpoint> OnPlayerChangedInCheckpoint;
    /// From the hero's death until the death popup is closed.
    static inline Static<bool> isPlayerdied;
    static inline Static<bool> isPlayerOutOfBound;
    static inline Static<bool> isPlayerUsingAirDriver;

    /// The walking hero's root; spawned in the city, authored elsewhere.
    Ref<Object> player;
    Ref<Animator> playerAnimator;
    Ref<walker::CharacterLocomotion> playerLocomotion;
    /// Shown once the hero is spawned.
    Ref<Object> canvasGroup;

    // Pools: inactive children are free items. See `ZPooler`.
    Ref<Object> streetLightPool;  ///< where the shared broken props wait
    Ref<Object> playerCarPool;
    Ref<Object> heliPool;
    Ref<Object> CheatsPool;
    Ref<Object> hitPrefabObjectPool;
    Ref<Object> muzzlePrefabObjectPool;
    Template redRocketHitPrefab;
    Template redRocketMuzzlePrefab;
    Ref<AudioSource> hitFXAudioSource;
    // Rockets: pooled like the effects, copied from their templates while a pool is empty.
    Template rocketPrefabe;
    Template MonsterRocketPrefabe;
    Ref<Object> redRocketObjectPool;
    Ref<Object> MonsterRedRocketObjectPool;
    /// Where rockets leave from: the armed vehicle's or the monster body's, whichever was last taken up.
    Ref<Object> firePoint;
    /// The aim of the rocket fire, and the tank's at rest.
    Ref<Object> fireRotation;
    Ref<Object> orgionalFireRotation;
    /// The mark on a target that an aim assist has found.
    Ref<ui::RectTransform> enemyIdicator;
    float threshold = 1;  ///< m above a found target's origin that assisted rockets aim at
    int spawnedPlayerCars = 0;
    int spawnedHeliCount = 0;
    int policeCarCount = 0;

    bool isPoliceActive = false;
    /// Police units of every kind that are switched on.
    int IsPoliceActive = 0;
    Ref<Object> policeSpawnPoint;

    // The player's mode. Whoever changes one calls `CurrentActiveCamera` afterwards.
    bool isPlayerInCar = false;  ///< a car or the tank
    bool isPlayerOnBike = false;
    bool isPlayerFlying = false;         ///< a helicopter or the jetpack
    bool isPlayerFlyingAbility = false;  ///< the hero's own flight

    std::string currentActiveMisson;  ///< the running mission's kind word
    /// The mission clock on the HUD.
    Ref<ZTimer> timer;
    /// The line of a mission's statement, inside the dialogue box.
    Ref<ui::Text> dialogText;
    Ref<ui::Button> skipButton;
    Ref<Object> outOfTimeDialog;
    Ref<Object> missionCompleteDialog;
    /// The offers that a mission vehicle opens when the hero gets in.
    Ref<Object> AmbulanceMissionStartScreen, TaxiMissionStartScreen, HelicopterMissionStartScreen;
    Ref<Object> deadDialog;
    Ref<Object> bustedObj;
    bool isBusting = false;

    Ref<Object> playerSpawnPoint;
    /// Chosen by the saved "Spawnpoint".
    std::vector<Ref<Object>> playerSpawnPointList;

    Ref<AudioSource> hornAudioSource;
    std::vector<AudioClip> hornClips;

    // The hero's other bodies, spawned with it.
    Ref<Object> CarDrive;
    Ref<Object> FlyPlayer;
    Ref<Object> Superpower1Player;
    Ref<Object> Superpower2Player;
    Ref<Object> Superpower3Player;

    // Switching between the walking and the flying body. See hero_bodies.cpp.
    static constexpr float flyPlayerOffDelay = 1.5f;  // s of game time from a landing to the walker's return
    static constexpr float checkCamDelay = 0.2f;      // s after the walker's return
    static constexpr float takeOffHeight = 1;         // m above the walker where the flying body appears
    static constexpr float flightFogEnd = 350;        // m of clear view while flying
    static constexpr float walkFogEnd = 250;          // m of clear view on foot
    static constexpr float swimSetUpDelay = 0.1f;     // s after the start
    static constexpr float sprintBlur = 0.35f;        ///< of the walking camera's radial blur at super speed
    static constexpr int firstPowerButton = 4, lastPowerButton = 8;  ///< of `controllerbtns`

    /// The flight switch, whose object is shown while the hero flies.
    Ref<ZisFlying> ZisFlyingController;
    /// The flying body's camera object.
    Ref<Object> cam;
    /// The walking hero's action buttons, which flight, powers and swimming hide.
    std::vector<Ref<Object>> controllerbtns;
    /// The buttons only a flight sprint has: the rolls.
    std::vector<Ref<Object>> otherFlyButtons;
    Ref<Object> flyBtn;
    Ref<Object> FlySprintButton;
    Ref<Object> SimpleSprintButton;
    bool isActiveFlyPlayer = false;
    /// The flying body touched water; the buttons stay hidden after the landing.
    bool EnteredInWater = false;
    /// The walker was already put elsewhere; the landing does not move it.
    bool isFlyPlayerSuddenlyOff = false;
    /// The flying hero lies in the ragdoll.
    bool IsFlyDamage = false;
    /// The walking hero's skinned body, found on first need.
    Ref<Object> playerMesh;

    // Running, and swimming.
    bool isPlayerInWater = false;
    bool CanPlayerSprint = true;
    bool isSprinting = false;  ///< the latest sprint request
    bool IsDamagedInSprint = false;
    float timerSpeed = 0;  ///< s since the latest sprint switch
    Ref<Object> NitroEffectPlayerCam;
    Ref<Camera> swimCam;
    Ref<Object> SwimBlurScreen;
    Ref<Object> WaterSplashes;
    /// The walking camera's pivot offsets: normal play, a hurdle crash, and running on water.
    Vec3 angle1{0, 1.6f, 0}, angle2{0, 1.1f, 0}, SprintAngle{0, 2.2f, 0};
    /// Holds the sea's and the rivers' volumes: triggers while walking, solid while the hero runs on water.
    Ref<Object> WaterCollider;

    void FlyingHeroMethod();
    void DisableFlyPlayer();
    /// Ends a helicopter's or the jetpack's view at once and gives the walking hero back, seen in full.
    void ForceExitFlightToTPS(bool enableUi);
    /// Shows the walking hero's body and weapons, and draws its skin or not.
    void EnableThirdPersonPlayerMeshes(bool isActive);
    void CheckCam();
    void EnableOtherFlyButtons(bool isActive);
    void EnableDisableControllerBtns(bool isActive);
    void TryEnablePowersOnly(bool isEnable);
    void PlaySprintParticles(bool isRun);
    void SprintOnWaterCamera(bool isSprintOnWater);
    void SetDefaultSwimCredentials();
    void UpdateSwimSpeed(float Speedx);
    void PlayFastSwimParticles(bool isEnabled);
    void EnableWaterSplashes(float duration);
    void DisableWaterSplashes();

    /// The power charges, and the offer to refill one.
    Ref<SuperPowersRewardedHandler> PowersRewardedHandler;
    Ref<Object> RewardedPanel;

    // The power bodies and the laser. See power_bodies.cpp.
    static constexpr float power1Time = 2;         // s of game time that power body 1 stays out
    static constexpr float power2Time = 4;         // s
    static constexpr float power3Time = 2;         // s
    static constexpr int laserButton = 6;          ///< of `controllerbtns`
    static constexpr int laserLayer = 13;          ///< of the walking hero's animator
    static constexpr float laserBlendTime = 0.5f;  // s each way of the camera's move to `angle2`
    static constexpr float laserBlendHold = 3;     // s after the laser goes off that the camera keeps blending
    bool isSuperpower1 = false, isSuperpower2 = false, isSuperpower2_Player2 = false;
    /// The laser's camera blend goes from `angle1` to `angle2` rather than back.
    bool isLerpZAngle = false;
    bool isBeamPowerActive = false;

    void StartSuperPower1_Method();
    void StartSuperPower2_Method();
    void StartSuperPower2_Player2_Method();
    void StopSuperpower1_Power();
    void StopSuperpower2_Power();
    void StopSuperpower2_Player2_Power();
    /// Power 1 once, free: no charge read or spent.
    void StartTestPower1();
    void EnableDisableControllerBtnsLaser(bool isActive);
    void StartLaserBeamPower(bool active);
    void OnDisableLaserBeamPower(bool active);
    void DisableBeamPower();
    Ref<EquipWeapon> equipWeapon;
    bool isMonsterFired = false;  ///< the monster body breathes fire
    // Vehicles. See src/game/vehicles/.
    bool isPlayerInTank = false;
    int spawnedJetPacks = 0;
    Ref<Object> jetPackCarPool;
    Ref<Object> policeCarPool;
    /// Where the drivers and riders of traffic wait, and what makes more while a pool is empty.
    Ref<Object> trafficDriverPool, policeDriverPool, bikeTrafficDriverPool;
    std::vector<Template> drivers, policeDrivers, bikeDrivers;
    Ref<car::CarCamera> vkcCamera;
    /// The bike's camera rig, which follows the bike by itself.
    Ref<Object> bikeCamera;
    Ref<drone::DroneCamera> droneCamera;
    /// The helicopter's and the jetpack's camera object, which the traffic follows while they fly.
    Ref<Object> flyingCamera;
    /// The control sets that replace the walking ones: cars and bikes, and fliers.
    Ref<Object> carController, droneControls;
    Ref<Object> sliderDrone;
    Ref<Object> radio, boostButton;

    // Screen indicators for mission targets, made under `playerControls`. See src/game/missions/indicator*.
    Template screenIndicator;  ///< the generic one
    Template enemyIndicater, Rescue_Indicater, FBI_Indicater, Support_Indicater, Ambulance_Indicater, TaxiIndicater,
        HelicopterIndicater;
    /// The generic ones that `InitScreenIndicator` made.
    std::vector<Ref<Object>> indicatorHolder;
    /// A generic indicator for `target`, seeing through the active camera.
    void InitScreenIndicator(Object& target);
    /// Every generic indicator goes.
    void DestroyIndicators();

    Ref<Object> MininMapPlayerIcon;  ///< follows the body in use
    /// The HUD's minimap, whose highlighted items the full-screen map shares.
    Ref<minimap::MinimapRenderer> MinimapCameraRender;
    /// The heading that upright map icons keep.
    Ref<Object> MinimapDefaulRott;
    Ref<Object> ActionButton;
    Event<> onPlayerDeathEvents;

    // Two eases of the walking camera's field of view, which content starts.
    bool mycerma1 = false;
    bool mycerma2 = false;
    float targetFOV = 0;   ///< degrees
    float targetFOV2 = 0;  ///< degrees
    float speed = 5;       ///< share of the way per second

    Ref<ui::Image> blendImage;
    Ref<Object> playerCamera;  ///< the walking hero's camera object
    /// Follows the hero once it is spawned.
    Ref<walker::CameraController> cameraController;
    Ref<Object> playerControls;
    /// The walking controls within them, which a vehicle's replace.
    Ref<Object> playerController;
    /// The walking hero's aim mark.
    Ref<ui::RectTransform> crossHair;
    Ref<Object> dialogPanel;
    Ref<Camera> Camera_Player;
    Ref<Camera> Camera_Bike;
    Ref<Camera> Camera_Car;
    Ref<Camera> drone_Camera;
    Ref<Camera> FlyCamera;
    /// The descriptions that taps on the full-screen map show.
    Ref<LargeMapIcons> largeMapIcon;
    Ref<Object> adDialog;
    /// Stands where the drone camera stood while the wheel is open over a helicopter or jetpack flight.
    Ref<Object> DummyCamHeli;
    Ref<Object> cullingCam;
    Ref<Object> WeaponSelectionScreen;
    Ref<Object> CoinsRewardScreen;

    // One broken copy of each kind of street prop, moved to wherever one breaks.
    Ref<Object> hydrantWaterStream;
    Ref<Object> BreakableStreetLight;
    Ref<Object> BreakableTrafficLight;
    Ref<Object> BreakableBench;
    Ref<Object> BreakableBillboard_1;
    Ref<Object> BreakableBillboard_2;
    Ref<Object> BreakableBillboard_6;
    Ref<Object> ATM, BBQ, Payphone, Plastic_Barrel, Sunbed, Table1, Table3, Trashbox2, Trashcan2, TrashCan4, Umbrella,
        Fence_1, Fence_4, GrassBox, RoadBlock_Type1, Wire_Fence_Type1, Wire_Fence_Type2, Wire_Fence_Type3;

    /// The camera that the player sees through in the present mode.
    Ref<Camera> ActiveCamera() const;
    void CurrentActiveCamera() { onCameraChanged.Raise(); }
    void CurrentPlayer() { OnPlayerChangedInCheckpoint.Raise(); }

    void MissionComplete();
    void MissionFailed();
    /// Shows the mission clock and starts it.
    void SetTime(int minutes, int seconds);
    void DisableOrEnablePlayer(bool enable);
    void EnableActionButton(bool isEnable);
    void Busting(bool b);
    /// Shakes the walking hero's view, as a blast nearby does.
    void ShakeCamera();
    void ActiveBusted();
    void ActivatePolice();
    void DeActivatePolice();
    void AddInPool(Object& child, Object& parent) { child.SetParent(parent, Object::Keep::WorldPose); }
    /// Takes the pool's first free item there, or makes one from `source` when the pool is empty; empty when it has
    /// neither.
    Ref<Object> PlaceEffect(Ref<Object>& pool, const Template& source, Vec3 position, Quat rotation);
    void InitRedRocketMuzzlePrefab(Vec3 position, Quat rotation);
    void InitRedRocketHitPrefab(Vec3 position, Quat rotation);
    void OnDeath(Vec3 position, Vec3 force, Ref<Object> attacker);
    void GoldenDeath();
    void OnPlayerDeath();
    void UpdatePlayerInMinimap(Object& body);
    void EnablePlayerIconInMinimap();
    void GetAnimatorAndLocomtion();
    /// Heals the walking hero fully and puts it back at the spawn point.
    void Respawn();
    /// Levels the walking hero a moment later, once whatever moved it has let go.
    void ResetPlayerPos() { CallAfter(levelDelay, &GameplayController::ResetCh); }
    void ResetCh();
    void GetInventoryForAmmo();
    void EnableCullingCam();
    void MissionBlendAnimation();
    void DeActivateBlendImage();
    void ShowAd();
    void PlayCarHorn();
    void EableWeaponSelectionScreen();
    void DisbleWeaponSelectionScreen();

protected:
    int Order() const override { return std::numeric_limits<int>::min(); }
    void Created() override;
    /// Hears the walking hero's death.
    void Enabled() override;
    void Started() override;
    void Destroyed() override;

private:
    void Tick() override;
    /// One frame of the laser's camera blend.
    void BlendLaserCamera();
    /// Spends a charge of `power` and shows its body, or pauses and offers the refill.
    void StartPower(int power);
    void ShowPowerBody(int power);
    void StopPower(int power);
    /// Taking off, flying or landing. A power or the laser that ends then leaves the walker and its buttons to the
    /// landing, which gives them back where the flight ends.
    bool FlyingBodyOut() const;

    static constexpr uint64_t hornStream = 103;  ///< any number, as long as it is the horn's alone
    /// Which horn sounds is drawn apart from the city, so that honking moves nothing in it.
    RandomSequence hornDraws;
    /// The air's fog on foot, given back on landing, or when the city goes while the hero flies: the air outlasts
    /// the scene.
    float walkingFogDensity = 0;

    void SpawnHero();
    /// A copy of the hero's template with that suffix, at the spawn point; empty if there is none.
    Ref<Object> SpawnBody(const std::string& suffix);
    /// One step of an ease of the walking camera's field of view; true once it has arrived.
    bool EaseFieldOfView(float target, bool (*arrived)(float fieldOfView, float target));
};

}  // namespace kestrun::game
