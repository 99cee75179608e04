/*
 * Measures a sound and reshapes its level and length. The editing methods work directly on
 * `values` and return the same wave, so calls chain and their order matters: Normalize goes by the
 * peak it finds at that moment, so it belongs after the steps that change the level. Times in
 * seconds become frame counts through FramesOf alone, so cuts, pads, fades and offsets round
 * alike.
 */
#include "content/sound/synth/wave.h"

#include <algorithm>
#include <cmath>

namespace kestrun::content::sound {

namespace {

constexpr float cutFade = 0.004f;  // s, long enough that stopping a sound short makes no click

}  // namespace

// Rounds to the nearest frame; a negative time counts as 0, so a negative offset in Mix lands at
// the start.
int FramesOf(float seconds) { return std::max(0, int(std::lround(seconds * sampleRate))); }

Wave Wave::Silence(float seconds) { return Wave(std::vector<float>(FramesOf(seconds))); }

float Wave::Seconds() const { return float(values.size()) / sampleRate; }

float Wave::Peak() const {
    float peak = 0;
    for (const float value : values) peak = std::max(peak, std::abs(value));
    return peak;
}

float Wave::Rms() const {
    if (values.empty()) return 0;
    double sum = 0;
    for (const float value : values) sum += double(value) * value;
    return float(std::sqrt(sum / double(values.size())));
}

Wave& Wave::Gain(float factor) {
    for (float& value : values) value *= factor;
    return *this;
}

Wave& Wave::Gain(const Curve& envelope) {
    const std::vector<float> levels = envelope.Frames(int(values.size()));
    for (size_t i = 0; i < values.size(); ++i) values[i] *= levels[i];
    return *this;
}

Wave& Wave::Mix(const Wave& other, float gain, float at) {
    const size_t start = FramesOf(at);
    if (values.size() < start + other.values.size()) values.resize(start + other.values.size());
    // Taken only after the resize, which may move the samples elsewhere.
    float* into = values.data() + start;
    for (size_t i = 0; i < other.values.size(); ++i) into[i] += other.values[i] * gain;
    return *this;
}

Wave& Wave::Pad(float seconds) {
    values.resize(values.size() + FramesOf(seconds));
    return *this;
}

Wave& Wave::Cut(float seconds) {
    if (FramesOf(seconds) >= int(values.size())) return *this;
    values.resize(FramesOf(seconds));
    return FadeOut(std::min(cutFade, seconds));
}

Wave& Wave::FadeIn(float seconds) {
    const int frames = std::min(FramesOf(seconds), int(values.size()));
    for (int i = 0; i < frames; ++i) values[i] *= float(i) / float(frames);
    return *this;
}

Wave& Wave::FadeOut(float seconds) {
    const int frames = std::min(FramesOf(seconds), int(values.size()));
    const size_t start = values.size() - frames;
    // Mirrors FadeIn: over 4 frames the factors run 0.75, 0.5, 0.25, 0, so the last sample is
    // fully silent.
    for (int i = 0; i < frames; ++i) values[start + i] *= float(frames - 1 - i) / float(frames);
    return *this;
}

Wave& Wave::Normalize(float peak) {
    const float loudest = Peak();
    return loudest > 0 ? Gain(peak / loudest) : *this;
}

Wave& Wave::Loop(float crossfade) {
    // At most half the wave, so that head and tail never share a sample.
    const int fade = std::min(FramesOf(crossfade), int(values.size()) / 2);
    const size_t length = values.size() - fade;
    // How alike the two ends are decides the fold: alike ends add as they are, unrelated ones by power, and
    // either way the loudness holds through the fold.
    double both = 0, head = 0, tail = 0;
    for (int i = 0; i < fade; ++i) {
        both += double(values[i]) * values[length + i];
        head += double(values[i]) * values[i];
        tail += double(values[length + i]) * values[length + i];
    }
    const float likeness = head > 0 && tail > 0 ? std::clamp(float(both / std::sqrt(head * tail)), 0.f, 1.f) : 0;
    for (int i = 0; i < fade; ++i) {
        const float in = (float(i) + 0.5f) / float(fade), out = 1 - in;
        // At likeness 1 this is in + out = 1, a plain crossfade; at 0 it is 0.707 halfway, which
        // lifts the sum of unrelated ends by 1.41.
        const float power = std::sqrt(in * in + out * out + 2 * likeness * in * out);
        // The first sample becomes almost wholly values[length], which used to follow the last
        // sample kept, so the wrap runs on.
        values[i] = (values[i] * in + values[length + i] * out) / power;
    }
    values.resize(length);
    return *this;
}

Samples Wave::ToSamples() const { return Samples{1, sampleRate, values}; }

}  // namespace kestrun::content::sound
