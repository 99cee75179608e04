// The hero's body: steps, jumps, landings, the wind of flight and the rush of super speed.
#include "content/sound/effect_table.h"
#include "content/sound/parts.h"

namespace kestrun::content::sound {

namespace {

constexpr float stepLevel = 0.5f;  // of full scale: steps sit under everything else

Wave Footstep(uint64_t variant) {
    const float heel = 90 + 12 * float(variant);  // Hz, each foot falls a little differently
    Wave step = Thud(heel, 0.09f, variant);
    Wave scuff =
        Noise(Colour::Pink, 0.06f, variant + 10).BandPass(2200 + 300 * float(variant), 1.2f).Gain(Strike(0.05f));
    return step.Mix(scuff, 1.5f, 0.012f).Normalize(stepLevel);
}

Wave Jump() {
    Wave push = Thud(120, 0.12f, 1);
    return push.Mix(Whoosh(0.3f, 400, 1400, 2), 0.7f, 0.03f).Normalize(0.6f);
}

Wave LandSoft() {
    return Thud(110, 0.2f, 3)
        .Mix(Noise(Colour::Pink, 0.1f, 4).BandPass(1200, 1).Gain(Strike(0.08f)), 1)
        .Normalize(0.6f);
}

/// A hard landing that leaves a crater: a deep thud, cracking ground and falling grit.
Wave LandHard() {
    Wave thud = Thud(70, 0.7f, 5).Mix(Thud(45, 1.1f, 6));
    Wave crack = Noise(Colour::White, 0.25f, 7).BandPass(700, 1).Gain(Strike(0.2f, 0.0005f));
    Wave grit = Crackle(1, 25, 8).LowPass(4000).Gain(Curve{{0, 0}, {0.1f, 1}, {1, 0, Curve::Bend::Fast}});
    return thud.Saturate(2).Mix(crack, 2).Mix(grit, 0.6f, 0.08f).Reverb(0.8f, 0.2f).Normalize();
}

Wave FlightWind() { return Wind(4, 700, 0.5f, 60).Normalize(0.5f); }

/// Super speed: a high, tearing rush of air over a low roar.
Wave SprintRush() {
    constexpr float fold = 0.2f;  // s
    Wave rush = Noise(Colour::Pink, 3 + fold, 61).BandPass(Curve(2400).Wobble(1, 0.25f), 1.2f);
    rush.Mix(Noise(Colour::Brown, 3 + fold, 62).LowPass(300), 0.8f);
    return rush.Loop(fold).Normalize(0.55f);
}

Wave SprintBurst() { return Whoosh(0.6f, 300, 4000, 63).Mix(Thud(90, 0.4f, 64), 0.3f).Normalize(0.8f); }

Wave WindGust(uint64_t variant) {
    return Whoosh(1.4f + 0.4f * float(variant), 250, 1200 + 300 * float(variant), variant + 70).Normalize(0.7f);
}

}  // namespace

std::vector<Effect> BodyEffects() {
    return {
        {"Footstep1", [] { return Footstep(1); }},
        {"Footstep2", [] { return Footstep(2); }},
        {"Footstep3", [] { return Footstep(3); }},
        {"Footstep4", [] { return Footstep(4); }},
        {"Jump", Jump},
        {"LandSoft", LandSoft},
        {"LandHard", LandHard},
        {"FlightWind", FlightWind, true},
        {"SprintRush", SprintRush, true},
        {"SprintBurst", SprintBurst},
        {"WindGust1", [] { return WindGust(1); }},
        {"WindGust2", [] { return WindGust(2); }},
    };
}

}  // namespace kestrun::content::sound
