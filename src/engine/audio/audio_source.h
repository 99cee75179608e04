/// A source of sound on an object. It plays one clip at a time, and any number of one-shots over it; in space, it
/// sounds from where its object is.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace kestrun {

class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;  ///< 0..1
    float pitch = 1;   ///< a factor of speed, which also shifts the pitch
    bool loop = false;
    bool playWhenEnabled = false;
    /// 0 sounds the same everywhere; 1 sounds from the object, fading with distance. Between, a blend.
    float spatialBlend = 0;
    float minDistance = 1;    ///< metres within which it sounds at its full volume
    float maxDistance = 500;  ///< metres beyond which it grows no fainter
    /// Plays on while the listener is paused, as the pause menu's own sounds do.
    bool ignoreListenerPause = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// The clip; a paused one counts as playing, as does one that waits for its clip to load.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float PlaybackTime() const;
    /// Plays over whatever plays, with this source's volume times `volumeScale`, and never loops.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);

    /// Plays the clip once, in space, from that point.
    static void PlayClipAtPoint(const AudioClip& shot, Vec3 position, float volume = 1);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    uint32_t voice = 0;
    bool paused = false;
};

}  // namespace kestrun
