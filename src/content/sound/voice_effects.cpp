// Cries without words: people hurt and dying, gang shouts, and the garbled talk of a police radio.
#include "content/sound/effect_table.h"
#include "content/sound/parts.h"
#include "content/sound/synth/voice.h"
#include "engine/math/random.h"

namespace kestrun::content::sound {

namespace {

/// One cry: a pitch that leaps up from `start` to `peak` early on and sinks to `end`.
struct Cry {
    float seconds;
    float start, peak, end;  // Hz
    Vowel from, to;
    float size;
    float strain;  // 0..1
    uint64_t seed;
};

constexpr float peakAt = 0.2f;  // of the cry's length, where its pitch is highest

Wave Cried(const Cry& cry) {
    const Curve pitch{{0, cry.start}, {cry.seconds * peakAt, cry.peak}, {cry.seconds, cry.end, Curve::Bend::Slow}};
    const Throat throat{pitch, cry.from, cry.to, cry.size, 0.15f, cry.strain};
    const Curve shape{{0, 0}, {0.03f, 1}, {cry.seconds * 0.7f, 0.8f}, {cry.seconds, 0, Curve::Bend::Fast}};
    return Voice(cry.seconds, throat, cry.seed).Gain(shape).Reverb(0.3f, 0.12f).Normalize(0.8f);
}

// A man's voice sits near 140 Hz and cries an octave above; a woman's sits near 260 Hz.
constexpr Cry menHurt[] = {
    {0.35f, 170, 210, 120, vowel::uh, vowel::oh, manSize, 0.3f, 1},
    {0.3f, 190, 230, 140, vowel::ah, vowel::uh, manSize, 0.4f, 2},
    {0.4f, 160, 200, 110, vowel::oh, vowel::oo, manSize, 0.2f, 3},
};
constexpr Cry menDie[] = {
    {1.1f, 180, 320, 110, vowel::ah, vowel::oh, manSize, 0.6f, 4},
    {0.9f, 200, 290, 120, vowel::eh, vowel::ah, manSize, 0.7f, 5},
    {1.3f, 170, 340, 100, vowel::ah, vowel::uh, manSize, 0.5f, 6},
};
constexpr Cry womenHurt[] = {
    {0.3f, 330, 420, 260, vowel::ah, vowel::oh, womanSize, 0.2f, 7},
    {0.35f, 360, 460, 280, vowel::eh, vowel::ah, womanSize, 0.3f, 8},
    {0.3f, 310, 400, 250, vowel::oh, vowel::oo, womanSize, 0.2f, 9},
};
constexpr Cry womenDie[] = {
    {1.2f, 380, 700, 300, vowel::ah, vowel::eh, womanSize, 0.4f, 10},
    {1.0f, 400, 640, 320, vowel::ee, vowel::ah, womanSize, 0.5f, 11},
    {1.3f, 350, 720, 280, vowel::ah, vowel::oh, womanSize, 0.4f, 12},
};

/// A gang member's shout: short, loud and rough, "hey!" or "hah!".
Wave Taunt(uint64_t variant) {
    const Vowel start = variant == 1 ? vowel::eh : vowel::ah;
    const Cry shout{0.35f, 200, 260, 170, start, vowel::ee, manSize, 0.8f, 20 + variant};
    Wave breath = Noise(Colour::Pink, 0.06f, 30 + variant).BandPass(1500, 1).Gain(Strike(0.06f));
    return breath.Gain(0.4f).Mix(Cried(shout), 1, 0.04f).Normalize(0.85f);
}

/// Police radio: a squelch, a few clipped syllables through a narrow band, and another squelch.
Wave Chatter(uint64_t variant) {
    RandomSequence random(variant);
    const Vowel vowels[] = {vowel::ah, vowel::eh, vowel::ee, vowel::oh, vowel::oo, vowel::uh};
    Wave talk = Wave::Silence(0.1f);
    float at = 0.1f;
    const int syllables = random.Int(5, 9);
    for (int i = 0; i < syllables; ++i) {
        const float length = random.Float(0.08f, 0.2f);
        const float hz = random.Float(110, 150);
        const Throat throat{Curve{{0, hz}, {length, hz * random.Float(0.85f, 1.15f)}},
                            random.Pick(vowels),
                            random.Pick(vowels),
                            manSize,
                            0.2f,
                            0};
        talk.Mix(Voice(length, throat, variant * 100 + i).Gain(Adsr(0.01f, 0.02f, 0.8f, length - 0.05f, 0.02f)), 1, at);
        at += length + random.Float(0.01f, 0.08f);
    }
    talk.Pad(0.1f).HighPass(500).LowPass(2600).Saturate(3).Crush(24);
    talk.Mix(Noise(Colour::White, talk.Seconds(), variant + 7).BandPass(3000, 1).Gain(0.05f));
    const Wave squelch = Noise(Colour::White, 0.06f, variant + 8).BandPass(2000, 2).Gain(Strike(0.06f, 0.001f));
    return talk.Mix(squelch, 0.6f).Mix(squelch, 0.6f, talk.Seconds() - 0.06f).Normalize(0.7f);
}

}  // namespace

std::vector<Effect> VoiceEffects() {
    return {
        {"MenHurt1", [] { return Cried(menHurt[0]); }},
        {"MenHurt2", [] { return Cried(menHurt[1]); }},
        {"MenHurt3", [] { return Cried(menHurt[2]); }},
        {"MenDie1", [] { return Cried(menDie[0]); }},
        {"MenDie2", [] { return Cried(menDie[1]); }},
        {"MenDie3", [] { return Cried(menDie[2]); }},
        {"WomenHurt1", [] { return Cried(womenHurt[0]); }},
        {"WomenHurt2", [] { return Cried(womenHurt[1]); }},
        {"WomenHurt3", [] { return Cried(womenHurt[2]); }},
        {"WomenDie1", [] { return Cried(womenDie[0]); }},
        {"WomenDie2", [] { return Cried(womenDie[1]); }},
        {"WomenDie3", [] { return Cried(womenDie[2]); }},
        {"Taunt1", [] { return Taunt(1); }},
        {"Taunt2", [] { return Taunt(2); }},
        {"PoliceChatter1", [] { return Chatter(1); }},
        {"PoliceChatter2", [] { return Chatter(2); }},
        {"PoliceChatter3", [] { return Chatter(3); }},
    };
}

}  // namespace kestrun::content::sound
