// What vehicles do besides their engines: horns, sirens, skidding tyres, crashes, bumps and doors.
#include "content/sound/effect_table.h"
#include "content/sound/parts.h"
#include "engine/math/random.h"

namespace kestrun::content::sound {

namespace {

struct Horn {
    float low, high;  // Hz, the two notes sounded together
    float seconds;
    Shape shape;
};

// Each pair of notes is a major third, a ratio of about 1.26; the truck's lies an octave below the
// car's.
constexpr Horn carHorn{392, 494, 0.55f, Shape::Square};
constexpr Horn truckHorn{196, 247, 0.9f, Shape::Saw};
constexpr Horn scooterHorn{622, 784, 0.3f, Shape::Square};

// The times given to Adsr add up to the horn's length, for the car 0.01 + 0.05 + 0.45 + 0.04 =
// 0.55 s, so a horn has to last longer than 0.1 s.
Wave Honk(const Horn& horn) {
    Wave honk = Tone(horn.shape, horn.seconds, horn.low).Mix(Tone(horn.shape, horn.seconds, horn.high), 0.8f);
    return honk.LowPass(2500, 1.2f)
        .Saturate(1.5f)
        .Gain(Adsr(0.01f, 0.05f, 0.9f, horn.seconds - 0.1f, 0.04f))
        .Normalize(0.8f);
}

/// A siren that rises and falls between 650 and 1450 Hz, `rate` times a second; one loop is a whole cycle.
Wave Siren(float rate, float cycles) {
    // Whole cycles bring the pitch back to where it began: the slow siren lasts 1 / 0.25 = 4 s,
    // the yelp 3 / 3 = 1 s. The tones run longer by `fold`, which Loop takes off again.
    const float length = cycles / rate, fold = 0.05f;
    const Curve pitch = Curve(1050).Wobble(rate, 0.38f);
    Wave siren = Tone(Shape::Triangle, length + fold, pitch)
                     .Mix(Tone(Shape::Square, length + fold, pitch, 0.5f).LowPass(3000), 0.2f);
    return siren.Saturate(1.3f).Loop(fold).Normalize(0.75f);
}

/// Rubber squealing across tarmac.
Wave Squeal(float seconds, uint64_t seed) {
    // The high Q narrows the hiss until it is heard as a wavering pitch; the pink layer takes
    // another seed so that it isn't built from the same random run.
    Wave squeal = Noise(Colour::White, seconds, seed).BandPass(Curve(1100).Wobble(3, 0.06f), 18);
    return squeal.Mix(Tone(Shape::Triangle, seconds, Curve(950).Wobble(5, 0.03f)), 0.15f)
        .Mix(Noise(Colour::Pink, seconds, seed + 1).BandPass(500, 1), 0.2f);
}

// The fold uses up 0.1 s, leaving a loop of 1.5 s.
Wave TyreSkid() { return Squeal(1.6f, 1).Loop(0.1f).Normalize(0.7f); }

Wave ExitCarFriction() { return Squeal(1.1f, 2).Gain(Adsr(0.02f, 0.2f, 0.7f, 0.4f, 0.45f)).Normalize(0.7f); }

/// Metal crumpling: a few panels each ringing at their own pitch, over a heavy thud. `weight` 1 is a full crash.
Wave Crunch(float weight, uint64_t seed) {
    RandomSequence random(seed);
    // A lighter hit thuds higher and shorter: weight 0.5 gives 180 Hz for 0.2 s. The weight
    // divides here, so it must be above 0.
    Wave crash = Thud(90 / weight, 0.4f * weight, seed);
    // Rounds down: 6 panels at weight 1, 3 at 0.5 and 2 at 0.35.
    const int panels = int(6 * weight);
    for (int i = 0; i < panels; ++i) {
        const float ring = random.Float(0.08f, 0.3f) * weight;
        Wave panel =
            Noise(Colour::White, ring, seed + 10 + i).BandPass(random.Float(300, 2200), 25).Gain(Strike(ring, 0.001f));
        // So narrow a band keeps little of the noise, hence gains well above 1. A panel that
        // starts late may ring on past the thud and lengthen the crash.
        crash.Mix(panel, random.Float(3, 6), random.Float(0, 0.25f) * weight);
    }
    // Bends thud and panels together into one sound. The level is left to the callers, which
    // normalize after adding their own layers.
    return crash.Saturate(2.5f);
}

Wave Crash(uint64_t variant) {
    return Crunch(1, variant).Mix(Shatter(0.8f, variant + 50), 0.5f, 0.05f).Reverb(0.5f, 0.15f).Normalize();
}

Wave CarBump(uint64_t variant) { return Crunch(0.5f, variant + 100).Normalize(0.75f); }

Wave BikeBump(uint64_t variant) {
    return Crunch(0.35f, variant + 200).Mix(Click(1800, 0.1f, variant + 210), 0.5f).Normalize(0.7f);
}

Wave DoorOpen(uint64_t variant) {
    Wave handle = Click(900 + 200 * float(variant), 0.05f, variant + 300);
    // The latch, a click with a thud under it, is mixed first and then set 0.09 s after the
    // handle, so that the two are heard one after the other.
    return handle.Mix(Click(600, 0.08f, variant + 310).Mix(Thud(180, 0.08f, variant + 320), 0.5f), 1, 0.09f)
        .Normalize(0.7f);
}

Wave DoorClose(uint64_t variant) {
    // Saturated before the click joins, so that only the thud is distorted.
    Wave slam = Thud(85 + 10 * float(variant), 0.3f, variant + 400).Saturate(2);
    return slam.Mix(Click(1300, 0.05f, variant + 410), 1.5f, 0.01f).Reverb(0.25f, 0.1f).Normalize(0.85f);
}

}  // namespace

// Entries hold functions, so building the table renders no sound. The trailing `true` stands on
// just those whose wave went through Loop; keep the two in step when adding one.
std::vector<Effect> VehicleEffects() {
    return {
        {"Horn1", [] { return Honk(carHorn); }},
        {"Horn2", [] { return Honk(truckHorn); }},
        {"Horn3", [] { return Honk(scooterHorn); }},
        {"PoliceSiren", [] { return Siren(0.25f, 1); }, true},
        {"PoliceYelp", [] { return Siren(3, 3); }, true},
        {"TyreSkid", TyreSkid, true},
        {"ExitCarFriction", ExitCarFriction},
        {"Crash1", [] { return Crash(1); }},
        {"Crash2", [] { return Crash(2); }},
        {"Crash3", [] { return Crash(3); }},
        {"CarBump1", [] { return CarBump(1); }},
        {"CarBump2", [] { return CarBump(2); }},
        {"CarBump3", [] { return CarBump(3); }},
        {"BikeBump1", [] { return BikeBump(1); }},
        {"BikeBump2", [] { return BikeBump(2); }},
        {"DoorCarOpen1", [] { return DoorOpen(1); }},
        {"DoorCarOpen2", [] { return DoorOpen(2); }},
        {"DoorCarClose1", [] { return DoorClose(1); }},
        {"DoorCarClose2", [] { return DoorClose(2); }},
    };
}

}  // namespace kestrun::content::sound
