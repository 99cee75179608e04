#include "content/sound/music/composer.h"

#include <array>
#include <map>
#include <tuple>

#include "content/sound/music/melody.h"
#include "content/sound/music/notes.h"
#include "content/sound/music/stereo.h"
#include "content/sound/synth/source.h"
#include "engine/math/random.h"

namespace kestrun::content::sound {

namespace {

constexpr float softHit = 0.55f;     // loudness of an 'o' against an 'x'
constexpr float humanise = 0.12f;    // share by which a drum hit's loudness varies
constexpr float fadeIn = 0.05f;      // s
constexpr float fadeOut = 3;         // s
constexpr int hatVariants = 4;       // hats drawn in turn, so that no two in a row are alike
constexpr float chordSpread = 0.5f;  // of the field, from the lowest chord tone on the left to the highest
constexpr float crackleRate = 6;     // a second, of a record's clicks

float Strength(char mark) { return mark == 'x' ? 1 : mark == '.' ? 0 : softHit; }

/// Steps from `step` to the next mark in the pattern, or to the end of the bar.
int StepsToNext(std::string_view pattern, int step) {
    int next = step + 1;
    while (next < stepsPerBar && pattern[next] == '.') ++next;
    return next - step;
}

class Band {
public:
    explicit Band(const Style& style) : style(style), random(style.seed), step(60 / style.tempo / 4) {
        for (int i = 0; i < hatVariants; ++i) {
            hats[i] = drum::Hat(false, style.seed + 10 + i);
            openHats[i] = drum::Hat(true, style.seed + 20 + i);
        }
        verse = WriteTune(style, false, style.seed + 1);
        chorus = WriteTune(style, true, style.seed + 2);
    }

    Samples Play() {
        int bar = 0;
        for (const Section& section : style.form) {
            if (section.parts & Part::crash) mix.Mix(cymbal, 0.5f * style.drumLevel, -0.3f, Time(bar, 0), 0.2f);
            for (int i = 0; i < section.bars; ++i, ++bar) {
                if (section.parts & Part::drums) Drums(bar);
                if (section.parts & Part::bass) Bass(bar);
                if (section.parts & Part::chords) Chords(bar);
            }
            if (section.parts & Part::lead) Lead(section, bar - section.bars);
        }
        if (style.leadEcho > 0) leadLine.Echo(style.leadEcho * 4 * step, 0.35f, 0.35f);
        mix.Mix(leadLine, 0.5f * style.leadLevel, 0.15f, 0, 0.35f);
        if (style.warmth > 0) {
            mix.left.LowPass(style.warmth);
            mix.right.LowPass(style.warmth);
        }
        if (style.grit > 0) Grit(float(bar) * stepsPerBar * step);
        return mix.Finish(style.roomSeconds, style.roomLevel, fadeIn, fadeOut);
    }

private:
    /// s from the start of the song to that step of that bar, the off steps pushed late by the swing.
    float Time(int bar, int at) const {
        return (float(bar * stepsPerBar + at) + (at % 2 == 1 ? style.swing : 0)) * step;
    }

    void Hits(std::string_view pattern, const Wave* variants, int count, float gain, float pan, int bar) {
        if (pattern.empty()) return;
        for (int at = 0; at < stepsPerBar; ++at) {
            const float strength = Strength(pattern[at]);
            if (strength == 0) continue;
            const float level = strength * (1 - humanise * random.Float(0, 1)) * gain * style.drumLevel;
            mix.Mix(variants[(bar * stepsPerBar + at) % count], level, pan, Time(bar, at), 0.1f);
        }
    }

    void Drums(int bar) {
        Hits(style.kickPattern, &kick, 1, 0.9f, 0, bar);
        Hits(style.snarePattern, &snare, 1, 0.6f, 0.05f, bar);
        Hits(style.hatPattern, hats.data(), hatVariants, 0.25f, 0.35f, bar);
        Hits(style.openHatPattern, openHats.data(), hatVariants, 0.2f, -0.3f, bar);
    }

