/*
 * Builds the chosen hero with its alternative bodies, then acts as the hub that switches missions,
 * police, cameras and dialogs through flags and Show calls. Created must spawn first, because
 * Enabled listens on the hero's own event hub and Started schedules the look-up of its animator
 * and locomotion. Respawn and ResetCh use that locomotion, so they need it to be set. Tick eases
 * the camera while its flags are up. A death runs two handlers: one opens the dialog, the other
 * tells this hub's listeners.
 */
#include "game/core/gameplay_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "game/core/base_game_manager.h"
#include "game/core/saved_keys.h"
#include "game/core/showing.h"
#include "game/hero/ammo_handler.h"
#include "game/missions/mission_clock.h"
#include "game/missions/mission_manager.h"
#include "kits/walker/camera_controller.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/event_hub.h"
#include "kits/walker/health.h"
#include "kits/walker/inventory.h"

namespace kestrun::game {
namespace {

constexpr float animatorDelay = 0.1f;        // s of game time after the start; the hero's body settles first
constexpr float minimapIconDelay = 0.3f;     // s
constexpr float cullingCameraDelay = 3;      // s
constexpr float blendFadeTime = 2;           // s for each way of the mission blend
// The two fades end at 2 + 2 = 4 s, so the image is hidden 0.1 s after it has faded out.
constexpr float blendHideDelay = 4.1f;       // s after the blend starts
constexpr float fieldOfViewSettled2 = 0.1f;  // degrees beyond the second ease's target that end it

// The order must match the bodies array in SpawnHero, which pairs the two by index.
constexpr const char* bodySuffixes[] = {"CarDriver", "Flying", "Superpower_1", "Superpower_2", "Superpower_3"};

}  // namespace

void GameplayController::Created() {
    Instance = Ref(*this);
    hornDraws = RandomStream(hornStream);
    const int chosen = Prefs::Int(saved::spawnPoint);
    // A saved index outside the list falls back to the first point: with 3 points, a saved 5 gives
    // point 0. An empty list leaves playerSpawnPoint as it was.
    const bool listed = chosen >= 0 && chosen < static_cast<int>(playerSpawnPointList.size());
    if (!playerSpawnPointList.empty()) playerSpawnPoint = playerSpawnPointList[listed ? chosen : 0];
    // In other scenes nothing is spawned and player keeps whatever it already held.
    if (Scenes::ActiveName() == gameplayScene) SpawnHero();
}

void GameplayController::SpawnHero() {
    player = SpawnBody("");
    // Without the walking body the other bodies are not spawned either, and canvasGroup is not
    // shown here.
    if (!player) return;
    Log::Info("Player name=={}", player->Name());
    if (cameraController) cameraController->character = player;
    Ref<Object>* bodies[] = {&CarDrive, &FlyPlayer, &Superpower1Player, &Superpower2Player, &Superpower3Player};
    for (size_t i = 0; i < std::size(bodies); ++i) *bodies[i] = SpawnBody(bodySuffixes[i]);
    Show(canvasGroup, true);
}

Ref<Object> GameplayController::SpawnBody(const std::string& suffix) {
    const std::string wanted = BaseGameManager::Instance().playerName + suffix;
    Template source = Templates::Find(wanted);
    if (!source) {
        Log::Warning("There is no hero {}; {} stands in", wanted, fallbackHero + suffix);
        source = Templates::Find(fallbackHero + suffix);
    }
    if (!source) return {};
    // With no spawn point the body appears at the default pose.
    const Pose pose = playerSpawnPoint ? playerSpawnPoint->WorldPose() : Pose{};
    return Instantiate(source, pose);
}

void GameplayController::Enabled() {
    // This relies on Created having run, since the event belongs to the hero and not to this
    // controller.
    if (!player) return;
    Event<Vec3, Vec3, Ref<Object>>& death =
        walker::EventHub::Of(*player).Named<Vec3, Vec3, Ref<Object>>(walker::event::death);
    death.Add(*this, &GameplayController::OnDeath);
    // Whoever waits for the hero's death hears it, and no new police come while the hero lies dead.
    death.Add(*this, [this](Vec3, Vec3, Ref<Object>) { OnPlayerDeath(); });
}

void GameplayController::Destroyed() {
    // Both death handlers were added with this object as their owner, and they must go before it
    // does, because they call into it.
    if (player) walker::EventHub::Of(*player).Remove(walker::event::death, *this);
    // The fog belongs to the environment, so it is put back if the controller goes while the
    // flying body is active.
    if (isActiveFlyPlayer) Environment::Current().fogDensity = walkingFogDensity;
}

void GameplayController::Started() {
    if (player) UpdatePlayerInMinimap(*player);
    CallAfter(minimapIconDelay, &GameplayController::EnablePlayerIconInMinimap);
    CallAfter(animatorDelay, &GameplayController::GetAnimatorAndLocomtion);
    CallAfter(cullingCameraDelay, &GameplayController::EnableCullingCam);
    CallAfter(swimSetUpDelay, &GameplayController::SetDefaultSwimCredentials);
}

void GameplayController::Tick() {
    if (isBeamPowerActive) BlendLaserCamera();
    // This ease ends when the view has risen to within fieldOfViewSettled of its target, so it
    // suits a widening view. The second one below ends on the way down. With both flags up, the
    // second writes the camera last.
    if (mycerma1 &&
        EaseFieldOfView(targetFOV, [](float view, float target) { return view >= target - fieldOfViewSettled; })) {
        Log::Error("exit time one");
        mycerma1 = false;
    }
    if (mycerma2 &&
        EaseFieldOfView(targetFOV2, [](float view, float target) { return target + fieldOfViewSettled2 >= view; })) {
        Log::Error("man flase ho gia hn ");
        mycerma2 = false;
    }
}

bool GameplayController::EaseFieldOfView(float target, bool (*arrived)(float fieldOfView, float target)) {
    const Ref<Camera> main = Camera::Main();
    const Ref<Camera> view = playerCamera ? playerCamera->Get<Camera>() : Ref<Camera>();
    // Reporting not arrived keeps the caller's flag up, so the ease is tried again next frame once
    // both cameras exist.
    if (!main || !view) return false;
    const float from = main->fieldOfView;
    // Moves a share of the way from the main camera's view to the target: from 60 toward 80 with a
    // share of 0.1 gives 62. The clamp stops a long frame from overshooting, and since such steps
    // may never land exactly on the target, callers test with a tolerance.
    view->fieldOfView = from + (target - from) * Clamp01(speed * Time::Delta());
    return arrived(view->fieldOfView, target);
}

Ref<Camera> GameplayController::ActiveCamera() const {
    // The first flag that is set wins, so the order matters if two are up at once. The walking
    // camera is what remains.
    if (isPlayerInCar) return Camera_Car;
    if (isPlayerOnBike) return Camera_Bike;
    if (isPlayerFlying) return drone_Camera;
    if (isPlayerFlyingAbility) return FlyCamera;
    return Camera_Player;
}

void GameplayController::MissionComplete() {
    Prefs::AddInt(saved::totalMissionDone, 1);
    // The key is built from the mission's name, so this must come before the name is cleared on
    // the next line.
    Prefs::AddInt(currentActiveMisson + saved::missionSuffix, 1);
    currentActiveMisson.clear();
    MissionManager::completeType = MissionManager::CompleteType::MainStreamMission;
    Show(missionCompleteDialog, true);
    BaseGameManager::Instance().ResetMe();
    if (timer) timer->Self().Hide();
    // The story mission that this completes goes as one completed through its controller does.
    if (MissionManager::instance) {
        // The delay is scheduled on the mission manager, so the closing call belongs to it rather
        // than to this controller.
        MissionManager::instance->CallAfter(MissionManager::closeMissionDelay,
                                            &MissionManager::LoadIconsAndCloseMission);
    }
    DestroyIndicators();
}

void GameplayController::MissionFailed() {
    if (timer) timer->Self().Hide();
    Show(outOfTimeDialog, true);
}

void GameplayController::SetTime(int minutes, int seconds) {
    // Without a timer the mission simply runs with no clock shown.
    if (!timer) return;
    timer->Self().Show();
    timer->StartTime(minutes, seconds);
}

void GameplayController::DisableOrEnablePlayer(bool enable) {
    Show(playerControls, enable);
    Show(dialogPanel, !enable);
    Ref<Object> modeCamera = playerCamera;
    if (isPlayerInCar || isPlayerOnBike || isPlayerFlying) {
        const Ref<Camera> camera = isPlayerInCar ? Camera_Car : isPlayerOnBike ? Camera_Bike : drone_Camera;
        // A mode whose camera is not set keeps playerCamera as the one to switch.
        if (camera) modeCamera = camera->Self();
    }
    Show(modeCamera, enable);
}

void GameplayController::EnableActionButton(bool isEnable) {
    Log::Error("Action Button");
    Show(ActionButton, isEnable);
}

void GameplayController::Busting(bool b) {
    isBusting = b;
    // Passing false only clears the flag; the busted object stays as it is.
    if (b) ActiveBusted();
}

void GameplayController::ShakeCamera() {
    if (cameraController) cameraController->Shake();
}

void GameplayController::ActiveBusted() { Show(bustedObj, true); }

void GameplayController::ActivatePolice() {
    Log::Info("Police Activate");
    Show(policeSpawnPoint, true);
    // The flag changes before the event is raised, so listeners that read it see the new state.
    // DeActivatePolice keeps the same order.
    isPoliceActive = true;
    onPoliceActivate.Raise();
}

void GameplayController::DeActivatePolice() {
    Show(policeSpawnPoint, false);
    Log::Info("I AM DeActivate");
    isPoliceActive = false;
    onPoliceDActivate.Raise();
}

Ref<Object> GameplayController::PlaceEffect(Ref<Object>& pool, const Template& source, Vec3 position, Quat rotation) {
    // An empty or absent pool gives a fresh instance, or a null reference when there is no
    // template either.
    if (!pool || pool->ChildCount() == 0)
        return source ? Ref(Instantiate(source, {position, rotation})) : Ref<Object>();
    Object& effect = pool->Child(0);
    // Taking the effect out of the pool makes the next call pick another child. With 3 pooled
    // effects and none returned, the fourth call has to instantiate one.
    effect.SetParent({});
    effect.SetPose({position, rotation});
    effect.Show();
    return effect;
}

void GameplayController::InitRedRocketMuzzlePrefab(Vec3 position, Quat rotation) {
    PlaceEffect(muzzlePrefabObjectPool, redRocketMuzzlePrefab, position, rotation);
}

void GameplayController::InitRedRocketHitPrefab(Vec3 position, Quat rotation) {
    PlaceEffect(hitPrefabObjectPool, redRocketHitPrefab, position, rotation);
    if (hitFXAudioSource) hitFXAudioSource->Play();
}

void GameplayController::OnDeath(Vec3, Vec3, Ref<Object>) { GoldenDeath(); }

void GameplayController::GoldenDeath() {
    Log::Info("Dying");
    Show(deadDialog, true);
}

void GameplayController::OnPlayerDeath() {
    // Listeners run before isPlayerdied is set, so during this call they still read its earlier
    // value.
    onPlayerDeathEvents.Raise();
    isPlayerdied = true;
}

void GameplayController::UpdatePlayerInMinimap(Object& body) {
    if (!MininMapPlayerIcon) return;
    MininMapPlayerIcon->SetParent(body, Object::Keep::LocalPose);
    // Zeroing the local pose centres the icon on the body, whatever offset it had under its former
    // parent.
    MininMapPlayerIcon->SetLocalPose({});
}

void GameplayController::EnablePlayerIconInMinimap() { Show(MininMapPlayerIcon, true); }

void GameplayController::GetAnimatorAndLocomtion() {
    if (!player) return;
    // A failed look-up keeps the animator already held instead of clearing it, and the locomotion
    // below is treated the same way.
    if (Ref<Animator> animator = player->GetInChildren<Animator>()) playerAnimator = animator;
    if (Ref<walker::CharacterLocomotion> locomotion = player->Get<walker::CharacterLocomotion>()) {
        playerLocomotion = locomotion;
    }
}

void GameplayController::Respawn() {
    player->Get<walker::Health>()->ResetMe();
    // Needs the locomotion found shortly after the start, as well as a spawn point. The move goes
    // through the locomotion rather than setting the object's pose directly.
    playerLocomotion->SetPositionAndRotation(playerSpawnPoint->Position(), playerSpawnPoint->Rotation());
}

void GameplayController::ResetCh() {
    // Upright again, still facing the way it came: turned to wherever the hub stands, the hero would swing round.
    playerLocomotion->SetPositionAndRotation(player->Position(), YawRotation(player->Yaw()));
}

void GameplayController::GetInventoryForAmmo() {
    const Ref<walker::Inventory> inventory = player ? player->Get<walker::Inventory>() : Ref<walker::Inventory>();
    Log::Error("{}", inventory ? "Componant Exist" : "Componant Not Exist");
    // The handler is given the result even when it is null, so it does not keep the inventory of
    // an earlier body.
    if (AmmoHandler::instance) AmmoHandler::instance->inventory = inventory;
}

void GameplayController::EnableCullingCam() { Show(cullingCam, true); }

void GameplayController::MissionBlendAnimation() {
    blendImage->Self().Show();
    tween::Fade(*blendImage, 1, blendFadeTime).Play();
    // Both fades are started now, and this one waits out the first, so the image turns opaque
    // before it clears.
    tween::Fade(*blendImage, 0, blendFadeTime).After(blendFadeTime).Play();
    CallAfter(blendHideDelay, &GameplayController::DeActivateBlendImage);
}

void GameplayController::DeActivateBlendImage() { blendImage->Self().Hide(); }

void GameplayController::ShowAd() { Show(adDialog, true); }

void GameplayController::PlayCarHorn() {
    if (hornClips.empty() || !hornAudioSource) return;
    hornAudioSource->clip = hornDraws.Pick(hornClips);
    hornAudioSource->Play();
}

void GameplayController::EableWeaponSelectionScreen() {
    // At scale 0 game time stands still, so delays counted in it, such as those of the broken
    // props, wait until the screen closes.
    Time::SetScale(0);
    Show(WeaponSelectionScreen, true);
}

void GameplayController::DisbleWeaponSelectionScreen() {
    // Sets normal speed outright and does not restore an earlier scale, so a slow-down that was
    // active before the screen opened is lost.
    Time::SetScale(1);
    Show(WeaponSelectionScreen, false);
}

}  // namespace kestrun::game
