/*
 * Works out the time left from the game clock at each wake-up instead of counting the wake-ups.
 * `StartTime` sets the minute's starting point and launches the routine, which calls `Timer` until
 * `isTimeStart` is cleared. `Timer` redraws the text, moves on to the next minute, or at zero ends
 * the count and reports the failure to the hub.
 */
#include "game/missions/mission_clock.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::game {
namespace {

constexpr float tick = 1;  // s of real time between ticks
constexpr Color calm{1, 1, 1, 1};
constexpr Color warning{1, 0, 0, 1};

}  // namespace

int ZTimer::WholeGameSeconds() { return static_cast<int>(std::floor(Time::Precise(Clock::Game))); }

void ZTimer::StartTime(int min, int sec) {
    // A restart ends the blink of the last minute and keeps to one tick routine.
    EndBlink();
    ticking.Stop();
    if (mission_time_text) mission_time_text->color = calm;
    minutes = min;
    seconds = sec;
    minutes_prefix.clear();
    seconds_prefix.clear();
    current_time = WholeGameSeconds();
    isTimeStart = true;
    // The time it starts from shows at once, so the box is never empty while the first second passes.
    Show(seconds);
    ticking = Run(LoadTimer());
}

Routine ZTimer::LoadTimer() {
    while (isTimeStart) {
        co_await RealSeconds{tick};
        // Tested again because the count may have ended during the wait, and `Timer` could then
        // fail a mission that is over.
        if (!isTimeStart) break;
        Timer();
    }
}

void ZTimer::Timer() {
    const int now = WholeGameSeconds();
    // With `seconds` 59 and `current_time` 100, a clock reading of 130 leaves 29.
    int remaining = seconds + current_time - now;
    // Tested before the minute changes, which would otherwise take `minutes` to -1.
    if (minutes <= 0 && remaining <= 0) {
        if (beepAudioSource) beepAudioSource->Stop();
        isTimeStart = false;
        if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->MissionFailed();
        return;
    }
    // The next minute is measured from this reading and starts at 59, so 02:01 is followed by
    // 01:59.
    if (remaining <= 0) {
        current_time = now;
        --minutes;
        seconds = 59;
        remaining = 59;
    }
    Show(remaining);
    if (!mission_time_text) return;
    if (remaining == warningSeconds && minutes == 0) {
        // Ticks go on in real time while the game clock stands still, so 10 can be read several
        // times; ending the earlier blink first keeps just one running.
        EndBlink();
        blink = tween::Fade(*mission_time_text, 0, blinkTime).PingPong().InRealTime().Play();
        mission_time_text->color = warning;
        if (beepAudioSource) beepAudioSource->Play();
    }
}

void ZTimer::Show(int remaining) {
    CalculatePrefix(remaining);
    if (mission_time_text)
        mission_time_text->text = fmt::format("{}{}:{}{}", minutes_prefix, minutes, seconds_prefix, remaining);
}

void ZTimer::CalculatePrefix(int temp_seconds) {
    seconds_prefix = temp_seconds < 10 ? "0" : "";
    minutes_prefix = minutes < 10 ? "0" : "";
}

void ZTimer::EndBlink() {
    // A cancelled fade can leave the text half transparent, so its alpha is put back as well.
    blink.Cancel();
    if (mission_time_text) mission_time_text->SetAlpha(1);
}

void ZTimer::Disabled() {
    if (beepAudioSource) beepAudioSource->Stop();
    EndBlink();
}

}  // namespace kestrun::game
