/// The timed popups that end a vehicle mission: they fade in, stay a set time and close themselves, even while the
/// game is paused. A complete popup then asks for the next mission of the series just completed; a fail popup only
/// closes.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::ui {
class CanvasGroup;
}

namespace kestrun::game {

class DiablePopup final : public Component {
public:
    static constexpr float fadeTime = 1;  // s of real time

    int WaitTime = 3;  ///< s of real time that it stays
    Ref<ui::CanvasGroup> cGroup;
    bool IsCompleteScreen = false;

    /// By the kind of mission last completed; nothing after a story mission.
    static void NextMission();
    Routine Load();

protected:
    void Enabled() override { Run(Load()); }
};

}  // namespace kestrun::game
