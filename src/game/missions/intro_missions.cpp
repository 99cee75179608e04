/*
 * Runs two scripted missions as chains of small steps that switch scene objects on and off; a step
 * schedules a later one with a delay or leaves it to a button or cut scene. The hero, its camera
 * and the HUD are switched through the hub and the mission manager, either of which may be absent.
 * Hiding a mission's own object ends it, as its Disabled does the final bookkeeping.
 */
#include "game/missions/intro_missions.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/time/tween_preset.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/saved_keys.h"
#include "game/core/showing.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::game {
namespace {

MissionManager* Manager() { return MissionManager::instance ? MissionManager::instance.Get() : nullptr; }

/// The walking hero and its camera, on or off.
void ShowHero(bool shown) {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub) return;
    Show(hub->player, shown);
    if (hub->Camera_Player) hub->Camera_Player->Self().SetActive(shown);
}

void ShowHud(bool shown) {
    if (MissionManager* manager = Manager()) manager->EnableDisabelActiveUi(shown);
}

void DialogueOpens() {
    if (const Ref<ZAudioManager>& audio = ZAudioManager::Instance) audio->PlayDilougOpenAudio();
}

void ButtonClicks() {
    if (const Ref<ZAudioManager>& audio = ZAudioManager::Instance) audio->PlayBtnClickAudio();
}

}  // namespace

void BlankScreen::Start(const Ref<Object>& screen) {
    Show(screen, true);
    // Restarted once the screen is shown, so that a repeat fades from the beginning and not from
    // the end where End left the tween.
    if (const Ref<TweenPreset> tween = screen ? screen->Get<TweenPreset>() : Ref<TweenPreset>()) tween->Restart();
}

void BlankScreen::End(const Ref<Object>& screen) {
    // Runs the tween to its end before hiding, so that no half-played fade is left behind.
    if (const Ref<TweenPreset> tween = screen ? screen->Get<TweenPreset>() : Ref<TweenPreset>()) tween->Complete();
    Show(screen, false);
}

void Mission01::Started() { CallAfter(startDelay, &Mission01::StartRun); }

void Mission01::StartRun() {
    ShowHud(false);
    Show(Press1Screen, true);
    DialogueOpens();
}

void Mission01::StartRunCutScene() {
    ShowHero(false);
    Show(Press1Screen, false);
    Show(Mission_1Cutscene, true);
    if (const Ref<AudioSource> own = Self().Get<AudioSource>()) own->Play();
    ButtonClicks();
}

void Mission01::HeroAtDouble() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    // Without the hub, the locomotion or the double, the hero stays where it was.
    if (hub && hub->playerLocomotion && DummyPlayer) {
        hub->playerLocomotion->SetPositionAndRotation(DummyPlayer->Position(), DummyPlayer->Rotation());
    }
}

void Mission01::EnablePlayer() {
    Show(SkipButton1, false);
    EnablePower1Button();
    // The pose is taken before the double goes and the hero shows, so that the hero appears where
    // the shot left off.
    HeroAtDouble();
    Show(DummyPlayer, false);
    ShowHero(true);
}

void Mission01::EnablePower1Button() {
    Show(Press2Screen, true);
    Show(Mission_1Cutscene_2, false);
    DialogueOpens();
}

void Mission01::StartPower1() {
    // The player has 5 s to try the power; the third cut scene then opens under a blank screen
    // that goes 1.5 s later, 6.5 s after this call.
    CallAfter(clip3Delay, &Mission01::EnableClip3);
    Show(Press2Screen, false);
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->StartTestPower1();
    ButtonClicks();
}

void Mission01::EnableClip3() {
    PlayBlankScreen();
    Show(Villain, false);
    ShowHero(false);
    Show(Mission_1Cutscene_3, true);
}

void Mission01::PlayBlankScreen() {
    Log::Info("Animation Started");
    BlankScreen::Start(BlankPanelScreen);
    CallAfter(BlankScreen::blankTime, &Mission01::KillGunAnim);
}

void Mission01::KillGunAnim() { BlankScreen::End(BlankPanelScreen); }

void Mission01::EnableObjectiveScreen() {
    Show(SkipButton2, false);
    HeroAtDouble();
    ShowHero(true);
    Show(ObjectiveScreen, true);
    Show(Mission_1Cutscene_3, false);
}

void Mission01::StartGame() {
    ShowHud(true);
    Show(MissionObject, false);
}

void Mission01::Disabled() {
    Prefs::SetInt(saved::demoMission, 1);
    // Disabled also runs while the scene unloads, when the story missions must not be loaded into
    // it.
    if (MissionManager* manager = Manager(); manager && !Self().IsSceneUnloading()) manager->LoadMission();
}

void RotationHelper::Tick() {
    // Each frame turns its share: 360 degrees in 1 s gives 7.2 for a frame of 0.02 s. A duration
    // of zero or less stands still and is never divided by.
    if (duration > 0) Self().Rotate({rotation * Time::Delta() / duration, 0, 0});
}

void Mission02::Started() { CallAfter(startDelay, &Mission02::StartLevel); }

void Mission02::StartLevel() {
    if (MissionManager* manager = Manager()) manager->ThrowMessageToScreen(offerBanner);
}

void Mission02::OrvaneEvent_StartMission() {
    // Begun, the mission has its own word to say; the call to the start would cover it.
    CancelCalls(&Mission02::StartLevel);
    Show(MissionLocation, false);
    if (MissionManager* manager = Manager()) {
        manager->mission_type = mission_type;
        manager->OnMissionStart_DisableOtherDealers();
    }
}

void Mission02::ActivePlayerUiCamera(bool a) {
    ShowHud(a);
    ShowHero(a);
}

void Mission02::SwitchClip02() {
    Show(Clip01, false);
    Show(Clip02, true);
    Show(PressBtn, false);
}

void Mission02::EnableTireRotation() {
    for (const Ref<RotationHelper>& tire : Tires) {
        if (tire) tire->SetEnabled(true);
    }
}

void Mission02::PlayBlankScreen() {
    BlankScreen::Start(BlankPanelScreen);
    CallAfter(BlankScreen::blankTime, &Mission02::KillGunAnim);
}

void Mission02::KillGunAnim() { BlankScreen::End(BlankPanelScreen); }

void Mission02::MissionComplete() {
    if (MissionManager* manager = Manager()) manager->LevelComplete(0);
    MissionManager::completeType = MissionManager::CompleteType::MainStreamMission;
    // After 0.1 s the hero and HUD return and the object hides, which runs Disabled and so clears
    // the manager's active flag.
    CallAfter(unloadDelay, &Mission02::UnloadMission);
}

void Mission02::UnloadMission() {
    ShowHero(true);
    ShowHud(true);
    Self().Hide();
}

void Mission02::Disabled() {
    // Off offer, whether another mission began or this one is over: nothing more calls the player to its start.
    CancelCalls(&Mission02::StartLevel);
    if (MissionManager* manager = Manager()) {
        // The banner is found by its text, so this must be the same string that StartLevel put up.
        manager->WithdrawMessage(offerBanner);
        manager->isCurrentMissionActive = false;
    }
}

}  // namespace kestrun::game
