/// The countdown of a timed mission on the HUD, as minutes and seconds. It ticks every second of real time but
/// counts game time, so a paused game loses none of its mission's time; in the last ten seconds it turns red, blinks
/// and beeps, and at zero it tells the hub that the time ran out.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace kestrun {
class AudioSource;
namespace ui {
class Text;
}
}  // namespace kestrun

namespace kestrun::game {

class ZTimer : public Component {
public:
    static constexpr int warningSeconds = 10;  ///< left in the last minute when the blink and the beep start
    static constexpr float blinkTime = 1;      // s of each way of the blink

    Ref<AudioSource> beepAudioSource;
    Ref<ui::Text> mission_time_text;
    bool isTimeStart = false;
    int current_time = 0;  ///< whole seconds of game time at the start of the current minute
    int minutes = 0;       ///< still to count after the current one
    int seconds = 0;       ///< that the current minute started with
    std::string minutes_prefix, seconds_prefix;

    /// Starts or restarts the count; the text changes with the first tick.
    void StartTime(int min, int sec);
    void Timer();
    void CalculatePrefix(int temp_seconds);

protected:
    void Disabled() override;

private:
    static int WholeGameSeconds();
    Routine LoadTimer();
    void EndBlink();
    void Show(int remaining);

    RoutineHandle ticking;
    TweenHandle blink;
};

}  // namespace kestrun::game
