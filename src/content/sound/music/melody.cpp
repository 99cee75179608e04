#include "content/sound/music/melody.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/math/random.h"

namespace kestrun::content::sound {

namespace {

constexpr std::array<int, 7> majorScale{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> minorScale{0, 2, 3, 5, 7, 8, 10};
constexpr int lowestDegree = -2, highestDegree = 9;  // the tune's range around the home note
constexpr int chorusLift = 2;                        // degrees by which a chorus sits higher
constexpr int longestNote = 6;                       // steps

int FloorDivide(int value, int by) { return value >= 0 ? value / by : (value - by + 1) / by; }

/// Steps of one bar on which notes start: always the downbeat, more on beats than between them.
std::vector<int> Rhythm(float density, RandomSequence& random) {
    std::vector<int> starts{0};
    for (int step = 1; step < stepsPerBar; ++step) {
        const float chance = step % 4 == 0 ? density * 1.4f : step % 2 == 0 ? density * 0.8f : density * 0.3f;
        if (random.Chance(chance)) starts.push_back(step);
    }
    return starts;
}

int NearestChordTone(const std::vector<int>& chord, int degree) {
    int best = degree, distance = 99;
    for (const int root : chord) {
        for (int octave = -1; octave <= 1; ++octave) {
            const int candidate = root + 7 * octave;
            if (std::abs(candidate - degree) < distance) distance = std::abs(candidate - degree), best = candidate;
        }
    }
    return best;
}

}  // namespace

int Semitones(const Style& style, int degree) {
    const auto& scale = style.minor ? minorScale : majorScale;
    const int octave = FloorDivide(degree, 7);
    return style.key + scale[degree - octave * 7] + 12 * octave;
}

std::vector<int> ChordDegrees(const Style& style, int bar) {
    const int root = style.progression[bar % style.progression.size()];
    std::vector<int> chord{root, root + 2, root + 4};
    if (style.sevenths) chord.push_back(root + 6);
    return chord;
}

std::vector<Note> WriteTune(const Style& style, bool chorus, uint64_t seed) {
    RandomSequence random(seed);
    const int bars = int(style.progression.size());
    const float density = std::min(1.f, style.leadDensity * (chorus ? 1.3f : 1));
    const int lift = chorus ? chorusLift : 0;
    std::vector<std::vector<int>> rhythms;
    for (int bar = 0; bar < bars; ++bar) {
        // The second half of the tune answers the first in the same rhythm, which makes it a phrase.
        rhythms.push_back(bar < (bars + 1) / 2 ? Rhythm(density, random) : rhythms[bar - (bars + 1) / 2]);
    }
    std::vector<Note> tune;
    int degree = lift;
    for (int bar = 0; bar < bars; ++bar) {
        const std::vector<int> chord = ChordDegrees(style, bar);
        for (const int step : rhythms[bar]) {
            const bool onBeat = step % 4 == 0;
            const int low = lowestDegree + lift, high = highestDegree + lift;
            // On the beat the tune leans on the chord, even if that takes it a little out of its range.
            if (onBeat) {
                degree = NearestChordTone(chord, std::clamp(degree + random.Int(-2, 3), low, high));
            } else {
                degree = std::clamp(degree + random.Pick(std::array{-1, 1, 1, 2, -2}), low, high);
            }
            tune.push_back({bar * stepsPerBar + step, 1, degree, onBeat ? 1.f : random.Float(0.7f, 0.9f)});
        }
    }
    tune.back().degree = NearestChordTone({0, 7}, tune.back().degree);  // end at home
    for (size_t i = 0; i < tune.size(); ++i) {
        const int next = i + 1 < tune.size() ? tune[i + 1].step : bars * stepsPerBar;
        tune[i].length = std::clamp(next - tune[i].step, 1, i + 1 < tune.size() ? longestNote : stepsPerBar);
    }
    return tune;
}

}  // namespace kestrun::content::sound
