// The heroes' powers: the energy beam, the area blast, fire and the charge that comes before.
#include "content/sound/effect_table.h"
#include "content/sound/parts.h"

namespace kestrun::content::sound {

namespace {

// Loops last a whole number of cycles of every tone and wobble in them, so that they fold over without a beat.
constexpr float humLength = 2;   // s
constexpr float humFold = 0.1f;  // s

/// The beam from the hero's hand: a thick, shimmering buzz of energy, throbbing four times a second.
Wave EnergyBeam() {
    const float length = humLength + humFold;
    Wave beam = Supersaw(length, 110, 5, 14).Mix(Supersaw(length, 165, 3, 10), 0.7f);
    beam.LowPass(Curve(1800).Wobble(4, 0.4f), 3);
    beam.Mix(Fm(length, 880, 1.5f, Curve(2).Wobble(2, 0.5f)), 0.15f);
    return beam.Saturate(1.5f).Loop(humFold).Normalize(0.7f);
}

Wave FireBall() {
    Wave whoosh = Whoosh(0.9f, 300, 2000, 2);
    Wave flame = Noise(Colour::Brown, 0.9f, 3).LowPass(900).Gain(Adsr(0.05f, 0.2f, 0.7f, 0.3f, 0.35f));
    return whoosh.Mix(flame, 1.2f).Mix(Crackle(0.9f, 50, 4), 0.3f).Saturate(2).Normalize();
}

/// A ring of force thrown out all round: a deep drop, a blast of air and a bright shimmer that sweeps down.
Wave AreaBlast() {
    Wave drop = Tone(Shape::Sine, 1.5f, Sweep(160, 30, 1.2f)).Gain(Strike(1.4f, 0.01f));
    Wave air = Whoosh(1.2f, 3000, 200, 5);
    Wave shimmer = Fm(1.2f, Sweep(1600, 200, 1.2f), 2.01f, Sweep(5, 0.5f, 1.2f)).Gain(Strike(1.1f, 0.005f));
    return drop.Mix(air, 1.2f).Mix(shimmer, 0.3f).Saturate(2).Reverb(1, 0.3f).Normalize();
}

/// Breathing fire, held as long as the power lasts.
Wave FireBreath() {
    constexpr float length = 2, fold = 0.25f;  // s
    Wave roar = Noise(Colour::Brown, length + fold, 6).LowPass(Curve(1200).Wobble(2.5f, 0.3f), 1.5f);
    roar.Mix(Noise(Colour::Pink, length + fold, 7).BandPass(2500, 1), 0.3f).Mix(Crackle(length + fold, 80, 8), 0.3f);
    return roar.Saturate(2).Loop(fold).Normalize(0.8f);
}

Wave PowerCharge() {
    constexpr float length = 1.3f;  // s
    Wave rise = Fm(length, Sweep(110, 880, length), 2, Sweep(0.5f, 4, length));
    rise.Mix(Supersaw(length, Sweep(55, 440, length), 3, 12).LowPass(Sweep(300, 5000, length)), 0.4f);
    const Curve swell{{0, 0}, {length - 0.08f, 1, Curve::Bend::Slow}, {length, 0}};
    return rise.Gain(swell).Gain(Curve(1).Wobble(8, 0.2f)).Reverb(0.4f, 0.2f).Normalize(0.8f);
}

}  // namespace

std::vector<Effect> PowerEffects() {
    return {
        {"EnergyBeam", EnergyBeam, true}, {"FireBall", FireBall},       {"AreaBlast", AreaBlast},
        {"FireBreath", FireBreath, true}, {"PowerCharge", PowerCharge},
    };
}

}  // namespace kestrun::content::sound
