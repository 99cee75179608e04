/// The sound system: it mixes the playing sources through the sound device, or into memory for tests and scripted
/// play, or not at all when there is no device. The game sounds the same either way, only silent.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/system.h"
#include "engine/math/vector.h"

namespace kestrun {

class AudioSource;
class AudioListener;

class Audio final : public System {
public:
    enum class Output {
        Device,  ///< the system's sound device, or silence without one
        Memory,  ///< mixed only when asked, the same on every run
        None,
    };
    static constexpr int defaultRate = 44100;  ///< frames per second

    explicit Audio(Output output = Output::Device, int rate = defaultRate);
    ~Audio() override;
    static Audio& Get();

    /// Whether sound goes anywhere.
    bool IsLive() const;
    /// Mixes that many frames when the output is memory: left and right, interleaved.
    std::vector<float> Mix(int frames);

    void Run(Phase phase) override;

    // For sources and listeners.

    using Voice = uint32_t;  ///< 0 names none
    Voice Start(AudioSource& owner, const AudioClip& clip, float volumeScale, bool oneShot);
    /// Once, in space, with no source.
    Voice StartAt(const AudioClip& clip, Vec3 position, float volume);
    void Stop(Voice voice);
    void SetPaused(Voice voice, bool paused);
    /// Playing or waiting for its clip to load; a paused one counts too.
    bool IsPlaying(Voice voice) const;
    /// Seconds into its clip.
    float Time(Voice voice) const;
    /// How many voices play the clip of that name, as `IsPlaying` counts them.
    int Voices(std::string_view clip) const;
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

    struct Mixer;

private:
    std::unique_ptr<Mixer> mixer;
};

}  // namespace kestrun
