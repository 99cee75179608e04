/// A sound being made: one channel of samples that is shaped step by step, each step changing it in place and
/// handing it back for the next, and at last turned into a clip's samples.
#pragma once

#include <vector>

#include "content/sound/synth/curve.h"
#include "engine/audio/audio_clip.h"

namespace kestrun::content::sound {

constexpr int sampleRate = 44100;         ///< frames per second, as the engine mixes
constexpr float safePeak = 0.89f;         ///< about 1 dB below full scale, room for the mixer to add sounds
constexpr float plainResonance = 0.707f;  ///< a filter's Q with no peak at its cutoff

int FramesOf(float seconds);

class Wave {
public:
    Wave() = default;
    explicit Wave(std::vector<float> samples) : values(std::move(samples)) {}
    static Wave Silence(float seconds);

    float Seconds() const;
    float Peak() const;
    float Rms() const;

    // Level and time.
    Wave& Gain(float factor);
    /// Multiplies each sample by the curve at its time: an envelope, a tremolo.
    Wave& Gain(const Curve& envelope);
    /// Adds `other` from `at` seconds on, lengthening this one where the other runs past its end.
    Wave& Mix(const Wave& other, float gain = 1, float at = 0);
    /// Adds silence at the end, s.
    Wave& Pad(float seconds);
    /// Shortens to at most that many seconds, with a short fade so that the cut makes no click.
    Wave& Cut(float seconds);
    Wave& FadeIn(float seconds);
    Wave& FadeOut(float seconds);
    /// Scales the loudest sample to `peak`; silence stays silent.
    Wave& Normalize(float peak = safePeak);
    /// Folds the last `crossfade` seconds over the start, so that the end runs on into the start without a seam.
    Wave& Loop(float crossfade);

    // Tone colour. Cutoffs in Hz; `resonance` is Q, and above 1 rings at the cutoff.
    Wave& LowPass(const Curve& cutoff, float resonance = plainResonance);
    Wave& HighPass(const Curve& cutoff, float resonance = plainResonance);
    /// Keeps what is near the centre, at its own level there.
    Wave& BandPass(const Curve& centre, float resonance = 1);

    // Effects.
    /// Soft clipping: 1 barely bends the sound, 10 grinds it.
    Wave& Saturate(float drive);
    /// Coarse steps of height 1 / levels, for a gritty, digital edge.
    Wave& Crush(float levels);
    /// Multiplies by a sine of that frequency in Hz: metallic, bell-like or radio-like.
    Wave& Ring(const Curve& frequency);
    /// Repeats that fade, each `delay` s after the last and `feedback` times as loud, darker each time.
    Wave& Echo(float delay, float feedback, float mix);
    /// A room's tail that dies away in about `seconds`, mixed in at `mix`; lengthens the sound by that much.
    /// `spread` shifts the room's delays, so that two sides differ.
    Wave& Reverb(float seconds, float mix, int spread = 0);

    Samples ToSamples() const;

    std::vector<float> values;  ///< -1..1 at `sampleRate`
};

}  // namespace kestrun::content::sound
