/*
 * Passes a component's calls to the sound system, keeping the number of the voice that plays its
 * clip, with 0 for none.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace kestrun {

void AudioSource::Play() {
    // Comes before the checks, so a Play that cannot start still ends the earlier voice, whose
    // number would otherwise be overwritten.
    Stop();
    if (!clip || !IsRunning()) return;
    voice = Audio::Get().Start(*this, clip, 1, false);
    paused = false;
}

void AudioSource::Stop() {
    if (voice) Audio::Get().Stop(voice);
    voice = 0;
    paused = false;
}

void AudioSource::Pause() {
    if (!voice) return;
    paused = true;
    Audio::Get().SetPaused(voice, true);
}

void AudioSource::UnPause() {
    if (!voice) return;
    paused = false;
    Audio::Get().SetPaused(voice, false);
}

bool AudioSource::IsPlaying() const { return voice && Audio::Get().IsPlaying(voice); }

float AudioSource::PlaybackTime() const { return voice ? Audio::Get().Time(voice) : 0; }

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    // The returned voice is dropped, so Stop, Pause and IsPlaying here never name a one-shot.
    if (shot && IsRunning()) Audio::Get().Start(*this, shot, volumeScale, true);
}

void AudioSource::PlayClipAtPoint(const AudioClip& shot, Vec3 position, float volume) {
    if (shot) Audio::Get().StartAt(shot, position, volume);
}

void AudioSource::Enabled() {
    if (playWhenEnabled) Play();
}

void AudioSource::Disabled() { Stop(); }

}  // namespace kestrun
