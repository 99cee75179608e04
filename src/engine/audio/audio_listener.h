/// Where the game hears from, usually the main camera. The volume and the pause are for all sound at once.
#pragma once

#include "engine/scene/component.h"

namespace kestrun {

class AudioListener : public Component {
public:
    /// 0..1
    static float Volume();
    static void SetVolume(float volume);
    /// Pauses every source but those that ignore it, and resumes them.
    static bool IsPaused();
    static void SetPaused(bool paused);

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun
