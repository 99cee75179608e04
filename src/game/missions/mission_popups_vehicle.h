/// The timed popups that end a vehicle mission: they fade in, stay a set time and close themselves, even while the
/// game is paused. A complete popup then asks for the next mission of the series just completed; a fail popup plays
/// the mission-failed sound and only closes. The helicopter's complete popup is a short animated sequence of its own
/// with the series' count.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace kestrun {
class AudioSource;
}
namespace kestrun::ui {
class CanvasGroup;
class Text;
}  // namespace kestrun::ui

namespace kestrun::game {

class DiablePopup final : public Component {
public:
    static constexpr float fadeTime = 1;  // s of real time

    int WaitTime = 3;  ///< s of real time that it stays
    Ref<ui::CanvasGroup> cGroup;
    bool IsCompleteScreen = false;
    /// A complete popup's words, which say whether another mission of the series follows the one just completed.
    Ref<ui::Text> Description;
    std::string moreToCome, seriesDone;

    /// By the kind of mission last completed; nothing after a story mission.
    static void NextMission();
    Routine Load();

protected:
    void Enabled() override { Run(Load()); }
};

/// An emblem turns one way, the panel with the count slides in and out again, the emblem turns back, and the next
/// route is asked for.
class HeliCompleteAnimation final : public Component {
public:
    static constexpr float turnTime = 0.5f;  // s of game time of each turn and slide
    static constexpr float readTime = 2;     // s that the panel stays in
    static constexpr float waitTime = 0.5f;  // s of the waits between the steps

    Ref<Object> Fan;
    Ref<Object> OuterDialoug;
    /// Shown while the emblem turns each way.
    Ref<Object> AntiClockWise, ClockWise;
    /// The panel's shown and parked places.
    Ref<Object> ExactLoc, TempLoc;
    AudioClip CompleteSound, DialougOpenSound;
    Ref<AudioSource> audioSource;
    Ref<ui::Text> MissionDescription;

    Routine Load();

protected:
    void Enabled() override { Run(Load()); }

private:
    void Play(const AudioClip& clip);
};

}  // namespace kestrun::game
