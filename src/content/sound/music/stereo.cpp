#include "content/sound/music/stereo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrun::content::sound {

namespace {

constexpr int roomSpread = 23;  // frames by which the right side's room differs from the left's

}  // namespace

void Stereo::Mix(const Wave& part, float gain, float pan, float at, float wet) {
    // Equal power across the field, so that a part keeps its loudness wherever it stands.
    const float angle = (std::clamp(pan, -1.f, 1.f) + 1) * std::numbers::pi_v<float> / 4;
    left.Mix(part, gain * std::cos(angle), at);
    right.Mix(part, gain * std::sin(angle), at);
    if (wet > 0) room.Mix(part, gain * wet, at);
}

Samples Stereo::Finish(float roomSeconds, float roomLevel, float fadeIn, float fadeOut) {
    left.Mix(Wave(room).Reverb(roomSeconds, 1).Gain(roomLevel));
    right.Mix(Wave(room).Reverb(roomSeconds, 1, roomSpread).Gain(roomLevel));
    const size_t frames = std::max(left.values.size(), right.values.size());
    left.values.resize(frames);
    right.values.resize(frames);
    for (Wave* side : {&left, &right}) side->FadeIn(fadeIn).FadeOut(fadeOut);
    const float peak = std::max(left.Peak(), right.Peak());
    Samples samples{2, sampleRate, std::vector<float>(frames * 2)};
    const float scale = peak > 0 ? safePeak / peak : 1;
    for (size_t i = 0; i < frames; ++i) {
        samples.values[2 * i] = left.values[i] * scale;
        samples.values[2 * i + 1] = right.values[i] * scale;
    }
    return samples;
}

}  // namespace kestrun::content::sound
