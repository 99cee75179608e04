#include <array>
#include <cmath>
#include <numbers>

#include "content/sound/synth/wave.h"

namespace kestrun::content::sound {

namespace {

constexpr float echoFloor = 0.01f;      // a repeat this faint, against the first, is where an echo ends
constexpr float echoDarkening = 0.35f;  // share of each repeat's highs that is lost, 0..1
// Frames between a room's reflections at 44.1 kHz: mutually prime, so that their repeats never line up.
constexpr std::array<int, 6> combDelays{1116, 1188, 1277, 1356, 1491, 1617};
constexpr std::array<int, 2> diffuserDelays{556, 441};
constexpr float roomDamping = 0.3f;  // share of highs that each reflection loses
constexpr float diffusion = 0.5f;    // of the all-pass steps that smear the reflections

/// A delay whose output feeds back on itself through a one-pole low pass.
struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float feedback = 0, damping = 0, held = 0;

    float Step(float input) {
        const float out = line[at];
        held = out * (1 - damping) + held * damping;
        line[at] = input + held * feedback;
        if (++at == line.size()) at = 0;
        return out;
    }
};

struct Diffuser {
    std::vector<float> line;
    size_t at = 0;

    float Step(float input) {
        const float delayed = line[at];
        const float out = delayed - input;
        line[at] = input + delayed * diffusion;
        if (++at == line.size()) at = 0;
        return out;
    }
};

}  // namespace

Wave& Wave::Saturate(float drive) {
    const float full = std::tanh(drive);
    for (float& value : values) value = std::tanh(drive * value) / full;
    return *this;
}

Wave& Wave::Crush(float levels) {
    for (float& value : values) value = std::round(value * levels) / levels;
    return *this;
}

Wave& Wave::Ring(const Curve& frequency) {
    const std::vector<float> hz = frequency.Frames(int(values.size()));
    double phase = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] *= float(std::sin(2 * std::numbers::pi * phase));
        phase += double(hz[i]) / sampleRate;
        phase -= std::floor(phase);
    }
    return *this;
}

Wave& Wave::Echo(float delay, float feedback, float mix) {
    const size_t step = std::max(1, FramesOf(delay));
    const int repeats = feedback > 0 && feedback < 1 ? int(std::ceil(std::log(echoFloor) / std::log(feedback))) : 1;
    const size_t dryLength = values.size();
    Pad(delay * float(repeats));
    std::vector<float> repeated(values.size());
    float held = 0;
    for (size_t i = step; i < values.size(); ++i) {
        const float dry = i - step < dryLength ? values[i - step] : 0;
        const float fed = dry + repeated[i - step] * feedback;
        held = fed * (1 - echoDarkening) + held * echoDarkening;
        repeated[i] = held;
    }
    for (size_t i = 0; i < values.size(); ++i) values[i] += repeated[i] * mix;
    return *this;
}

Wave& Wave::Reverb(float seconds, float mix, int spread) {
    Pad(seconds);
    std::array<Comb, combDelays.size()> combs;
    for (size_t i = 0; i < combs.size(); ++i) {
        const int frames = combDelays[i] + spread;
        combs[i].line.assign(frames, 0);
        // Each pass round the loop loses its share of 60 dB over the whole tail.
        combs[i].feedback = std::pow(10.f, -3.f * float(frames) / sampleRate / seconds);
        combs[i].damping = roomDamping;
    }
    std::array<Diffuser, diffuserDelays.size()> diffusers;
    for (size_t i = 0; i < diffusers.size(); ++i) diffusers[i].line.assign(diffuserDelays[i] + spread, 0);
    const float share = 1.f / float(combs.size());
    for (float& value : values) {
        float wet = 0;
        for (Comb& comb : combs) wet += comb.Step(value);
        wet *= share;
        for (Diffuser& diffuser : diffusers) wet = diffuser.Step(wet);
        value += wet * mix;
    }
    return *this;
}

}  // namespace kestrun::content::sound
