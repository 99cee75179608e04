/// The city's light at the times of day that the player can pick.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::city {

enum class TimeOfDay { Day, Dusk, Night };

/// The object whose drawing holds the pools of lamp light, lit at dusk and night.
inline constexpr const char* nightLights = "NightLights";

/// Sets the sky, the fog, the sun and the lights of the streets and windows. Takes effect at once, in whatever
/// scene is loaded; the city keeps it across loads and starts at day.
void SetTimeOfDay(TimeOfDay time);
TimeOfDay CurrentTimeOfDay();

}  // namespace kestrun::city

namespace kestrun::city {

/// On the city's sun: lights the city as the time of day last chosen, once the scene has started.
class DaylightKeeper : public Component {
protected:
    void Started() override { SetTimeOfDay(CurrentTimeOfDay()); }
};

}  // namespace kestrun::city
