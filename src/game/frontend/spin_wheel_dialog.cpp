/*
 * Counts down on screen from the moment the dialog is enabled, then loads the wheel's scene over
 * the city. Enabled checks the connection and starts the Countdown routine, which lowers t once a
 * second and ends in OpenWheel, where a flying player's drone camera gives way to another object
 * at the same pose.
 */
#include "game/frontend/spin_wheel_dialog.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/frontend/spin_wheel.h"
#include "kits/drone/drone_camera.h"

namespace kestrun::game {

void ZAdDialog::Enabled() {
    if (!Device::IsOnline()) {
        Log::Error("Gameplay Ad is Disabled Due to Internet Reachability:");
        // The dialog as a whole goes, so that the button can open it again once the device is back online.
        Self().Hide();
        return;
    }
    // A finished countdown leaves t at 0, which would open the wheel without a wait.
    t = countFrom;
    ShowCount();
    Run(Countdown());
}

void ZAdDialog::ShowCount() {
    if (adText) adText->text = fmt::format("AD SHOWING IN <color=red>{}</color>", t);
}

Routine ZAdDialog::Countdown() {
    while (t > 0) {
        co_await Seconds{1};
        --t;
        ShowCount();
    }
    OpenWheel();
}

void ZAdDialog::OpenWheel() {
    Scenes::Load(SpinWheel::sceneName, LoadMode::OnTop);
    if (const Ref<GameplayController>& hub = GameplayController::Instance) {
        // The pose is copied before the drone camera is hidden, so the view stays where it was.
        if (hub->DummyCamHeli && hub->droneCamera) hub->DummyCamHeli->SetPose(hub->droneCamera->Self().WorldPose());
        if (hub->isPlayerFlying) {
            if (hub->droneCamera) hub->droneCamera->Self().Hide();
            Show(hub->DummyCamHeli, true);
        }
    }
    Self().Hide();
    Time::SetScale(1);
}

}  // namespace kestrun::game
