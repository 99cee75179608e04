// Explosions and what makes them: grenades, rockets, the tank's cannon.
#include "content/sound/effect_table.h"
#include "content/sound/parts.h"

namespace kestrun::content::sound {

namespace {

constexpr float rocketFold = 0.2f;  // s of the rocket's roar folded over its start

Wave RocketLaunch() {
    Wave pop = Thud(140, 0.25f, 1).Mix(Noise(Colour::White, 0.12f, 2).HighPass(1500).Gain(Strike(0.1f)));
    Wave burn =
        Noise(Colour::Pink, 1.2f, 3).BandPass(Sweep(500, 2500, 1), 1).Gain(Adsr(0.05f, 0.3f, 0.6f, 0.4f, 0.45f));
    return pop.Mix(burn, 1, 0.05f).Saturate(2).Reverb(0.6f, 0.2f).Normalize();
}

/// A rocket's roar in flight, over the crackle of its burning fuel.
Wave RocketFlight() {
    const float length = 2 + rocketFold;
    Wave roar = Noise(Colour::Pink, length, 4).BandPass(Curve(1400).Wobble(3, 0.1f), 0.9f);
    roar.Mix(Noise(Colour::Brown, length, 5).LowPass(250), 0.7f).Mix(Crackle(length, 60, 6), 0.2f);
    return roar.Saturate(1.5f).Loop(rocketFold).Normalize(0.7f);
}

Wave TankCannon() {
    Wave blast = Blast(0.8f, 7);
    return blast.Mix(Thud(60, 0.6f, 8), 0.8f).Mix(Click(700, 0.3f, 9), 0.4f, 0.7f).Normalize();
}

}  // namespace

std::vector<Effect> BlastEffects() {
    return {
        {"Explosion1", [] { return Blast(1, 10); }},    {"Explosion2", [] { return Blast(1.3f, 20); }},
        {"Explosion3", [] { return Blast(0.8f, 30); }}, {"GrenadeExplosion", [] { return Blast(0.6f, 40); }},
        {"RocketHit", [] { return Blast(0.7f, 50); }},  {"RocketLaunch", RocketLaunch},
        {"RocketFlight", RocketFlight, true},           {"TankCannon", TankCannon},
    };
}

}  // namespace kestrun::content::sound