    void Bass(int bar) {
        const int root = ChordDegrees(style, bar)[0];
        for (int at = 0; at < stepsPerBar; ++at) {
            const char mark = style.bassPattern[at];
            if (mark == '.') continue;
            const int semitones =
                Semitones(style, root + (mark == '5' ? 4 : 0)) + 12 * style.bassOctave + (mark == '8' ? 12 : 0);
            const float seconds = float(StepsToNext(style.bassPattern, at)) * step * 0.9f;
            mix.Mix(Played(style.bassVoice, semitones, seconds),
                    0.45f * style.bassLevel * Strength(mark == 'o' ? 'o' : 'x'), 0, Time(bar, at));
        }
    }

    void Chords(int bar) {
        std::vector<int> chord = ChordDegrees(style, bar);
        if (style.powerChords) chord.resize(1);
        for (int at = 0; at < stepsPerBar; ++at) {
            const float strength = Strength(style.chordPattern[at]);
            if (strength == 0) continue;
            const float seconds = float(StepsToNext(style.chordPattern, at)) * step;
            for (size_t i = 0; i < chord.size(); ++i) {
                // Each chord sits within the octave above its root's place, so that the chords move little.
                const int semitones =
                    (Semitones(style, chord[i]) - style.key + 120) % 12 + style.key + 12 * style.chordOctave;
                const float pan = chord.size() > 1 ? chordSpread * (float(i) / float(chord.size() - 1) * 2 - 1) : 0;
                const float gain = 0.25f * style.chordLevel * strength / std::sqrt(float(chord.size()));
                mix.Mix(Played(style.chordVoice, semitones, seconds), gain, pan, Time(bar, at), 0.3f);
            }
        }
    }

    void Lead(const Section& section, int firstBar) {
        const std::vector<Note>& tune = section.parts & Part::chorus ? chorus : verse;
        const int tuneBars = int(style.progression.size());
        for (int start = 0; start + tuneBars <= section.bars; start += tuneBars) {
            for (const Note& note : tune) {
                const int bar = firstBar + start + note.step / stepsPerBar;
                const int semitones = Semitones(style, note.degree) + 12 * style.leadOctave;
                leadLine.Mix(Played(style.leadVoice, semitones, float(note.length) * step * 0.95f), note.velocity,
                             Time(bar, note.step % stepsPerBar));
            }
        }
    }

    /// A note as the instrument plays it. Songs repeat themselves, so each note is made once and kept.
    const Wave& Played(Instrument instrument, int semitones, float seconds) {
        const auto key = std::make_tuple(instrument, semitones, std::lround(seconds * 1000));
        auto found = played.find(key);
        if (found == played.end()) found = played.emplace(key, instrument(Hz(float(semitones)), seconds)).first;
        return found->second;
    }

    /// An old record's surface: hiss and now and then a click, a little different on each side.
    void Grit(float seconds) {
        for (Wave* side : {&mix.left, &mix.right}) {
            const uint64_t seed = style.seed + (side == &mix.left ? 30 : 31);
            Wave surface = Noise(Colour::Pink, seconds, seed).HighPass(2000).Gain(0.05f);
            surface.Mix(Dust(seconds, crackleRate, seed + 2).BandPass(3000, 1).Gain(3));
            side->Mix(surface, style.grit);
        }
    }

    const Style& style;
    RandomSequence random;
    float step;  // s, a sixteenth
    Stereo mix;
    Wave leadLine;
    Wave kick = style.kick(), snare = style.snare(style.seed), cymbal = drum::Cymbal(style.seed + 3);
    std::array<Wave, hatVariants> hats, openHats;
    std::vector<Note> verse, chorus;
    std::map<std::tuple<Instrument, int, long>, Wave> played;
};

}  // namespace

Samples Play(const Style& style) { return Band(style).Play(); }

float Duration(const Style& style) {
    int bars = 0;
    for (const Section& section : style.form) bars += section.bars;
    return float(bars) * 4 * 60 / style.tempo;
}

}  // namespace kestrun::content::sound
