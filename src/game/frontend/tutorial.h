/// The training yard's driver: it shows the yard's controls one after another at set delays, each staying on, and
/// its last control leads into the city once the yard is marked as done. `TutorialEnabled` shows a lesson's widgets
/// along with it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrun::game {

class MTutorial : public Component {
public:
    /// Saved under the tutorial's key; any value would do, as only the key's presence counts.
    static constexpr int doneMarker = 1;

    /// The controls in the order they are shown.
    std::vector<Ref<Object>> controls;
    /// s of game time from control i - 1 to control i; entry 0 is not used.
    std::vector<float> delays;
    /// The next control to show.
    int index = 0;
    /// s of game time before the first control.
    float delay = 0;

    /// Each call starts a chain of steps of its own.
    void StartTutorial();
    /// Marks the yard as done, then leads into the city.
    void StartGame();

private:
    Routine Step();
};

class TutorialEnabled : public Component {
public:
    std::vector<Ref<Object>> objs;

protected:
    void Enabled() override;
};

}  // namespace kestrun::game
