/// The city's opening cut scene, played once per installation: its clips, fades and skip buttons are authored, and
/// call the operations here; once it reaches the start of play it is remembered, and every later visit of the city
/// starts play as soon as the manager is switched on.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kestrun::game {

class CutSceneManager : public Component {
public:
    static constexpr const char* seenKey = "cutscene";  ///< int, 1 once the opening reached the start of play
    static constexpr float fadeHold = 1.5f;             // s of game time before the fade is forced to its end

    /// Everything that starts play after the opening.
    Event<> OnGameStart;
    Ref<Object> SkipBtn1, SkipBtn2;
    Ref<Object> Clip3;
    /// Carries the fade's `TweenPreset`.
    Ref<Object> BlankPanelScreen;

    void StartGameEvent();
    void PlayBlankScreen();
    void KillGunAnim();
    /// From the second clip straight to the third.
    void SkipClip2();

protected:
    void Enabled() override;
};

}  // namespace kestrun::game
