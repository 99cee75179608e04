/// The band: drums, basses, chord voices and leads. A pitched instrument plays a note of a frequency (Hz) for a
/// length (s), and lets it ring out a little past that.
#pragma once

#include <cstdint>

#include "content/sound/synth/wave.h"

namespace kestrun::content::sound {

using Instrument = Wave (*)(float hz, float seconds);

namespace drum {
Wave Kick();
Wave Snare(uint64_t seed);
Wave Clap(uint64_t seed);
Wave Hat(bool open, uint64_t seed);
Wave Cymbal(uint64_t seed);
/// A soft, dusty kit for slow songs: the kick rounder, the snare a brushed rim.
Wave SoftKick();
Wave Rim(uint64_t seed);
}  // namespace drum

namespace instrument {
Wave SynthBass(float hz, float seconds);      ///< a saw whose filter snaps shut
Wave RoundBass(float hz, float seconds);      ///< sine and a little grit, plucked
Wave DriveBass(float hz, float seconds);      ///< distorted, for rock
Wave ShinePad(float hz, float seconds);       ///< a wide supersaw chord voice
Wave ElectricPiano(float hz, float seconds);  ///< a warm bell-like key, a little out of true as old tape is
Wave PowerChord(float hz, float seconds);     ///< root, fifth and octave through a hot amplifier
Wave Pluck(float hz, float seconds);          ///< a bright, short synth lead
Wave SoftLead(float hz, float seconds);       ///< a mellow triangle with a slow vibrato
Wave ScreamLead(float hz, float seconds);     ///< a square that sings over guitars
}  // namespace instrument

}  // namespace kestrun::content::sound
