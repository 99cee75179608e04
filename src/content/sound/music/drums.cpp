/*
 * Builds each drum hit from short tones and noise, filtered and shaped by envelopes. The functions
 * share no state: variety comes only from the seed passed in, and the song's band makes its drums
 * once, then mixes them in at every strike.
 */
#include "content/sound/music/instruments.h"
#include "content/sound/synth/source.h"

namespace kestrun::content::sound::drum {

Wave Kick() {
    Wave kick = Tone(Shape::Sine, 0.4f, Sweep(160, 45, 0.12f)).Gain(Strike(0.38f, 0.001f));
    // Saturating after the mix drives the click and the sweeping tone together.
    return kick.Mix(Noise(Colour::White, 0.005f, 1).LowPass(4000), 0.5f).Saturate(1.5f);
}

Wave SoftKick() { return Tone(Shape::Sine, 0.35f, Sweep(110, 48, 0.08f)).Gain(Strike(0.3f, 0.004f)).LowPass(800); }

Wave Snare(uint64_t seed) {
    Wave body = Tone(Shape::Triangle, 0.12f, Sweep(240, 180, 0.05f)).Gain(Strike(0.1f, 0.001f));
    Wave rattle = Noise(Colour::White, 0.25f, seed).BandPass(3500, 0.7f).Gain(Strike(0.22f, 0.001f));
    return body.Mix(rattle, 0.9f);
}

Wave Rim(uint64_t seed) {
    Wave tick = Noise(Colour::White, 0.06f, seed).BandPass(1800, 3).Gain(Strike(0.05f, 0.0005f));
    // The next seed keeps the brush's noise from repeating the tick's.
    Wave brush = Noise(Colour::Pink, 0.18f, seed + 1).BandPass(4000, 0.8f).Gain(Strike(0.17f, 0.01f));
    return tick.Mix(brush, 0.4f).LowPass(6000);
}

Wave Clap(uint64_t seed) {
    Wave clap;
    // Several hands, a hundredth of a second apart.
    for (int hand = 0; hand < 3; ++hand) {
        clap.Mix(Noise(Colour::White, 0.02f, seed + hand).Gain(Strike(0.015f, 0.0005f)), 1, 0.01f * float(hand));
    }
    // The tail starts with the last hand, at 0.01 * 2 = 0.02 s.
    clap.Mix(Noise(Colour::White, 0.2f, seed + 5).Gain(Strike(0.18f, 0.001f)), 0.6f, 0.02f);
    return clap.BandPass(1300, 1.2f);
}

Wave Hat(bool open, uint64_t seed) {
    const float ring = open ? 0.3f : 0.05f;  // s
    return Noise(Colour::White, ring, seed).HighPass(7000).BandPass(10000, 0.8f).Gain(Strike(ring, 0.0005f));
}

Wave Cymbal(uint64_t seed) {
    Wave wash = Noise(Colour::White, 1.8f, seed).HighPass(4500);
    // Ring works on a copy, so the plain wash stays underneath.
    wash.Mix(Wave(wash).Ring(3130), 0.4f);
    return wash.Gain(Strike(1.7f, 0.002f));
}

}  // namespace kestrun::content::sound::drum
