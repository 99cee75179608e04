/// The scene's sound service: a source for each kind of sound, a rotating pool of sources for sounds at a place in
/// the world, and the radio, whose songs are loaded by name when asked for.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/static.h"
#include "engine/math/random.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace kestrun {
class AudioSource;
}

namespace kestrun::game {

class ZAudioManager : public Component {
public:
    static inline Static<Ref<ZAudioManager>> Instance;

    std::vector<AudioClip> menDieClips;
    std::vector<AudioClip> womenDieClips;
    std::vector<AudioClip> menHurtClips;
    std::vector<AudioClip> womenHurtClips;
    std::vector<AudioClip> explosionClips;
    std::vector<AudioClip> doorCarOpenClips;
    std::vector<AudioClip> doorCarCloseClips;
    std::vector<Ref<AudioSource>> policeAudioSourcePool;  ///< placed where each sound is
    AudioClip missionCompleteClip;
    AudioClip missionFailedClip;
    AudioClip exitCarFrictionClip;
    AudioClip objectCollectClip;
    AudioClip powerChargeClip;
    AudioClip BtnClickSound;
    AudioClip DilougOpenSound;
    AudioClip DilougCloseSound;
    Ref<AudioSource> audioSource;       ///< doors and explosions
    Ref<AudioSource> hitAudioSource;    ///< death cries
    Ref<AudioSource> extraAudioSource;  ///< friction, mission passed or failed, collected
    Ref<AudioSource> ClickAudioSource;  ///< buttons, dialogues and powers charged
    Ref<AudioSource> radioAudioSource;
    std::string activeScene;  ///< the radio plays only in the city
    std::vector<std::string> songsName;
    int songIndex = 0;
    AudioClip resourcesRequest;  ///< the song being loaded
    int poolIndex = 0;
    Ref<AudioSource> CillisionAudioSouce;  ///< traffic bumps
    std::vector<AudioClip> CarSounds;
    std::vector<AudioClip> BikeSounds;

    void PlayMenDieAudio();
    void PlayWomenDieAudio();
    /// A hurt cry from where the person stands.
    void PlayMenHurtAudio(Vec3 position);
    void PlayWomenHurtAudio(Vec3 position);
    void PlayBtnClickAudio();
    void PlayDilougOpenAudio();
    void PlayDilougCloseAudio();
    void OpenCarDoorClip();
    void CloseCarDoorClip();
    void PlayCarExplosionClip();
    void PlayExitCarFrictionClip();
    void PlayMissionCompleteAudio();
    void PlayMissionFailedAudio();
    void PlayObjectCollectedAudio();
    /// A power's charges come back, as an advert ends.
    void PlayPowerChargeAudio();
    void PlayCarSound();
    void PlayBikeSound();
    /// On the pool's next source, which cuts the oldest sound once all are busy.
    void PlayAudioClip(const AudioClip& clip, Vec3 position);

    /// A random song, in the city only.
    void PlayRadioSong();
    void PlayNextSong();
    void PlayPreviousSong();
    void StopRadio();

protected:
    void Created() override;
    void Enabled() override;

private:
    static constexpr uint64_t songStream = 101;  ///< any number, as long as it is the radio's alone
    static constexpr uint64_t clipStream = 102;  ///< and the sounds' alone

    /// The radio's own draws: which song plays moves nothing else that the city draws.
    RandomSequence songDraws;
    /// Which of a kind's sounds plays, such as a door's or a scream, is drawn apart from the city as well.
    RandomSequence clipDraws;

    /// Loads the current song and plays it once it is there, unless another was asked for meanwhile.
    Routine LoadSong();
};

}  // namespace kestrun::game
