/*
 * Holds one volume and one pause flag for all listeners, and registers a listener with the sound
 * system while it is enabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"
#include "engine/core/static.h"

namespace kestrun {
namespace {

Static<float> volume{1};
Static<bool> paused{false};

}  // namespace

float AudioListener::Volume() { return volume; }
// Clamped, so 1.5 is kept as 1.
void AudioListener::SetVolume(float newVolume) { volume = Clamp01(newVolume); }
bool AudioListener::IsPaused() { return paused; }
void AudioListener::SetPaused(bool pause) { paused = pause; }

void AudioListener::Enabled() { Audio::Get().AddListener(*this); }
void AudioListener::Disabled() { Audio::Get().RemoveListener(*this); }

}  // namespace kestrun
