#include "content/sound/synth/voice.h"

#include "content/sound/synth/source.h"

namespace kestrun::content::sound {

namespace {

// How sharply each resonance rings, and how loud it is against the first.
constexpr float firstResonance = 8, secondResonance = 10, thirdResonance = 14;  // Q
constexpr float secondLevel = 0.6f, thirdLevel = 0.3f;
constexpr float throatShimmer = 18;  // Hz, how fast a strained voice's pitch trembles
constexpr float rasp = 0.06f;        // of the pitch that a fully strained voice trembles by
constexpr float lowestBreath = 400;  // Hz, below which a breath has no hiss

Curve Glide(float from, float to, float seconds) { return {{0, from}, {seconds, to}}; }

}  // namespace

Wave Voice(float seconds, const Throat& throat, uint64_t seed) {
    const Curve pitch = throat.strain > 0 ? throat.pitch.Wobble(throatShimmer, throat.strain * rasp) : throat.pitch;
    Wave buzz = Tone(Shape::Saw, seconds, pitch).Gain(1 - throat.breath);
    buzz.Mix(Noise(Colour::Pink, seconds, seed).HighPass(lowestBreath).Gain(throat.breath * 2));
    if (throat.strain > 0) buzz.Saturate(1 + 4 * throat.strain);
    const float size = throat.size;
    Wave mouth = Wave(buzz).BandPass(Glide(throat.from.first * size, throat.to.first * size, seconds), firstResonance);
    mouth.Mix(Wave(buzz).BandPass(Glide(throat.from.second * size, throat.to.second * size, seconds), secondResonance),
              secondLevel);
    mouth.Mix(Wave(buzz).BandPass(Glide(throat.from.third * size, throat.to.third * size, seconds), thirdResonance),
              thirdLevel);
    return mouth;
}

}  // namespace kestrun::content::sound
