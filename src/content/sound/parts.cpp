/*
 * Builds the reusable pieces of effects by layering filtered noise and tones, each under its own
 * short loudness curve. Layers inside a piece take neighbouring seeds so that they do not repeat
 * the same noise. Pieces may nest, as `Blast` does with `Crackle`, so a caller's seeds should
 * leave room for the ones used further in.
 */
#include "content/sound/parts.h"

#include "engine/math/random.h"

namespace kestrun::content::sound {

namespace {

constexpr float loopFold = 0.25f;  // s of a wind loop folded over its start

}  // namespace

Wave Thud(float hz, float seconds, uint64_t seed) {
    Wave body = Tone(Shape::Sine, seconds, Sweep(hz, hz / 3, seconds)).Gain(Strike(seconds, 0.001f));
    // The knock fades out before its noise ends: for a 0.3 s thud it is silent after 0.0755 s of
    // 0.1 s.
    Wave knock = Noise(Colour::Pink, seconds / 3, seed).BandPass(hz * 8, 1.2f).Gain(Strike(seconds / 4, 0.0005f));
    return body.Mix(knock, 2);
}

Wave Click(float hz, float seconds, uint64_t seed) {
    Wave tick = Noise(Colour::White, seconds, seed).BandPass(hz, 2).Gain(Strike(seconds / 2, 0.0003f));
    Wave ring = Noise(Colour::White, seconds, seed + 1).BandPass(hz * 1.5f, 30).Gain(Strike(seconds, 0.0003f));
    // The ring's very narrow band lets little of the noise through, so it is mixed in at three
    // times the gain.
    return tick.Mix(ring, 3);
}

Wave Whoosh(float seconds, float fromHz, float toHz, uint64_t seed) {
    // Peaks at 60% of the way, 0.54 s into a 0.9 s whoosh, while the band keeps sweeping to the
    // end.
    const Curve swell{{0, 0}, {seconds * 0.6f, 1, Curve::Bend::Slow}, {seconds, 0, Curve::Bend::Fast}};
    return Noise(Colour::Pink, seconds, seed).BandPass(Sweep(fromHz, toHz, seconds), 1.5f).Gain(swell);
}

// `weight` divides the pitches, so it must be above 0. At 1 the blast runs 2.2 s and its boom
// falls from 90 Hz; at 0.5 it runs 1.7 s and falls from 180 Hz. It uses `seed` to `seed + 3`, the
// last inside `Crackle`.
Wave Blast(float weight, uint64_t seed) {
    const float length = 1.2f + weight;  // s
    Wave boom = Tone(Shape::Sine, length, Sweep(90 / weight, 28, 0.8f * weight)).Gain(Strike(length * 0.6f, 0.004f));
    Wave roar = Noise(Colour::Brown, length, seed)
                    .LowPass(Sweep(4000 / weight, 150, length * 0.7f), 1.2f)
                    .Gain(Strike(length, 0.002f));
    Wave crack = Noise(Colour::White, 0.3f, seed + 1).BandPass(1200, 0.7f).Gain(Strike(0.25f, 0.0005f));
    Wave debris =
        Crackle(length * 0.8f, 30, seed + 2).Gain(Curve{{0, 0}, {0.15f, 1}, {length * 0.8f, 0, Curve::Bend::Fast}});
    boom.Mix(roar, 1.3f).Mix(crack, 1.2f).Mix(debris, 0.8f, 0.05f);
    return boom.Saturate(2).Reverb(1.2f * weight, 0.25f).Normalize();
}

Wave Crackle(float seconds, float rate, uint64_t seed) {
    Wave snaps = Dust(seconds, rate, seed).BandPass(2500, 1.5f).Gain(6);
    Wave hiss = Noise(Colour::Pink, seconds, seed + 1).HighPass(3000).Gain(0.15f);
    return snaps.Mix(hiss);
}

Wave Shatter(float seconds, uint64_t seed) {
    // All draws come from one sequence, so adding, removing or moving one changes every shard
    // after it. The shards' noise uses `seed + 10` to `seed + 33`.
    RandomSequence random(seed);
    Wave glass = Noise(Colour::White, 0.05f, seed).HighPass(2000).Gain(Strike(0.05f, 0.0003f));
    constexpr int shards = 24;
    for (int i = 0; i < shards; ++i) {
        const float at = random.Float(0, seconds * 0.7f) * random.Float(0, 1);  // most fall early
        const float ring = random.Float(0.03f, 0.12f);
        Wave shard =
            Noise(Colour::White, ring, seed + 10 + i).BandPass(random.Float(3000, 9000), 40).Gain(Strike(ring));
        glass.Mix(shard, random.Float(0.3f, 1.2f) * 4, at);
    }
    return glass.Reverb(0.4f, 0.2f);
}

Wave Wind(float seconds, float hz, float gusts, uint64_t seed) {
    const float length = seconds + loopFold;
    Wave air = Noise(Colour::Pink, length, seed).BandPass(Curve(hz).Wobble(gusts, 0.35f), 0.8f);
    Wave rumble = Noise(Colour::Brown, length, seed + 1).LowPass(hz / 3);
    // Loudness wobbles at 0.7 of the rate of the colour, so the two drift against each other. The
    // loop is folded last, once the sound is complete, and uses up the extra time added to
    // `length`.
    return air.Mix(rumble, 0.5f).Gain(Curve(1).Wobble(gusts * 0.7f, 0.3f)).Loop(loopFold);
}

}  // namespace kestrun::content::sound
