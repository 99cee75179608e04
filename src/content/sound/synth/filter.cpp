// A state-variable filter in its trapezoidal form: stable while its cutoff moves every sample, which sweeps need.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sound/synth/wave.h"

namespace kestrun::content::sound {

namespace {

constexpr float lowestCutoff = 10;      // Hz
constexpr float highestCutoff = 0.45f;  // of the sample rate, short of where the filter folds over
constexpr float leastResonance = 0.1f;
constexpr size_t coefficientBlock = 8;  // frames between updates of a moving cutoff, far too few to hear

enum class Pass { Low, High, Band };

void Filter(std::vector<float>& values, const Curve& cutoff, float resonance, Pass pass) {
    const std::vector<float> cutoffs = cutoff.Frames(int(values.size()));
    const float damping = 1 / std::max(resonance, leastResonance);
    float state1 = 0, state2 = 0;
    float lastCutoff = -1, a1 = 0, a2 = 0, a3 = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i % coefficientBlock == 0 && cutoffs[i] != lastCutoff) {
            lastCutoff = cutoffs[i];
            const float hz = std::clamp(lastCutoff, lowestCutoff, highestCutoff * sampleRate);
            const float g = std::tan(std::numbers::pi_v<float> * hz / sampleRate);
            a1 = 1 / (1 + g * (g + damping));
            a2 = g * a1;
            a3 = g * a2;
        }
        const float input = values[i];
        const float v3 = input - state2;
        const float band = a1 * state1 + a2 * v3;
        const float low = state2 + a2 * state1 + a3 * v3;
        state1 = 2 * band - state1;
        state2 = 2 * low - state2;
        switch (pass) {
            case Pass::Low: values[i] = low; break;
            case Pass::High: values[i] = input - damping * band - low; break;
            case Pass::Band: values[i] = damping * band; break;
        }
    }
}

}  // namespace

Wave& Wave::LowPass(const Curve& cutoff, float resonance) {
    Filter(values, cutoff, resonance, Pass::Low);
    return *this;
}

Wave& Wave::HighPass(const Curve& cutoff, float resonance) {
    Filter(values, cutoff, resonance, Pass::High);
    return *this;
}

Wave& Wave::BandPass(const Curve& centre, float resonance) {
    Filter(values, centre, resonance, Pass::Band);
    return *this;
}

}  // namespace kestrun::content::sound
