/*
 * Describes three songs as data and offers them as a list of names and makers. Each private
 * function starts from a new `Style`, sets what sets its song apart and leaves the other fields at
 * their defaults. The list pairs each name with a lambda that builds the style and hands it to
 * `Play`, so making the list renders no sound; that work waits until `make` is called. The
 * patterns are strings of 16 steps, to be read against each other column by column.
 */
#include "content/sound/music/songs.h"

#include "content/sound/music/composer.h"

namespace kestrun::content::sound {

namespace {

// Flags joined with `|`: a section of the form adds lead, chorus or crash to these, or names
// single parts for a thinner sound.
constexpr unsigned band = Part::drums | Part::bass | Part::chords;

/// Bright synth-pop: a driving four-on-the-floor, octave bass, a wide pad and a plucked lead with a dotted echo.
Style NeonSkyline() {
    Style style;
    style.tempo = 118;
    style.key = -2;  // G
    style.progression = {0, 4, 5, 3};
    style.kickPattern = "x...x...x...x...";
    style.snarePattern = "....x.......x...";
    style.snare = &drum::Clap;
    style.hatPattern = "xo.oxo.oxo.oxo.o";
    // Counting steps from 0, these fall on 2, 6, 10 and 14, just the gaps that `hatPattern`
    // leaves; change the two together or the hats will collide.
    style.openHatPattern = "..x...x...x...x.";
    style.chordPattern = "x...............";
    style.bassPattern = "x.8.x.8.x.8.x.8.";
    style.bassVoice = &instrument::SynthBass;
    style.chordVoice = &instrument::ShinePad;
    style.leadVoice = &instrument::Pluck;
    style.leadDensity = 0.45f;
    style.leadEcho = 0.75f;
    style.form = {{4, Part::chords},
                  {4, band},
                  {8, band | Part::lead | Part::crash},
                  {8, band | Part::lead | Part::chorus | Part::crash},
                  {4, Part::chords | Part::lead},
                  {8, band | Part::lead | Part::chorus | Part::crash},
                  {4, Part::chords | Part::drums}};
    style.seed = 118;
    return style;
}

/// Laid-back lo-fi: swung, dusty drums, soft seventh chords on an electric piano, a round bass, a record's crackle.
Style HarbourLights() {
    Style style;
    style.tempo = 80;
    // Keys count semitones from A: 3 up is C here, as 2 down is G and 5 down is E in the other
    // songs.
    style.key = 3;  // C
    style.progression = {3, 2, 1, 0};
    style.sevenths = true;
    style.swing = 0.3f;
    style.kickPattern = "x.......x.x.....";
    style.snarePattern = "....x.......x...";
    style.kick = &drum::SoftKick;
    style.snare = &drum::Rim;
    style.hatPattern = "x.o.x.o.x.o.x.oo";
    style.chordPattern = "x.......x.....x.";
    // Shares steps 0 and 8 with both the kick and the chords; only step 6 is the bass's own.
    style.bassPattern = "x.....x.x.......";
    style.bassVoice = &instrument::RoundBass;
    style.chordVoice = &instrument::ElectricPiano;
    style.leadVoice = &instrument::SoftLead;
    style.bassOctave = -3;
    style.chordLevel = 1.3f;
    style.leadDensity = 0.3f;
    style.form = {{2, Part::chords},
                  {8, band | Part::lead},
                  {8, band | Part::lead | Part::chorus},
                  {4, band},
                  {2, Part::chords | Part::bass}};
    style.roomSeconds = 2;
    style.roomLevel = 0.35f;
    style.warmth = 4500;
    style.grit = 0.6f;
    style.seed = 80;
    return style;
}

/// Driving electro-rock: chugging power chords, a pounding bass, a rock beat and a singing square lead.
Style IronCircuit() {
    Style style;
    style.tempo = 140;
    style.key = -5;  // E
    style.minor = true;
    style.progression = {0, 5, 2, 6};
    style.powerChords = true;
    style.kickPattern = "x.....x.x.x.....";
    // Hits steps 4, 12 and 15, between the kick's 0, 6, 8 and 10, so that the two drums never
    // coincide.
    style.snarePattern = "....x.......x..o";
    style.hatPattern = "x.x.x.x.x.x.x.x.";
    style.chordPattern = "x.x.x.x.x.x.x.x.";
    // Strikes on the same eight even steps as the chords, which locks bass and guitar together.
    style.bassPattern = "x.x.x.x.x.x.x.8.";
    style.bassVoice = &instrument::DriveBass;
    style.chordVoice = &instrument::PowerChord;
    style.leadVoice = &instrument::ScreamLead;
    style.chordLevel = 0.8f;
    style.leadDensity = 0.4f;
    style.leadEcho = 0.5f;
    style.form = {{4, Part::chords | Part::drums | Part::crash},
                  {8, band | Part::lead},
                  {8, band | Part::lead | Part::chorus | Part::crash},
                  {4, Part::drums | Part::bass},
                  {8, band | Part::lead | Part::crash},
                  {8, band | Part::lead | Part::chorus | Part::crash},
                  {4, Part::chords | Part::drums | Part::crash}};
    style.roomSeconds = 1.2f;
    style.roomLevel = 0.2f;
    style.seed = 140;
    return style;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. `Songs` copies it in this order, which is the order the radio steps through.
const std::vector<Song>& RadioSongs() {
    static const std::vector<Song> songs{
        {"SongNeonSkyline", [] { return Play(NeonSkyline()); }},
        {"SongHarbourLights", [] { return Play(HarbourLights()); }},
        {"SongIronCircuit", [] { return Play(IronCircuit()); }},
    };
    return songs;
}

}  // namespace kestrun::content::sound
