/*
 * Plays sounds through OpenAL, or only keeps their time when there is no output. Starting a sound
 * just adds a voice to the list; the sound phase of `Run` then starts, moves, pauses and ends
 * voices against the listener's pose. Each voice counts its own elapsed time, so it ends on time
 * whether or not it can be heard. OpenAL sources are reused between voices, and sample buffers are
 * shared by all voices of a sound.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace kestrun {
namespace {

struct VoiceState {
    Audio::Voice id = 0;
    Ref<AudioSource> owner;
    bool atPoint = false;  ///< played with no source
    AudioClip clip;
    float volume = 1;  ///< a factor of the owner's, or the whole volume at a point
    bool oneShot = true;
    Vec3 point;
    bool paused = false;
    bool started = false;
    float elapsed = 0;  ///< seconds into the clip
    // 0 while the voice has no OpenAL source; it then runs its time in silence.
    ALuint source = 0;
};

/// In the listener's space, and in OpenAL's right-handed axes.
Vec3 Heard(Vec3 relative) { return {relative.x, relative.y, -relative.z}; }

}  // namespace

// Owns the OpenAL device and context and all that lives in them. Without a context it still keeps
// voices and listeners, so the rest of the game needn't know that it is silent.
struct Audio::Mixer {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::vector<VoiceState> voices;
    std::vector<Ref<AudioListener>> listeners;
    // Keyed by the samples' address. The clip is held beside the buffer so that the address stays
    // in use for as long as the entry exists.
    std::map<const Samples*, std::pair<AudioClip, ALuint>> buffers;
    std::vector<ALuint> spareSources;
    Voice lastVoice = 0;
    bool listenerPaused = false;

    // May fail with the device or context already open; the destructor then closes whatever was
    // opened.
    bool Open(Output output, int rate) {
        if (output == Output::None) return false;
        if (output == Output::Device) {
            device = alcOpenDevice(nullptr);
            if (!device) return false;
            context = alcCreateContext(device, nullptr);
        } else {
            if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
            const auto open =
                reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
            render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
            device = open ? open(nullptr) : nullptr;
            if (!device || !render) return false;
            // No head-related filtering, so that left is plainly left.
            const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         rate,
                                         ALC_HRTF_SOFT,
                                         ALC_FALSE,
                                         0};
            context = alcCreateContext(device, attributes);
        }
        if (!context || !alcMakeContextCurrent(context)) return false;
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        return true;
    }

    // Sources go before buffers, because OpenAL won't delete a buffer that a source still uses,
    // and the context goes before its device.
    ~Mixer() {
        for (VoiceState& voice : voices) Release(voice);
        if (context) {
            alDeleteSources(ALsizei(spareSources.size()), spareSources.data());
            for (auto& [samples, buffer] : buffers) alDeleteBuffers(1, &buffer.second);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool IsLive() const { return context != nullptr; }

    // The pointer leads into `voices`, so it holds only until a voice is added or removed.
    VoiceState* Find(Voice id) {
        const auto found = std::ranges::find(voices, id, &VoiceState::id);
        return found == voices.end() ? nullptr : &*found;
    }

    // Makes the 16-bit buffer on first use and shares it from then on. The clip must be loaded.
    // Samples are clamped to -1..1 first, since a louder one would overflow: 1.5 becomes 32767.
    ALuint BufferOf(const AudioClip& clip) {
        const Samples* samples = clip.Loaded();
        if (const auto found = buffers.find(samples); found != buffers.end()) return found->second.second;
        std::vector<int16_t> values(samples->values.size());
        std::ranges::transform(samples->values, values.begin(),
                               [](float value) { return int16_t(std::lround(Clamp(value, -1, 1) * 32767)); });
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, samples->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, values.data(),
                     ALsizei(values.size() * sizeof(int16_t)), samples->rate);
        buffers[samples] = {clip, buffer};
        return buffer;
    }

    /// Lets go of the buffers of sounds that nothing but the mixer holds any more, so that a sound stays in memory
    /// only while the game can still play it.
    void ForgetUnheldBuffers() {
        std::erase_if(buffers, [](auto& entry) {
            auto& [clip, buffer] = entry.second;
            if (clip.IsShared()) return false;
            alDeleteBuffers(1, &buffer);
            return true;
        });
    }

    void Begin(VoiceState& voice) {
        // Set even if no source can be had, so a voice that starts silent is not tried again
        // later.
        voice.started = true;
        if (!IsLive()) return;
        if (!spareSources.empty()) {
            voice.source = spareSources.back();
            spareSources.pop_back();
        } else {
            // Clears any older error, so that the check below sees only the result of
            // `alGenSources`.
            alGetError();
            alGenSources(1, &voice.source);
            // Out of sources: this one stays silent.
            if (alGetError() != AL_NO_ERROR) voice.source = 0;
        }
        if (!voice.source) return;
        alSourcei(voice.source, AL_BUFFER, ALint(BufferOf(voice.clip)));
        // Positions are given relative to the listener, so OpenAL's own listener is never moved.
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    }

    // Stops the source and takes its buffer off, so that the buffer can be deleted and the source
    // reused. A voice without a source is left alone, so a second call does no harm.
    void Release(VoiceState& voice) {
        if (!voice.source) return;
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        spareSources.push_back(voice.source);
        voice.source = 0;
    }

    /// Whether the voice plays on.
    bool Update(VoiceState& voice, const Pose& listener) {
        const AudioSource* owner = voice.owner.Get();
        // A source's sounds end with it, and when it is switched off.
        if (!voice.atPoint && !(owner && owner->IsRunning())) return false;
        // While the clip loads, the voice waits and its time stands still.
        if (!voice.clip.IsLoaded()) return true;
        if (!voice.started) Begin(voice);
        // Only an owner's main sound can loop; one-shots and sounds at a point end after one pass.
        const bool loops = owner && owner->loop && !voice.oneShot;
        const float pitch = owner ? std::max(owner->pitch, 0.f) : 1;
        const bool held = voice.paused || (listenerPaused && !(owner && owner->ignoreListenerPause));
        const float length = voice.clip.Length();
        // Time is counted here and not read from OpenAL, so voices without a source end at the
        // same moment as audible ones.
        if (!held) voice.elapsed += Time::RealDelta() * pitch;
        if (!loops && voice.elapsed >= length) return false;
        if (!voice.source) return true;

        const Vec3 position = owner ? owner->Self().Position() : voice.point;
        const float blend = owner ? Clamp01(owner->spatialBlend) : 1;
        alSourcef(voice.source, AL_GAIN, Clamp01(voice.volume * (owner ? owner->volume : 1)));
        // A pitch of 0 is carried out as a pause further down, so the source itself is given 1.
        alSourcef(voice.source, AL_PITCH, pitch > 0 ? pitch : 1);
        alSourcei(voice.source, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
        alSourcef(voice.source, AL_REFERENCE_DISTANCE, owner ? owner->minDistance : 1);
        alSourcef(voice.source, AL_MAX_DISTANCE, owner ? owner->maxDistance : 500);
        // The blend draws the sound towards the listener: at 0 it sits on the listener, with no
        // direction or distance, and at 0.5 a sound 10 m away is heard from 5 m.
        const Vec3 heard = Heard(listener.ToLocal(position) * blend);
        alSource3f(voice.source, AL_POSITION, heard.x, heard.y, heard.z);
        ALint state = AL_INITIAL;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        const bool halted = held || pitch == 0;
        if (halted && state == AL_PLAYING) alSourcePause(voice.source);
        // Covers both the first start and the return from a pause. The source takes up the voice's
        // own time: 7 s into a loop of 3 s starts at 1 s.
        if (!halted && state != AL_PLAYING) {
            alSourcef(voice.source, AL_SEC_OFFSET,
                      loops && length > 0 ? std::fmod(voice.elapsed, length) : voice.elapsed);
            alSourcePlay(voice.source);
        }
        return true;
    }

    // Drops listeners that are gone, then uses the one added earliest. With none, sounds are heard
    // from the default pose.
    Pose ListenerPose() {
        std::erase_if(listeners, [](const Ref<AudioListener>& listener) { return !listener; });
        return listeners.empty() ? Pose{} : listeners.front()->Self().WorldPose();
    }
};

Audio::Audio(Output output, int rate) : mixer(std::make_unique<Mixer>()) {
    if (!mixer->Open(output, rate)) {
        if (output != Output::None) Log::Info("No sound device: the game runs silently");
        // Closes whatever was half opened and goes on with a silent mixer, so `mixer` is never
        // null.
        mixer = std::make_unique<Mixer>();
    }
}

Audio::~Audio() = default;

Audio& Audio::Get() { return SystemOf<Audio>(); }

bool Audio::IsLive() const { return mixer->IsLive(); }

// Gives two floats for each frame, left and right in turn, so 480 frames make 960 values. Without
// loopback output they are all 0. Rendering is what moves OpenAL's playback on in loopback.
std::vector<float> Audio::Mix(int frames) {
    std::vector<float> mixed(size_t(std::max(frames, 0)) * 2);
    if (mixer->render && frames > 0) mixer->render(mixer->device, mixed.data(), frames);
    return mixed;
}

void Audio::Run(Phase phase) {
    if (phase != Phase::Sound) return;
    mixer->listenerPaused = AudioListener::IsPaused();
    if (IsLive()) alListenerf(AL_GAIN, AudioListener::Volume());
    const Pose listener = mixer->ListenerPose();
    // A voice that has ended gives its source back before it is dropped from the list.
    std::erase_if(mixer->voices, [&](VoiceState& voice) {
        if (mixer->Update(voice, listener)) return false;
        mixer->Release(voice);
        return true;
    });
    // Comes after the voices are updated, when ended ones have let go of their clips and buffers.
    mixer->ForgetUnheldBuffers();
}

// Only queues the voice; it is given a source in a later sound phase. Ids count up from 1, so 0
// names no voice.
Audio::Voice Audio::Start(AudioSource& owner, const AudioClip& clip, float volumeScale, bool oneShot) {
    VoiceState& voice = mixer->voices.emplace_back();
    voice.id = ++mixer->lastVoice;
    voice.owner = owner;
    voice.clip = clip;
    voice.volume = volumeScale;
    voice.oneShot = oneShot;
    return voice.id;
}

Audio::Voice Audio::StartAt(const AudioClip& clip, Vec3 position, float volume) {
    VoiceState& voice = mixer->voices.emplace_back();
    voice.id = ++mixer->lastVoice;
    voice.clip = clip;
    voice.volume = volume;
    voice.point = position;
    // Marks the missing owner as intended; without this the first update would end the voice.
    voice.atPoint = true;
    return voice.id;
}

void Audio::Stop(Voice id) {
    if (VoiceState* voice = mixer->Find(id)) {
        // The source must be released before the voice is erased, or nothing would hold it any
        // more.
        mixer->Release(*voice);
        std::erase_if(mixer->voices, [&](const VoiceState& each) { return each.id == id; });
    }
}

void Audio::SetPaused(Voice id, bool paused) {
    if (VoiceState* voice = mixer->Find(id)) voice->paused = paused;
}

// Voices that are paused, silent or still loading count as playing too.
bool Audio::IsPlaying(Voice id) const { return mixer->Find(id) != nullptr; }

int Audio::Voices(std::string_view clip) const {
    return int(
        std::ranges::count_if(mixer->voices, [&](const VoiceState& voice) { return voice.clip.Name() == clip; }));
}

// Wraps the time into the clip's length, since a looping voice's elapsed time keeps growing. An
// unknown voice or an empty clip gives 0.
float Audio::Time(Voice id) const {
    const VoiceState* voice = mixer->Find(id);
    if (!voice) return 0;
    const float length = voice->clip.Length();
    return length > 0 ? std::fmod(voice->elapsed, length) : 0;
}

void Audio::AddListener(AudioListener& listener) { mixer->listeners.emplace_back(listener); }

void Audio::RemoveListener(AudioListener& listener) {
    std::erase_if(mixer->listeners, [&](const Ref<AudioListener>& each) { return each.Get() == &listener; });
}

}  // namespace kestrun
