// Engine loops. Each is recorded at its idle's firing rate and sped up by the playing source's pitch as the vehicle
// speeds up; a loop lasts a whole number of firings, so that it folds over on the beat.
#include <cmath>

#include "content/sound/effect_table.h"
#include "content/sound/parts.h"
#include "engine/math/random.h"

namespace kestrun::content::sound {

namespace {

constexpr float engineLength = 1;   // s
constexpr float engineFold = 0.1f;  // s

struct Engine {
    float firing;     // Hz, power strokes a second at idle
    float bark;       // Hz, the exhaust's resonance
    float stroke;     // s each power stroke rings for
    float roughness;  // 0..1, how much one stroke differs from the next
    bool twin;        // fires in uneven pairs, as a motorbike's V-twin does
    float clank;      // Hz of a tank's track links striking; 0 for none
    uint64_t seed;
};

constexpr Engine car{36, 220, 0.025f, 0.15f, false, 0, 1};
constexpr Engine truck{26, 140, 0.035f, 0.3f, false, 0, 2};
constexpr Engine sportsCar{48, 320, 0.018f, 0.1f, false, 0, 3};
constexpr Engine motorbike{24, 380, 0.016f, 0.25f, true, 0, 4};
constexpr Engine tank{18, 110, 0.045f, 0.4f, false, 6, 5};

Wave Run(const Engine& engine) {
    RandomSequence random(engine.seed);
    const float length = engineLength + engineFold;
    Wave strokes = Wave::Silence(length + engine.stroke);
    Wave stroke = Tone(Shape::Saw, engine.stroke, Sweep(engine.bark, engine.bark * 0.7f, engine.stroke))
                      .LowPass(engine.bark * 5, 1.5f);
    stroke.Mix(Noise(Colour::White, engine.stroke, engine.seed + 3).BandPass(engine.bark * 6, 1), 0.5f);
    stroke.Gain(Strike(engine.stroke, 0.001f));
    const int firings = int(std::lround(length * engine.firing));
    for (int i = 0; i < firings; ++i) {
        // A twin's second cylinder fires early, so that the strokes come in lopsided pairs.
        const float lag = engine.twin && i % 2 == 1 ? -0.3f : 0;
        const float at = (float(i) + lag) / engine.firing;
        if (at >= 0) strokes.Mix(stroke, 1 - engine.roughness * random.Float(0, 1), at);
    }
    strokes.Cut(length);
    Wave hum = Tone(Shape::Sine, length, engine.firing * 2).Mix(Tone(Shape::Sine, length, engine.firing * 4), 0.5f);
    Wave intake = Noise(Colour::Pink, length, engine.seed + 1).BandPass(engine.bark * 4, 1.5f);
    Wave run = strokes.Mix(hum, 0.25f).Mix(intake, 0.15f);
    if (engine.clank > 0) {
        const int links = int(std::lround(length * engine.clank));
        for (int i = 0; i < links; ++i)
            run.Mix(Click(600 + 80 * float(i % 3), 0.08f, engine.seed + 2 + i), 0.4f, float(i) / engine.clank);
        run.Cut(length);
    }
    return run.Saturate(1.8f).Loop(engineFold).Normalize(0.7f);
}

/// Blades slapping the air eighteen times a second, a turbine's whine, and the tail rotor's buzz.
Wave HelicopterRotor() {
    constexpr float bladePass = 18;  // Hz
    constexpr float length = 2;      // s
    Wave rotor = Wave::Silence(length + engineFold);
    const Wave slap =
        Noise(Colour::Pink, 0.04f, 10).BandPass(600, 1.5f).Gain(Strike(0.035f, 0.002f)).Mix(Thud(90, 0.04f, 11), 0.5f);
    for (int i = 0; i < int((length + engineFold) * bladePass); ++i) rotor.Mix(slap, 1, float(i) / bladePass);
    rotor.Cut(length + engineFold);
    rotor.Mix(Tone(Shape::Sine, length + engineFold, 1200), 0.04f)
        .Mix(Tone(Shape::Saw, length + engineFold, 90).LowPass(600).Gain(0.15f))
        .Mix(Noise(Colour::Pink, length + engineFold, 12).HighPass(2000), 0.06f);
    return rotor.Loop(engineFold).Normalize(0.8f);
}

/// A jetpack's nozzles: a hard, hissing roar with a flutter in it.
Wave JetpackThrust() {
    constexpr float length = 2;  // s
    Wave thrust = Noise(Colour::Pink, length + engineFold, 13).BandPass(900, 0.7f);
    thrust.Mix(Noise(Colour::Brown, length + engineFold, 14).LowPass(200), 0.8f)
        .Mix(Noise(Colour::White, length + engineFold, 15).HighPass(5000), 0.1f)
        .Gain(Curve(1).Wobble(7, 0.12f));
    return thrust.Saturate(1.5f).Loop(engineFold).Normalize(0.7f);
}

}  // namespace

std::vector<Effect> EngineEffects() {
    return {
        {"CarEngine", [] { return Run(car); }, true},
        {"TruckEngine", [] { return Run(truck); }, true},
        {"SportsCarEngine", [] { return Run(sportsCar); }, true},
        {"MotorbikeEngine", [] { return Run(motorbike); }, true},
        {"TankEngine", [] { return Run(tank); }, true},
        {"HelicopterRotor", HelicopterRotor, true},
        {"JetpackThrust", JetpackThrust, true},
    };
}

}  // namespace kestrun::content::sound
