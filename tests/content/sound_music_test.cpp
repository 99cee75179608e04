// The composer and the radio's songs: timing, harmony, and what the radio gets.
#include <cmath>

#include <gtest/gtest.h>

#include "content/sound/music/melody.h"
#include "content/sound/music/notes.h"
#include "content/sound/sounds.h"

namespace kestrun::content::sound {
namespace {

/// Four bars of a kick alone at 120 beats a minute: a kick every half second.
Style KickAlone(float swing = 0) {
    Style style;
    style.tempo = 120;
    style.progression = {0, 3, 4, 0};
    style.kickPattern = "x...x...x...x...";
    style.swing = swing;
    style.form = {{4, Part::drums}};
    return style;
}

/// s at which the left side first rises above a quarter of its peak after each quiet spell.
std::vector<float> Onsets(const Samples& song) {
    std::vector<float> onsets;
    float peak = 0;
    for (float v : song.values) peak = std::max(peak, std::abs(v));
    const size_t quiet = size_t(song.rate) / 10;
    size_t lastLoud = 0;
    for (size_t frame = 0; frame * 2 < song.values.size(); ++frame) {
        if (std::abs(song.values[frame * 2]) <= peak / 4) continue;
        if (onsets.empty() || frame - lastLoud > quiet) onsets.push_back(float(frame) / float(song.rate));
        lastLoud = frame;
    }
    return onsets;
}

TEST(SoundMusic, BeatsFallWhereTheTempoPutsThem) {
    const Samples song = Play(KickAlone());
    EXPECT_EQ(song.channels, 2);
    EXPECT_FLOAT_EQ(Duration(KickAlone()), 8);
    const std::vector<float> onsets = Onsets(song);
    ASSERT_GE(onsets.size(), 12u);  // the last few may sink into the closing fade
    EXPECT_LT(onsets[0], 0.05f);    // under the opening fade
    for (size_t i = 1; i < onsets.size(); ++i) EXPECT_NEAR(onsets[i], 0.5f * float(i), 0.01f) << i;
    EXPECT_EQ(Play(KickAlone()).values, song.values);  // the same style plays the same song
}

TEST(SoundMusic, SwingDelaysTheOffSteps) {
    Style style = KickAlone(0.5f);
    style.kickPattern = "x......x........";  // the second hit falls on an off step
    const std::vector<float> onsets = Onsets(Play(style));
    ASSERT_GE(onsets.size(), 3u);
    EXPECT_NEAR(onsets[1], 7.5f * 0.125f, 0.01f);  // step 7 of 0.125 s, half a step late
    EXPECT_NEAR(onsets[2], 2, 0.01f);              // the next bar's downbeat, on time
}

TEST(SoundMusic, TunesStayInTheKeyAndLandOnTheChords) {
    for (const bool minor : {false, true}) {
        Style style = KickAlone();
        style.minor = minor;
        style.progression = {0, 5, 3, 4};
        style.leadDensity = 0.6f;
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            const std::vector<Note> tune = WriteTune(style, seed % 2 == 0, seed);
            ASSERT_FALSE(tune.empty());
            EXPECT_EQ(tune.back().degree % 7, 0) << "ends at home";
            int end = 0;
            for (const Note& note : tune) {
                EXPECT_GE(note.step, end) << "notes never overlap";
                end = note.step + note.length;
                if (note.step % 4 != 0 || &note == &tune.back()) continue;
                const std::vector<int> chord = ChordDegrees(style, note.step / stepsPerBar);
                const bool inChord =
                    std::any_of(chord.begin(), chord.end(), [&](int d) { return (note.degree - d) % 7 == 0; });
                EXPECT_TRUE(inChord) << "a note on the beat belongs to its bar's chord";
            }
            EXPECT_LE(end, 4 * stepsPerBar);
        }
    }
    const Style minor = [] {
        Style style;
        style.minor = true;
        style.key = -5;
        return style;
    }();
    EXPECT_EQ(Semitones(minor, 2), -2);   // E minor's third is G
    EXPECT_EQ(Semitones(minor, -1), -7);  // and below its home note lies D
    EXPECT_NEAR(Hz(note::c4), 261.63f, 0.01f);
}

TEST(SoundMusic, TheRadioHasThreeStereoSongsOfAMinuteOrMore) {
    ASSERT_EQ(SongNames().size(), 3u);
    for (const Sound& song : Songs()) {
        SCOPED_TRACE(std::string(song.name));
        const Samples samples = song.make();
        ASSERT_EQ(samples.channels, 2);
        const float seconds = float(samples.values.size()) / 2 / float(samples.rate);
        EXPECT_GE(seconds, 60);
        EXPECT_LE(seconds, 95);
        float peak = 0, sideDifference = 0;
        for (size_t i = 0; i + 1 < samples.values.size(); i += 2) {
            peak = std::max({peak, std::abs(samples.values[i]), std::abs(samples.values[i + 1])});
            sideDifference += std::abs(samples.values[i] - samples.values[i + 1]);
        }
        EXPECT_LT(peak, 1);
        EXPECT_GT(sideDifference / seconds / float(samples.rate), 0.005f);  // stereo, not one side copied
        // No dead air until the fade: every two seconds has something playing.
        const size_t window = 2 * size_t(samples.rate) * 2;
        for (size_t start = 0; start + window < samples.values.size() - 4 * window; start += window) {
            double sum = 0;
            for (size_t i = start; i < start + window; ++i) sum += samples.values[i] * samples.values[i];
            EXPECT_GT(std::sqrt(sum / double(window)), 0.01) << "at " << float(start) / 2 / float(samples.rate) << " s";
        }
    }
}

}  // namespace
}  // namespace kestrun::content::sound
