/*
 * Runs the popups that end vehicle missions as routines, which start when the popup is shown and
 * hide it at the end. The series last completed supplies the manager's method that starts the next
 * mission, and both kinds of popup go through the same static call to reach it. The plain popup
 * waits in real time; the helicopter's waits in game time, so it stands still while the game is
 * paused.
 */
#include "game/missions/mission_popups_vehicle.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/audio_manager.h"
#include "game/core/showing.h"
#include "game/missions/vehicle_mission.h"
#include "game/missions/widget_slide.h"

namespace kestrun::game {

void DiablePopup::NextMission() {
    const Ref<MissionManager>& manager = MissionManager::instance;
    // The series holds a pointer to the manager's method, so no branch for each kind of vehicle is
    // needed here.
    if (const VehicleMissionKind* series = CompletedSeries(); series && manager) (manager.Get()->*series->next)();
}

Routine DiablePopup::Load() {
    // Told before the index moves on, as the popup closes.
    const VehicleMissionKind* series = CompletedSeries();
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (IsCompleteScreen && Description && series && manager) {
        Description->text = series->AtLast(*manager) ? seriesDone : moreToCome;
    }
    if (const Ref<ZAudioManager>& audio = ZAudioManager::Instance; audio && !IsCompleteScreen) {
        audio->PlayMissionFailedAudio();
    }
    if (cGroup) {
        cGroup->SetAlpha(0);
        tween::Fade(*cGroup, 1, fadeTime).InRealTime().Play();
    }
    co_await RealSeconds{static_cast<float>(WaitTime)};
    if (cGroup) {
        // With a `WaitTime` of 0 the 1 s fade would still be running here and would raise the
        // alpha again after it is cleared.
        tween::CancelAll(cGroup->Self());
        cGroup->SetAlpha(0);
    }
    if (IsCompleteScreen) NextMission();
    Self().Hide();
}

void HeliCompleteAnimation::Play(const AudioClip& clip) {
    if (!audioSource) return;
    audioSource->clip = clip;
    audioSource->Play();
}

Routine HeliCompleteAnimation::Load() {
    Play(CompleteSound);
    if (const Ref<MissionManager>& manager = MissionManager::instance; manager && MissionDescription) {
        // Counted before the index moves on.
        const int index = manager->HelicopterMissionNo;
        // The index counts from zero: 0 gives 1 completed and 22 remaining of the 23 routes, and
        // 22 gives 23 and 0.
        MissionDescription->text = std::to_string(index + 1) + " Mission Completed " +
                                   std::to_string(MissionManager::helicopterMissionCount - 1 - index) + " Remaining";
    }
    Show(AntiClockWise, true);
    if (Fan) tween::RotateLocalTo(*Fan, {0, 0, -180}, turnTime).Play();
    co_await Seconds{waitTime};
    Play(DialougOpenSound);
    Show(AntiClockWise, false);
    Slide(OuterDialoug, ExactLoc, turnTime);
    // This wait includes the 0.5 s slide in, so the panel rests for about 1.5 s.
    co_await Seconds{readTime};
    // Replays the clip set last, the panel's opening sound, for the slide out.
    if (audioSource) audioSource->Play();
    Slide(OuterDialoug, TempLoc, turnTime);
    co_await Seconds{waitTime};
    Play(CompleteSound);
    Show(ClockWise, true);
    if (Fan) tween::RotateLocalTo(*Fan, {0, 0, 1}, turnTime).Play();
    co_await Seconds{waitTime};
    Show(ClockWise, false);
    DiablePopup::NextMission();
    Self().Hide();
}

}  // namespace kestrun::game
