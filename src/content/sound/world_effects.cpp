// The city around the hero: water, a burst hydrant, breaking glass and props, burning wrecks.
#include "content/sound/effect_table.h"
#include "content/sound/parts.h"
#include "engine/math/random.h"

namespace kestrun::content::sound {

namespace {

Wave Splash(uint64_t variant) {
    const float weight = 0.8f + 0.3f * float(variant);
    Wave plunge = Thud(70, 0.3f * weight, variant).Gain(0.6f);
    Wave spray = Noise(Colour::White, 1.2f * weight, variant + 1)
                     .BandPass(Sweep(3000, 900, weight), 0.8f)
                     .Gain(Strike(1.1f * weight, 0.005f));
    Wave drops = Dust(1.2f * weight, 60, variant + 2)
                     .BandPass(2200, 6)
                     .Gain(Curve{{0, 0}, {0.2f, 3}, {1.2f * weight, 0, Curve::Bend::Fast}});
    return plunge.Mix(spray).Mix(drops, 1, 0.05f).Normalize(0.85f);
}

/// One arm pulling through the water.
Wave SwimStroke(uint64_t variant) {
    const float length = 0.45f + 0.05f * float(variant);
    Wave pull = Noise(Colour::Pink, length, variant + 10).BandPass(Sweep(500, 1500 + 200 * float(variant), length), 2);
    const Curve swell{{0, 0}, {length * 0.4f, 1}, {length, 0, Curve::Bend::Fast}};
    return pull.Gain(swell).Mix(Dust(length, 40, variant + 11).BandPass(2500, 5).Gain(4)).Normalize(0.55f);
}

/// Small waves lapping, the surf's slow breathing, and gulls of hiss on top.
Wave WaterAmbience() {
    constexpr float length = 8, fold = 0.5f;  // s; the surf swells twice a loop
    Wave surf = Noise(Colour::Brown, length + fold, 20)
                    .LowPass(Curve(600).Wobble(0.25f, 0.5f))
                    .Gain(Curve(1).Wobble(0.25f, 0.4f));
    surf.Mix(Noise(Colour::Pink, length + fold, 21).BandPass(2000, 0.7f).Gain(Curve(0.15f).Wobble(0.25f, 0.6f)));
    surf.Mix(Dust(length + fold, 12, 22).BandPass(1500, 4), 2);
    return surf.Loop(fold).Normalize(0.5f);
}

/// The hush under the surface: the surf's swell heard through the water, dull and slow, with a bubble now and then.
Wave Underwater() {
    constexpr float length = 6, fold = 0.5f;  // s
    Wave hush = Noise(Colour::Brown, length + fold, 60)
                    .LowPass(Curve(250).Wobble(0.2f, 0.4f))
                    .Gain(Curve(1).Wobble(0.15f, 0.5f));
    hush.Mix(Dust(length + fold, 3, 61).BandPass(700, 6), 1.5f);
    return hush.Loop(fold).Normalize(0.45f);
}

Wave HydrantSpray() {
    constexpr float length = 2, fold = 0.2f;  // s
    Wave jet = Noise(Colour::White, length + fold, 30).HighPass(1500).LowPass(9000);
    jet.Mix(Noise(Colour::Pink, length + fold, 31).BandPass(700, 1), 0.4f)
        .Mix(Dust(length + fold, 200, 32).BandPass(3000, 4), 1.5f);
    return jet.Loop(fold).Normalize(0.55f);
}

Wave GlassBreak(uint64_t variant) {
    return Shatter(1 + 0.3f * float(variant), variant + 40).Mix(Thud(200, 0.08f, variant + 41), 0.4f).Normalize(0.85f);
}

/// A street prop giving way: wood splintering for a bench, metal bending and clanging for a lamp post or a sign.
Wave WoodBreak() {
    Wave crack = Noise(Colour::White, 0.12f, 50).BandPass(1400, 2).Gain(Strike(0.1f, 0.0005f));
    crack.Mix(Crackle(0.5f, 90, 51).LowPass(3000), 0.6f, 0.03f).Mix(Thud(110, 0.25f, 52), 0.8f);
    return crack.Normalize(0.85f);
}

Wave MetalBreak() {
    RandomSequence random(60);
    Wave clang = Thud(120, 0.3f, 61);
    for (int i = 0; i < 3; ++i) {
        Wave ring = Noise(Colour::White, 1.2f, 62 + i).BandPass(random.Float(500, 1600), 60).Gain(Strike(1.1f, 0.001f));
        clang.Mix(ring, 6);
    }
    return clang.Saturate(1.5f).Reverb(0.6f, 0.2f).Normalize(0.85f);
}

Wave Burning() {
    constexpr float length = 3, fold = 0.3f;  // s
    Wave fire = Noise(Colour::Brown, length + fold, 70)
                    .LowPass(Curve(500).Wobble(0.7f, 0.3f))
                    .Mix(Crackle(length + fold, 25, 71), 0.5f);
    return fire.Loop(fold).Normalize(0.6f);
}

}  // namespace

std::vector<Effect> WorldEffects() {
    return {
        {"Splash1", [] { return Splash(1); }},
        {"Splash2", [] { return Splash(2); }},
        {"SwimStroke1", [] { return SwimStroke(1); }},
        {"SwimStroke2", [] { return SwimStroke(2); }},
        {"SwimStroke3", [] { return SwimStroke(3); }},
        {"WaterAmbience", WaterAmbience, true},
        {"Underwater", Underwater, true},
        {"HydrantSpray", HydrantSpray, true},
        {"GlassBreak1", [] { return GlassBreak(1); }},
        {"GlassBreak2", [] { return GlassBreak(2); }},
        {"WoodBreak", WoodBreak},
        {"MetalBreak", MetalBreak},
        {"Burning", Burning, true},
    };
}

}  // namespace kestrun::content::sound
