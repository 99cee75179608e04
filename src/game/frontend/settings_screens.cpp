#include "game/frontend/settings_screens.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/storage/prefs.h"
#include "engine/ui/slider.h"
#include "game/core/pulse_animations.h"
#include "game/core/saved_keys.h"
#include "game/core/showing.h"

namespace kestrun::game {
namespace {

/// A saved or bound index kept to the choices there are, when there are any to show.
int Within(int n, size_t count) { return count == 0 ? n : std::clamp(n, 0, static_cast<int>(count) - 1); }

}  // namespace

void settingpanel::Enabled() {
    qualitysetting(Prefs::Int(ticksKey));
    // The slider opens where the player left it; a first run has saved 1.
    if (!voulmeslider) return;
    voulmeslider->SetValueWithoutNotify(Prefs::Float(saved::volume, 1));
    AudioListener::SetVolume(voulmeslider->Value());
}

void settingpanel::qualitysetting(int n) {
    n = Within(n, ticks.size());
    ShowAll(ticks, false);
    if (!ticks.empty()) Show(ticks[n], true);
    Prefs::SetInt(ticksKey, n);
}

void settingpanel::volumesetting() {
    if (!voulmeslider) return;
    AudioListener::SetVolume(voulmeslider->Value());
    Prefs::SetFloat(saved::volume, voulmeslider->Value());
}

void SpawnpointScreen::Enabled() {
    ShowAll(EnabledObjects, true);
    ShowAll(DisabledObjects, false);
}

void SpawnpointScreen::DisableObjects() {
    ShowAll(EnabledObjects, false);
    ShowAll(DisabledObjects, true);
}

void SpawnpointScreen::SelectSpawnpoint(int n) {
    n = Within(n, zScale.size());
    for (const Ref<ZScaleAnimationCustomScale>& pulse : zScale) {
        if (pulse) pulse->SetEnabled(false);
    }
    if (!zScale.empty() && zScale[n]) zScale[n]->SetEnabled(true);
    Prefs::SetInt(saved::spawnPoint, n);
}

}  // namespace kestrun::game
