/// Writes and plays a song from a style: chords one a bar, a bass, drums, and a lead whose melody is drawn from the
/// seed, all laid out in sections. The same style always gives the same song.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/sound/music/instruments.h"

namespace kestrun::content::sound {

/// Who plays in a section.
enum Part : unsigned {
    drums = 1,
    bass = 2,
    chords = 4,
    lead = 8,
    crash = 16,   ///< a cymbal opens the section
    chorus = 32,  ///< the lead plays the chorus's tune, higher and busier, rather than the verse's
};

struct Section {
    int bars = 4;
    unsigned parts = 0;
};

struct Style {
    float tempo = 120;  ///< beats a minute; a bar is four beats of four steps
    int key = 0;        ///< semitones from A of the home note
    bool minor = false;
    std::vector<int> progression;  ///< scale degrees counted from 0, one chord a bar, round and round
    bool sevenths = false;         ///< four-note chords rather than three
    bool powerChords = false;      ///< the chord voice plays only roots, and adds its own fifths
    float swing = 0;               ///< share of a step by which every second step comes late

    // A pattern is sixteen steps of a bar: 'x' strikes, 'o' strikes softly, '.' rests. The bass also takes '8' for
    // the octave above and '5' for the fifth.
    std::string_view kickPattern, snarePattern, hatPattern, openHatPattern, chordPattern, bassPattern;
    Wave (*kick)() = &drum::Kick;
    Wave (*snare)(uint64_t seed) = &drum::Snare;

    Instrument bassVoice = nullptr, chordVoice = nullptr, leadVoice = nullptr;
    int bassOctave = -2, chordOctave = -1, leadOctave = 0;  ///< octaves from the key's middle A
    float bassLevel = 1, chordLevel = 1, leadLevel = 1, drumLevel = 1;
    float leadDensity = 0.5f;  ///< 0..1, how busy the melody is
    float leadEcho = 0;        ///< beats between the lead's echoes; 0 for none

    std::vector<Section> form;
    float roomSeconds = 1.5f;  ///< s the room's tail lasts
    float roomLevel = 0.3f;
    float warmth = 0;  ///< Hz above which the whole song is dulled, as an old record is; 0 leaves it bright
    float grit = 0;    ///< level of a record's crackle and hiss
    uint64_t seed = 1;
};

Samples Play(const Style& style);
/// s, how long the song runs before its tail.
float Duration(const Style& style);

}  // namespace kestrun::content::sound
