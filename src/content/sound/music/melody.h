/// The harmony of a style, and melodies written over it: which notes a bar's chord holds, and a tune of a few bars
/// that hangs on those notes on the beat and walks by steps between.
#pragma once

#include <vector>

#include "content/sound/music/composer.h"

namespace kestrun::content::sound {

constexpr int stepsPerBar = 16;

struct Note {
    int step = 0;    ///< from the start of the tune
    int length = 1;  ///< steps
    int degree = 0;  ///< of the scale, counted from the home note; 7 is an octave up
    float velocity = 1;
};

/// Semitones from middle A of a scale degree in the style's key.
int Semitones(const Style& style, int degree);
/// The scale degrees of the chord of that bar, from its root up.
std::vector<int> ChordDegrees(const Style& style, int bar);
/// A tune as long as one round of the chords, its second half echoing the rhythm of its first, ending at home.
std::vector<Note> WriteTune(const Style& style, bool chorus, uint64_t seed);

}  // namespace kestrun::content::sound
