/*
 * Sends each request to one of a few shared sources, so a new clip replaces what that source was
 * playing, except for PlayOneShot sounds, which overlap it. Random picks come from two streams set
 * up in Created, so nothing may be drawn earlier. The radio runs as a named routine: a request
 * moves songIndex and starts LoadSong, and the shared resourcesRequest decides which load may
 * still play.
 */
#include "game/core/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::game {
namespace {

constexpr std::string_view songLoad = "LoadSong";

/// Cuts what the source played. An empty list plays nothing.
void PlayOn(const Ref<AudioSource>& source, const AudioClip& clip) {
    if (!clip) return;
    source->clip = clip;
    source->Play();
}

void PlayAnyOn(const Ref<AudioSource>& source, const std::vector<AudioClip>& clips, RandomSequence& draws) {
    if (!clips.empty()) PlayOn(source, draws.Pick(clips));
}

}  // namespace

void ZAudioManager::Created() {
    Instance = Ref(*this);
    songDraws = RandomStream(songStream);
    clipDraws = RandomStream(clipStream);
}

// The name is taken here once, and PlayRadioSong compares this copy rather than asking for the
// active scene again.
void ZAudioManager::Enabled() { activeScene = Scenes::ActiveName(); }

void ZAudioManager::PlayMenDieAudio() { PlayAnyOn(hitAudioSource, menDieClips, clipDraws); }
void ZAudioManager::PlayWomenDieAudio() { PlayAnyOn(hitAudioSource, womenDieClips, clipDraws); }
void ZAudioManager::PlayMenHurtAudio(Vec3 position) {
    if (!menHurtClips.empty()) PlayAudioClip(clipDraws.Pick(menHurtClips), position);
}
void ZAudioManager::PlayWomenHurtAudio(Vec3 position) {
    if (!womenHurtClips.empty()) PlayAudioClip(clipDraws.Pick(womenHurtClips), position);
}
void ZAudioManager::PlayBtnClickAudio() { PlayOn(ClickAudioSource, BtnClickSound); }
void ZAudioManager::PlayDilougOpenAudio() { PlayOn(ClickAudioSource, DilougOpenSound); }
void ZAudioManager::PlayDilougCloseAudio() { PlayOn(ClickAudioSource, DilougCloseSound); }
void ZAudioManager::OpenCarDoorClip() { PlayAnyOn(audioSource, doorCarOpenClips, clipDraws); }
void ZAudioManager::CloseCarDoorClip() { PlayAnyOn(audioSource, doorCarCloseClips, clipDraws); }
void ZAudioManager::PlayCarExplosionClip() { PlayAnyOn(audioSource, explosionClips, clipDraws); }
void ZAudioManager::PlayExitCarFrictionClip() { PlayOn(extraAudioSource, exitCarFrictionClip); }
void ZAudioManager::PlayMissionCompleteAudio() { extraAudioSource->PlayOneShot(missionCompleteClip); }
void ZAudioManager::PlayMissionFailedAudio() { extraAudioSource->PlayOneShot(missionFailedClip); }
void ZAudioManager::PlayObjectCollectedAudio() { extraAudioSource->PlayOneShot(objectCollectClip); }
void ZAudioManager::PlayPowerChargeAudio() { ClickAudioSource->PlayOneShot(powerChargeClip); }
void ZAudioManager::PlayCarSound() { PlayAnyOn(CillisionAudioSouce, CarSounds, clipDraws); }
void ZAudioManager::PlayBikeSound() { PlayAnyOn(CillisionAudioSouce, BikeSounds, clipDraws); }

void ZAudioManager::PlayAudioClip(const AudioClip& clip, Vec3 position) {
    if (policeAudioSourcePool.empty()) return;
    // Wrapping before use, not after the increment, keeps the index in range even if the pool has
    // shrunk since the last sound. With 4 sources, an index of 4 becomes 0.
    poolIndex %= static_cast<int>(policeAudioSourcePool.size());
    AudioSource& source = *policeAudioSourcePool[poolIndex];
    source.Self().SetPosition(position);
    source.clip = clip;
    source.Play();
    ++poolIndex;
}

void ZAudioManager::PlayRadioSong() {
    if (activeScene != GameplayController::gameplayScene || songsName.empty()) return;
    songIndex = songDraws.Int(0, static_cast<int>(songsName.size()));
    Run(LoadSong(), songLoad);
}

void ZAudioManager::PlayNextSong() {
    if (songsName.empty()) return;
    // Wraps at the end: with 3 songs, index 2 is followed by 0.
    songIndex = (songIndex + 1) % static_cast<int>(songsName.size());
    Run(LoadSong(), songLoad);
}

void ZAudioManager::PlayPreviousSong() {
    if (songsName.empty()) return;
    // Wraps the other way: with 3 songs, index 0 goes to 2. A plain remainder of -1 would stay
    // negative in C++.
    songIndex = songIndex > 0 ? songIndex - 1 : static_cast<int>(songsName.size()) - 1;
    Run(LoadSong(), songLoad);
}

void ZAudioManager::StopRadio() {
    // Loads still waiting are stopped first, or one could finish later and start the radio again.
    StopRoutines(songLoad);
    if (radioAudioSource) radioAudioSource->Stop();
}

Routine ZAudioManager::LoadSong() {
    // The routine keeps its own handle across the waits, since a later request overwrites the
    // shared one.
    const AudioClip request = AudioClip::Load(songsName[songIndex]);
    resourcesRequest = request;
    while (request && !request.IsLoaded()) {
        co_await NextFrame{};
    }
    // A load that was overtaken by a different song ends here without touching the source. A null
    // request skips the wait above and leaves the source with no clip.
    if (request == resourcesRequest) {
        radioAudioSource->clip = request;
        if (request) radioAudioSource->Play();
    }
}

}  // namespace kestrun::game
