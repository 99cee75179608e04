/*
 * Runs several small, unconnected dialogs and messages of the city. Most of them start when their
 * object is switched on: that begins a tween or shows an object, and a delayed call finishes the
 * job later. The delays are in game time, so they stand still while the time scale is 0. The paged
 * dialogue itself sets that scale to 0 and back to 1, and the cheats dialog passes its choice
 * through a static number to the ad's reward callback.
 */
#include "game/missions/small_dialogs.h"

#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/ads/reward_dispatch.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/saved_keys.h"
#include "game/core/showing.h"
#include "game/vehicles/traffic_spawner.h"

namespace kestrun::game {

void ExitPopup::Enabled() {
    if (cg) tween::Fade(*cg, 1, fadeTime).Play();
}

// The hide waits 1.1 s, a little over the 1 s fade, so the popup is not cut off half faded.
void ExitPopup::NoButton() {
    if (cg) tween::Fade(*cg, 0, fadeTime).Play();
    CallAfter(hideDelay, &ExitPopup::DeActivate);
}

void ExitPopup::YesButton() { Device::Quit(); }

void ExitPopup::DeActivate() { Self().Hide(); }

void MyCheatsSystem::EnableCheatsRewardScreen(int n) {
    rewardno = n;
    Show(CheatsRewardScreen, true);
}

void MyCheatsSystem::DisableCheatsRewardScreen() { Show(CheatsRewardScreen, false); }

// The reward type is set before the video is asked for, so it is in place whenever the callback
// runs.
void MyCheatsSystem::watchad() {
    GameplayRewardedHandler::rewardType = GameplayRewardedHandler::RewardType::Cheats;
    if (Ads_Manager::instance) Ads_Manager::instance->ShowRewardedVideo({*this, &MyCheatsSystem::GetReward});
}

void MyCheatsSystem::GetReward() {
    xRand = static_cast<float>(Random().Int(nearest, farthest + 1));
    zRand = static_cast<float>(Random().Int(nearest, farthest + 1));
    // A number that is neither car (0) nor tank (1) leaves this empty, and the grant ends before
    // anything is moved.
    const Ref<Object> vehicle = rewardno == tank ? tanks : rewardno == car ? cars : Ref<Object>();
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!vehicle || !hub || !hub->player) return;
    const Vec3 hero = hub->player->Position();
    const Ref<MTSTrafficSpawner>& traffic = MTSTrafficSpawner::mainInstance;
    const std::optional<Pose> spot =
        traffic && traffic->manager ? FindKerbSpot(*traffic->manager, *vehicle, hero, kerb) : std::nullopt;
    // The random offsets count only when no kerb spot is found, and they run along the world's
    // axes, not the hero's facing. With the hero at (10, 0, 20) and offsets 3 and 5, the vehicle
    // goes to (13, 2, 25), unrotated.
    vehicle->SetPose(spot ? Pose{spot->position + axis::up * lift, spot->rotation}
                          : Pose{hero + Vec3{xRand, lift, zRand}, Quat{}});
    vehicle->Show();
    // A kinematic body would hang at the lifted height; now it falls the 2 m to the ground.
    if (const Ref<Rigidbody> body = vehicle->Get<Rigidbody>()) body->SetKinematic(false);
    vehicle->SetParent({});
    CallAfter(grantDelay, &MyCheatsSystem::CloseCheatDialog);
}

// Puts the grant off by 0.3 s; the dialog then closes another 0.3 s after the vehicle is placed.
void MyCheatsSystem::OnRewardDone() { CallAfter(grantDelay, &MyCheatsSystem::GetReward); }

void MyCheatsSystem::CloseCheatDialog() {
    Show(CheatsRewardScreen, false);
    Show(cheatdialouge, false);
}

void DilogController::Started() {
    Show(StartBtn, false);
    Show(PreviousBtn, false);
    if (Dilouges.empty()) return;
    ShowPage();
    // A dialogue of one page starts on its last page (0 == 1 - 1), so OnNext would never get to
    // bring the start button.
    if (OnLastPage()) {
        Show(NextBtn, false);
        CallAfter(startDelay, &DilogController::ActivateStartBtn);
    }
}

// Needs at least one page and a counter within the list; the callers check both first.
void DilogController::ShowPage() {
    if (DilougContainer) DilougContainer->text = Dilouges[counter];
}

void DilogController::Click() {
    if (ZAudioManager::Instance) ZAudioManager::Instance->PlayBtnClickAudio();
}

void DilogController::OnNext() {
    Click();
    // Keeps the counter on a real page: a tap on the last one only clicks.
    if (Dilouges.empty() || OnLastPage()) return;
    ++counter;
    ShowPage();
    Show(PreviousBtn, counter > 0);
    if (OnLastPage()) {
        CallAfter(startDelay, &DilogController::ActivateStartBtn);
        Show(NextBtn, false);
    }
}

void DilogController::OnPrevios() {
    Click();
    if (Dilouges.size() < 2 || counter == 0) return;
    --counter;
    ShowPage();
    Show(NextBtn, true);
    if (counter == 0) Show(PreviousBtn, false);
}

void DilogController::ActivateStartBtn() {
    Show(StartBtn, true);
    Time::SetScale(0);
}

// Time runs again before the listeners are called, so whatever they schedule in game time can go
// on.
void DilogController::StartGame() {
    Click();
    // Started before its button came, the game would otherwise stop behind it.
    CancelCalls(&DilogController::ActivateStartBtn);
    Time::SetScale(1);
    OnStartGame.Raise();
}

// The coins are paid as the message appears, not when it lands, so hiding it early loses none.
void RewardCollectedMsg::Enabled() {
    if (DestinationPos) tween::MoveLocalTo(Self(), DestinationPos->LocalPosition(), flightTime).Play();
    Prefs::AddInt(saved::coins, coins);
    CallAfter(hideDelay, &RewardCollectedMsg::DisableMe);
}

// Goes back to the source so that the next showing flies the whole way again.
void RewardCollectedMsg::DisableMe() {
    if (SourcePos) Self().SetLocalPose(SourcePos->LocalPose());
    Self().Hide();
}

void EnableEndDialog::Enabled() { CallAfter(showDelay, &EnableEndDialog::Active); }

void EnableEndDialog::Active() { Show(endDialog, true); }

void HideCursorScript::Enabled() { Show(crossHair, !hideCursor); }

}  // namespace kestrun::game
