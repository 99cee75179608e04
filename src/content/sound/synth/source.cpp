#include "content/sound/synth/source.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/random.h"

namespace kestrun::content::sound {

namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr float brownLeak = 0.02f;    // how fast brown noise drifts back to the middle, per sample
constexpr float brownLevel = 3.5f;    // brings brown noise up to about the loudness of white
constexpr float voiceOffset = 0.37f;  // of a cycle between the start phases of a supersaw's voices

/// Rounds off a jump in the wave that falls between two samples, which would otherwise alias into a hiss.
float Blep(float t, float step) {
    if (t < step) {
        t /= step;
        return t + t - t * t - 1;
    }
    if (t > 1 - step) {
        t = (t - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

float Sample(Shape shape, float t, float step, float width) {
    switch (shape) {
        case Shape::Sine: return float(std::sin(turn * t));
        case Shape::Saw: return 2 * t - 1 - Blep(t, step);
        case Shape::Square: {
            const float fall = t + 1 - width;
            return (t < width ? 1.f : -1.f) + Blep(t, step) - Blep(fall - std::floor(fall), step);
        }
        case Shape::Triangle: return 4 * std::abs(t - 0.5f) - 1;
    }
    return 0;
}

Wave Oscillate(Shape shape, const std::vector<float>& hz, float width, float startPhase) {
    Wave wave(std::vector<float>(hz.size()));
    double phase = startPhase;
    for (size_t i = 0; i < hz.size(); ++i) {
        const float step = std::min(hz[i] / sampleRate, 0.5f);
        wave.values[i] = Sample(shape, float(phase), step, width);
        phase += step;
        phase -= std::floor(phase);
    }
    return wave;
}

}  // namespace

Wave Tone(Shape shape, float seconds, const Curve& frequency, float width) {
    return Oscillate(shape, frequency.Frames(FramesOf(seconds)), width, 0);
}

Wave Fm(float seconds, const Curve& frequency, float ratio, const Curve& depth) {
    Wave wave = Wave::Silence(seconds);
    const int frames = int(wave.values.size());
    const std::vector<float> hz = frequency.Frames(frames);
    const std::vector<float> index = depth.Frames(frames);
    double carrier = 0, modulator = 0;
    for (int i = 0; i < frames; ++i) {
        wave.values[i] = float(std::sin(turn * carrier + index[i] * std::sin(turn * modulator)));
        carrier += double(hz[i]) / sampleRate;
        modulator += double(hz[i]) * ratio / sampleRate;
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
    }
    return wave;
}

Wave Supersaw(float seconds, const Curve& frequency, int voices, float cents) {
    const std::vector<float> hz = frequency.Frames(FramesOf(seconds));
    Wave wave = Wave::Silence(seconds);
    for (int voice = 0; voice < voices; ++voice) {
        const float place = voices > 1 ? float(voice) / float(voices - 1) * 2 - 1 : 0;
        const float ratio = std::pow(2.f, place * cents / 1200);
        std::vector<float> detuned = hz;
        for (float& value : detuned) value *= ratio;
        // Each voice starts at its own point of the cycle, or they would all click together at the start.
        wave.Mix(Oscillate(Shape::Saw, detuned, 0.5f, float(voice) * voiceOffset), 1 / std::sqrt(float(voices)));
    }
    return wave;
}

Wave Noise(Colour colour, float seconds, uint64_t seed) {
    Wave wave = Wave::Silence(seconds);
    RandomSequence random(seed);
    float b0 = 0, b1 = 0, b2 = 0, brown = 0;
    for (float& value : wave.values) {
        const float white = random.Float(-1, 1);
        switch (colour) {
            case Colour::White: value = white; break;
            case Colour::Pink:
                // Three leaky sums of white noise at spaced rates add up to a fall of 3 dB an octave.
                b0 = 0.99765f * b0 + white * 0.0990460f;
                b1 = 0.96300f * b1 + white * 0.2965164f;
                b2 = 0.57000f * b2 + white * 1.0526913f;
                value = (b0 + b1 + b2 + white * 0.1848f) * 0.25f;
                break;
            case Colour::Brown:
                brown = (brown + brownLeak * white) / (1 + brownLeak);
                value = brown * brownLevel;
                break;
        }
    }
    return wave;
}

Wave Dust(float seconds, float rate, uint64_t seed) {
    Wave wave = Wave::Silence(seconds);
    RandomSequence random(seed);
    const float chance = rate / sampleRate;
    for (float& value : wave.values) {
        if (random.Chance(chance)) value = random.Float(-1, 1);
    }
    return wave;
}

}  // namespace kestrun::content::sound
