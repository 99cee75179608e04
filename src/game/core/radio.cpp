/*
 * Drives the audio manager's radio source from the panel: enabling starts a song, disabling stops
 * the radio, and the buttons act on that same source. The pause flag follows each toggle and is
 * cleared when a song starts, and the button's picture follows it. A separate component pauses the
 * audio listener while enabled.
 */
#include "game/core/radio.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/ui/image.h"
#include "game/core/audio_manager.h"

namespace kestrun::game {

void MRadio::Enabled() {
    if (!ZAudioManager::Instance) return;
    ZAudioManager::Instance->PlayRadioSong();
    ShowPlaying();
}

void MRadio::Disabled() {
    if (ZAudioManager::Instance) ZAudioManager::Instance->StopRadio();
}

void MRadio::NextSong() {
    ZAudioManager::Instance->PlayNextSong();
    ShowPlaying();
}

void MRadio::PreviousSong() {
    ZAudioManager::Instance->PlayPreviousSong();
    ShowPlaying();
}

void MRadio::ShowPlaying() {
    isPaused = false;
    if (ResumePauseImage) ResumePauseImage->texture = resumeSprite;
}

void MRadio::ChangeVolume(float change) {
    AudioSource& radio = *ZAudioManager::Instance->radioAudioSource;
    // Clamped, so a step up from 0.95 ends at 1 and not 1.05.
    radio.volume = Clamp01(radio.volume + change);
}

void MRadio::PauseOrResume() {
    AudioSource& radio = *ZAudioManager::Instance->radioAudioSource;
    // Flipped first: the picture and the source both follow the new state.
    isPaused = !isPaused;
    ResumePauseImage->texture = isPaused ? pauseSprite : resumeSprite;
    if (isPaused) {
        radio.Pause();
    } else {
        radio.UnPause();
    }
}

void SoundController::Enabled() { AudioListener::SetPaused(true); }

void SoundController::Disabled() { AudioListener::SetPaused(false); }

}  // namespace kestrun::game
