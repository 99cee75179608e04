/// Notes as the music and the jingles name them: semitones from the A below middle C, and their frequencies.
#pragma once

#include <cmath>

namespace kestrun::content::sound {

constexpr float concertA = 440;  ///< Hz, the A above middle C

/// Hz of the note that many semitones from middle A, `0` being 440 Hz.
inline float Hz(float semitones) { return concertA * std::pow(2.f, semitones / 12); }

/// Semitones of some notes above and below middle A, for tunes written by hand.
namespace note {
constexpr int c4 = -9, d4 = -7, e4 = -5, f4 = -4, g4 = -2, a4 = 0, b4 = 2, c5 = 3, d5 = 5, e5 = 7, g5 = 10, c6 = 15;
}  // namespace note

}  // namespace kestrun::content::sound
