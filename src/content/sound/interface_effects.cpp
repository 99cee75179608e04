// The interface: buttons, dialogs, collecting things, and the stings that end a mission.
#include "content/sound/effect_table.h"
#include "content/sound/music/notes.h"
#include "content/sound/parts.h"

namespace kestrun::content::sound {

namespace {

constexpr float clickLevel = 0.5f;  // of full scale: the interface stays under the game

/// A short bell-like note, the interface's voice.
Wave Chime(float semitones, float seconds) {
    return Fm(seconds, Hz(semitones), 2, Sweep(2.5f, 0.3f, seconds)).Gain(Strike(seconds, 0.003f));
}

/// Notes one after another, `step` seconds apart, each ringing for `ring`.
Wave Tune(std::initializer_list<int> notes, float step, float ring) {
    Wave tune;
    float at = 0;
    for (const int semitones : notes) {
        tune.Mix(Chime(semitones, ring), 1, at);
        at += step;
    }
    return tune;
}

Wave ButtonClick() { return Click(2400, 0.03f, 1).Mix(Chime(note::e5, 0.06f), 0.3f).Normalize(clickLevel); }
Wave ButtonNext() {
    return Tune({note::c5, note::g5}, 0.06f, 0.12f).Mix(Click(2400, 0.02f, 2), 0.4f).Normalize(clickLevel);
}
Wave ButtonBack() {
    return Tune({note::g4, note::c4}, 0.06f, 0.12f).Mix(Click(1800, 0.02f, 3), 0.4f).Normalize(clickLevel);
}

Wave DialogOpen() {
    Wave sweep = Whoosh(0.25f, 600, 3000, 4).Gain(0.6f);
    return sweep.Mix(Chime(note::g5, 0.25f), 0.8f, 0.12f).Normalize(0.55f);
}

Wave DialogClose() {
    Wave sweep = Whoosh(0.22f, 3000, 500, 5).Gain(0.6f);
    return sweep.Mix(Chime(note::c5, 0.22f), 0.8f, 0.05f).Normalize(0.55f);
}

Wave ObjectCollect() { return Tune({note::e5, note::c6}, 0.07f, 0.3f).Reverb(0.4f, 0.2f).Normalize(0.7f); }

Wave CoinCollect() {
    Wave ping = Tone(Shape::Square, 0.08f, Hz(note::b4 + 12), 0.25f)
                    .Mix(Tone(Shape::Square, 0.3f, Hz(note::e5 + 12), 0.25f), 1, 0.08f);
    return ping.LowPass(6000).Gain(Curve{{0, 1}, {0.38f, 0, Curve::Bend::Fast}}).Normalize(0.5f);
}

/// Up through a major chord and a bright held top, over a soft chord.
Wave MissionComplete() {
    Wave fanfare = Tune({note::c5, note::e5, note::g5}, 0.12f, 0.35f).Mix(Chime(note::c6, 1.4f), 1, 0.36f);
    Wave chord = Supersaw(1.6f, Hz(note::c4), 5, 12)
                     .Mix(Supersaw(1.6f, Hz(note::e4), 5, 12))
                     .Mix(Supersaw(1.6f, Hz(note::g4), 5, 12));
    chord.LowPass(1800).Gain(Adsr(0.3f, 0.3f, 0.6f, 0.5f, 0.5f));
    return fanfare.Mix(chord, 0.15f, 0.3f).Reverb(0.9f, 0.25f).Normalize(0.8f);
}

/// Down by semitones into a low, dull chord.
Wave MissionFailed() {
    Wave fall = Tune({note::g4, note::f4 + 1, note::f4}, 0.22f, 0.4f);
    Wave low = Supersaw(1.4f, Hz(note::c4 - 12), 3, 8)
                   .Mix(Supersaw(1.4f, Hz(note::f4 - 11), 3, 8))
                   .LowPass(600)
                   .Gain(Adsr(0.05f, 0.4f, 0.5f, 0.5f, 0.45f));
    return fall.Mix(low, 0.4f, 0.66f).Reverb(1, 0.2f).Normalize(0.75f);
}

Wave WarningBeep() {
    return Tone(Shape::Square, 0.15f, 1320, 0.5f)
        .LowPass(4000)
        .Gain(Adsr(0.003f, 0.02f, 0.8f, 0.1f, 0.02f))
        .Normalize(0.5f);
}

/// The wheel's pointer ticking over its pegs; the wheel's speed plays it faster.
Wave WheelSpin() {
    constexpr float ticks = 8, length = 1;  // a second of eight ticks
    Wave spin = Wave::Silence(length);
    for (int i = 0; i < int(ticks); ++i) spin.Mix(Click(3000, 0.04f, 10 + i), 1, float(i) / ticks);
    return spin.Cut(length).Normalize(clickLevel);
}

}  // namespace

std::vector<Effect> InterfaceEffects() {
    return {
        {"ButtonClick", ButtonClick}, {"ButtonNext", ButtonNext},           {"ButtonBack", ButtonBack},
        {"DialogOpen", DialogOpen},   {"DialogClose", DialogClose},         {"ObjectCollect", ObjectCollect},
        {"CoinCollect", CoinCollect}, {"MissionComplete", MissionComplete}, {"MissionFailed", MissionFailed},
        {"WarningBeep", WarningBeep}, {"WheelSpin", WheelSpin, true},
    };
}

}  // namespace kestrun::content::sound
