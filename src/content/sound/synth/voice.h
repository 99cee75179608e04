/// A voice with no words: a buzzing throat shaped by a mouth that moves from one vowel to another. Enough for
/// cries, grunts, shouts and the murmur of a police radio.
#pragma once

#include <cstdint>

#include "content/sound/synth/wave.h"

namespace kestrun::content::sound {

/// The three lowest resonances of a mouth shaping a vowel, in Hz, for a man's voice.
struct Vowel {
    float first, second, third;
};

namespace vowel {
constexpr Vowel ah{730, 1090, 2440};
constexpr Vowel eh{530, 1840, 2480};
constexpr Vowel ee{270, 2290, 3010};
constexpr Vowel oh{570, 840, 2410};
constexpr Vowel oo{300, 870, 2240};
constexpr Vowel uh{640, 1190, 2390};
}  // namespace vowel

constexpr float manSize = 1;        ///< scale of the resonances
constexpr float womanSize = 1.17f;  ///< a shorter throat raises every resonance

struct Throat {
    Curve pitch;     ///< Hz
    Vowel from, to;  ///< the mouth's shape at the start and at the end
    float size = manSize;
    float breath = 0.1f;  ///< share of hiss in the voice, 0..1
    float strain = 0;     ///< roughness, 0..1: a scream's rasp
};

Wave Voice(float seconds, const Throat& throat, uint64_t seed);

}  // namespace kestrun::content::sound
