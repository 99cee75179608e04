/*
 * Turns a pitch and a note length into one finished note for each instrument. The voices share a
 * path: layer a few oscillators, shape their colour with filters or saturation, then apply a
 * loudness curve. Most cutoffs are multiples of `hz`, so that a voice keeps its character up and
 * down the scale. Where a voice saturates, it does so before the loudness curve, so the distortion
 * stays even while the level moves.
 */
#include "content/sound/music/instruments.h"
#include "content/sound/synth/source.h"

namespace kestrun::content::sound::instrument {

namespace {

constexpr float ringOut = 0.12f;      // s a note rings past its length
constexpr float tapeWobble = 0.003f;  // of the pitch, at about half a cycle a second

// The hold takes what attack and decay leave, so the release starts at `seconds`: 0.5 s with a
// 0.01 s attack holds for 0.39 s. `Adsr` raises a negative hold to 0.
Curve Held(float seconds, float attack, float release) {
    return Adsr(attack, 0.1f, 0.8f, seconds - attack - 0.1f, release);
}

}  // namespace

Wave SynthBass(float hz, float seconds) {
    const float length = seconds + ringOut;
    Wave bass = Tone(Shape::Saw, length, hz).Mix(Tone(Shape::Square, length, hz / 2), 0.5f);
    // The cutoff snaps shut for the attack's bite: at 55 Hz it drops from 660 to 137.5 Hz in 0.15
    // s.
    return bass.LowPass(Curve{{0, hz * 12}, {0.15f, hz * 2.5f, Curve::Bend::Fast}}, 2)
        .Gain(Held(length, 0.005f, 0.05f));
}

Wave RoundBass(float hz, float seconds) {
    const float length = seconds + ringOut;
    Wave bass = Tone(Shape::Sine, length, hz).Mix(Tone(Shape::Triangle, length, hz * 2), 0.2f);
    // For notes of 0.3 s or more the release ends inside the ring-out: 0.5 s holds for 0.2 s,
    // fades from 0.51 to 0.61 s, and the tone lasts 0.62 s.
    return bass.Saturate(1.5f).Gain(Adsr(0.01f, 0.3f, 0.5f, seconds - 0.3f, 0.1f));
}

Wave DriveBass(float hz, float seconds) {
    const float length = seconds + ringOut / 2;
    Wave bass = Tone(Shape::Saw, length, hz).LowPass(hz * 6, 1.5f).Saturate(4);
    return bass.Gain(Held(length, 0.003f, 0.03f));
}

Wave ShinePad(float hz, float seconds) {
    const float length = seconds + ringOut * 2;
    Wave pad = Supersaw(length, hz, 5, 18).LowPass(Curve{{0, hz * 3}, {seconds, hz * 7}}, 1);
    return pad.Gain(Held(length, 0.08f, 0.25f));
}

Wave ElectricPiano(float hz, float seconds) {
    const float length = seconds + ringOut * 3;
    const Curve pitch = Curve(hz).Wobble(0.5f, tapeWobble);
    Wave key =
        Fm(length, pitch, 1, Sweep(1.8f, 0.2f, 0.8f)).Mix(Fm(length, pitch.Times(2), 7, Sweep(1, 0.01f, 0.2f)), 0.15f);
    // Both layers share one wobble, since `Times` scales the wobbled pitch and so keeps them an
    // exact octave apart.
    return key.Gain(Adsr(0.004f, 1.2f, 0.3f, seconds, 0.3f));
}

Wave PowerChord(float hz, float seconds) {
    const float length = seconds + ringOut / 2;
    // Callers pass only the root; the fifth, seven semitones up, and the octave are added here:
    // 110 Hz brings 164.8 and 220 Hz.
    Wave chord = Tone(Shape::Saw, length, hz)
                     .Mix(Tone(Shape::Saw, length, hz * 1.4983f))
                     .Mix(Tone(Shape::Saw, length, hz * 2), 0.6f);
    return chord.Saturate(7).LowPass(3200, 1).Gain(Held(length, 0.004f, 0.04f));
}

Wave Pluck(float hz, float seconds) {
    const float length = seconds + ringOut;
    // The slight detuning makes the layers beat slowly, about 1.3 times a second at 440 Hz.
    Wave pluck = Tone(Shape::Saw, length, hz).Mix(Tone(Shape::Square, length, hz * 1.003f, 0.3f), 0.6f);
    return pluck.LowPass(Curve{{0, hz * 10}, {0.2f, hz * 2, Curve::Bend::Fast}}, 2)
        .Gain(Adsr(0.003f, 0.25f, 0.4f, seconds - 0.25f, 0.1f));
}

Wave SoftLead(float hz, float seconds) {
    const float length = seconds + ringOut;
    return Tone(Shape::Triangle, length, Curve(hz).Wobble(5, 0.006f)).LowPass(hz * 4).Gain(Held(length, 0.03f, 0.1f));
}

Wave ScreamLead(float hz, float seconds) {
    const float length = seconds + ringOut;
    Wave lead = Tone(Shape::Square, length, Curve(hz).Wobble(6, 0.008f), 0.35f).Saturate(2);
    return lead.LowPass(hz * 6, 1.5f).Gain(Held(length, 0.01f, 0.08f));
}

}  // namespace kestrun::content::sound::instrument
