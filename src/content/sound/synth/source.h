/// Where sounds begin: tones, frequency modulation and noise, all the same on every run for the same seed.
#pragma once

#include <cstdint>

#include "content/sound/synth/wave.h"

namespace kestrun::content::sound {

enum class Shape { Sine, Saw, Square, Triangle };
enum class Colour {
    White,  ///< even at all frequencies: hiss
    Pink,   ///< even in each octave: rain, a rush of air
    Brown,  ///< mostly low: rumble, surf, distant thunder
};

/// A tone whose frequency in Hz follows the curve. `width` is the share of each cycle that a square spends high.
Wave Tone(Shape shape, float seconds, const Curve& frequency, float width = 0.5f);
/// A sine whose phase is pushed by a second sine at `ratio` times its frequency; `depth` (the index, in radians)
/// sets how bright it is. Bells, electric pianos, zaps.
Wave Fm(float seconds, const Curve& frequency, float ratio, const Curve& depth);
/// Several saws spread over `cents` around the pitch: a thick, shimmering chord voice.
Wave Supersaw(float seconds, const Curve& frequency, int voices, float cents);
Wave Noise(Colour colour, float seconds, uint64_t seed);
/// Sparse clicks of random height, `rate` a second: the crackle of fire, grit and debris.
Wave Dust(float seconds, float rate, uint64_t seed);

}  // namespace kestrun::content::sound
