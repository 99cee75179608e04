/// Two small menu screens: the settings, with a quality choice and the master volume, and the choice of where the
/// hero starts in the city.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrun::ui {
class Slider;
}

namespace kestrun::game {

class ZScaleAnimationCustomScale;

class settingpanel : public Component {
public:
    static constexpr const char* ticksKey = "ticks";  ///< int, the chosen quality mark

    /// One tick mark per quality choice.
    std::vector<Ref<Object>> ticks;
    Ref<ui::Slider> voulmeslider;  ///< 0..1

    /// Shows tick `n` alone and saves the choice; the engine's own quality stays as it is.
    void qualitysetting(int n);
    /// The slider's value, to the listener and the saved "volume".
    void volumesetting();

protected:
    void Enabled() override;
};

class SpawnpointScreen : public Component {
public:
    std::vector<Ref<Object>> EnabledObjects, DisabledObjects;
    /// A pulse for each spawn point, which marks the chosen one.
    std::vector<Ref<ZScaleAnimationCustomScale>> zScale;

    /// Marks spawn point `n` and saves it for the city.
    void SelectSpawnpoint(int n);
    void DisableObjects();

protected:
    void Enabled() override;
};

}  // namespace kestrun::game
