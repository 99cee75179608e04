// The mission manager's services to the rest of the game: the message banner, the HUD's control groups, and the
// hero's way out of vehicles and flight.
#include "engine/core/log.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/missions/mission_manager.h"
#include "game/vehicles/drive_abilities.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::game {

void MissionManager::ThrowMessageToScreen(const std::string& message) {
    TimeAndThrowMissionMsgToScrn(message, static_cast<int>(bannerTime));
}

void MissionManager::TimeAndThrowMissionMsgToScrn(const std::string& message, int seconds) {
    // Each message keeps the banner for its whole time: an earlier one's hide would cut it short.
    CancelCalls(&MissionManager::DisableMsgScreen);
    ShowMessage(message, static_cast<float>(seconds));
}

void MissionManager::ShowMessage(const std::string& message, float seconds) {
    if (!MsgScreen || !MsgText) return;
    MsgText->text = message;
    MsgScreen->Show();
    if (const Ref<ui::CanvasGroup> group = MsgText->Self().Get<ui::CanvasGroup>()) {
        group->SetAlpha(0);
        tween::Fade(*group, 1, bannerFade).Play();
    }
    CallAfter(seconds, &MissionManager::DisableMsgScreen);
}

void MissionManager::DisableMsgScreen() { Show(MsgScreen, false); }

void MissionManager::WithdrawMessage(std::string_view message) {
    if (!MsgText || MsgText->text != message) return;
    CancelCalls(&MissionManager::DisableMsgScreen);
    DisableMsgScreen();
}

void MissionManager::EnableDisabelActiveUi(bool flag) {
    ShowAll(ActiveUi, flag);
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub) return;
    const Ref<Object> onFoot = ActiveUi.empty() ? Ref<Object>() : ActiveUi[0];
    if (hub->isPlayerFlying) {
        Show(onFoot, false);
        Show(hub->droneControls, flag);
    }
    if (hub->isPlayerInCar || hub->isPlayerOnBike) {
        Show(onFoot, false);
        Show(hub->carController, flag);
    }
}

void MissionManager::DefaultAbility() {
    Log::Info("Converting in Default Ability Called................");
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->player || !hub->playerLocomotion) return;
    walker::CharacterLocomotion& locomotion = *hub->playerLocomotion;
    Ref<DriveAbility> drive;
    if (hub->isPlayerInCar && !hub->isPlayerInTank) {
        drive = locomotion.GetAbility<Drive>();
    } else if (hub->isPlayerInTank) {
        drive = locomotion.GetAbility<TankDrive>();
    } else if (hub->isPlayerOnBike) {
        drive = locomotion.GetAbility<BikeDrive>();
    } else if (hub->isPlayerFlying) {
        drive = locomotion.GetAbility<JetPackDrive>();
    }
    if (drive && drive->IsActive()) {
        ParentObj = hub->player->Parent();
        // At once: the carrying object is switched off right after.
        locomotion.TryStopAbility(*drive, true);
    } else if (hub->FlyPlayer && hub->FlyPlayer->IsActive() && !hub->isPlayerFlyingAbility) {
        // Landed a moment ago, the flying body waits for its delayed switch-off: the landing ends now instead, and
        // the delayed end leaves the hero wherever he is put next.
        const bool suddenlyOff = hub->isFlyPlayerSuddenlyOff;
        hub->isFlyPlayerSuddenlyOff = false;
        hub->DisableFlyPlayer();
        hub->isFlyPlayerSuddenlyOff = suddenlyOff;
    } else if (hub->FlyPlayer && hub->FlyPlayer->IsActive()) {
        hub->FlyingHeroMethod();
        if (hub->isFlyPlayerSuddenlyOff) {
            locomotion.SetPositionAndRotation(hub->FlyPlayer->Position(), hub->FlyPlayer->Rotation());
            hub->player->Show();
            hub->FlyPlayer->Hide();
            Show(hub->playerCamera, true);
            hub->ResetPlayerPos();
        } else {
            hub->DisableFlyPlayer();
        }
    }
    hub->EnableDisableControllerBtnsLaser(true);
    LoadParentObj();
}

void MissionManager::LoadParentObj() { Show(ParentObj, false); }

}  // namespace kestrun::game
