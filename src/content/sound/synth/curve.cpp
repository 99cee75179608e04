/*
 * Evaluates curves: the segments give a value, the wobble multiplies it, then scale and offset
 * apply. `At` looks up a single moment, while `Frames` walks a whole run of samples for the synth;
 * both must follow the same steps in the same order. Points have to be listed in order of time,
 * since both searches rely on it. The modifiers return changed copies, so a curve can be shared
 * and varied.
 */
#include "content/sound/synth/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sound/synth/wave.h"

namespace kestrun::content::sound {

namespace {

// `t` runs from 0 to 1 along the segment. Halfway, a straight bend has made 50% of the change, a
// fast one 87.5% and a slow one 12.5%; a ratio bend from 800 to 200 stands at 400.
float Blend(const Curve::Point& from, const Curve::Point& to, float t) {
    switch (to.bend) {
        case Curve::Bend::Straight: break;
        case Curve::Bend::Ratio: return from.value * std::pow(to.value / from.value, t);
        case Curve::Bend::Fast: t = 1 - (1 - t) * (1 - t) * (1 - t); break;
        case Curve::Bend::Slow: t = t * t * t; break;
    }
    return from.value + (to.value - from.value) * t;
}

}  // namespace

Curve::Curve(float constant) : points{{0, constant}} {}

Curve::Curve(std::initializer_list<Point> list) : points(list) {
    // Keeps at least one point, since `At`, `Frames` and `End` read the first or last without
    // checking.
    if (points.empty()) points.push_back({});
}

// Replaces any earlier wobble, as a curve holds only one. Its depth is relative to the value
// before `Plus`: 100 with depth 0.5, plus 50, swings between 100 and 200.
Curve Curve::Wobble(float rate, float depth) const {
    Curve wobbled = *this;
    wobbled.wobbleRate = rate;
    wobbled.wobbleDepth = depth;
    return wobbled;
}

Curve Curve::Times(float factor) const {
    Curve scaled = *this;
    scaled.scale *= factor;
    // The offset scales too, so that calls act in the order written: 100 plus 10, times 2, is 220.
    scaled.offset *= factor;
    return scaled;
}

Curve Curve::Plus(float more) const {
    Curve moved = *this;
    moved.offset += more;
    return moved;
}

float Curve::At(float seconds) const {
    // Finds the first point later than `seconds`, so a point exactly at that time already counts
    // as reached.
    const auto next = std::upper_bound(points.begin(), points.end(), seconds,
                                       [](float time, const Point& point) { return time < point.time; });
    float value = 0;
    if (next == points.begin()) {
        value = points.front().value;
    } else if (next == points.end()) {
        value = points.back().value;
    } else {
        const Point& from = *(next - 1);
        const float span = next->time - from.time;
        value = span > 0 ? Blend(from, *next, (seconds - from.time) / span) : next->value;
    }
    if (wobbleDepth != 0) value *= 1 + wobbleDepth * std::sin(2 * std::numbers::pi_v<float> * wobbleRate * seconds);
    return value * scale + offset;
}

std::vector<float> Curve::Frames(int count) const {
    std::vector<float> values(std::max(count, 0));
    // Walks the segments in step with the frames, and turns the wobble by a fixed rotation each frame.
    size_t next = 0;
    const double turn = 2 * std::numbers::pi * wobbleRate / sampleRate;
    const double turnCos = std::cos(turn), turnSin = std::sin(turn);
    double wobbleSin = 0, wobbleCos = 1;
    for (int i = 0; i < count; ++i) {
        const float seconds = float(i) / sampleRate;
        while (next < points.size() && points[next].time <= seconds) ++next;
        float value = 0;
        if (next == 0) {
            value = points.front().value;
        } else if (next == points.size()) {
            value = points.back().value;
        } else {
            const Point& from = points[next - 1];
            // The span cannot be 0: the next point is later than `seconds`, and `from` is not.
            value = Blend(from, points[next], (seconds - from.time) / (points[next].time - from.time));
        }
        if (wobbleDepth != 0) {
            value *= 1 + wobbleDepth * float(wobbleSin);
            // Kept aside because the cosine's step below still needs the old sine.
            const double sin = wobbleSin * turnCos + wobbleCos * turnSin;
            wobbleCos = wobbleCos * turnCos - wobbleSin * turnSin;
            wobbleSin = sin;
        }
        values[i] = value * scale + offset;
    }
    return values;
}

Curve Adsr(float attack, float decay, float sustain, float hold, float release) {
    // A negative hold would put the points out of order. A note too short for its attack and decay
    // therefore still runs through both before the release.
    hold = std::max(hold, 0.f);
    return {{0, 0},
            {attack, 1},
            {attack + decay, sustain, Curve::Bend::Fast},
            {attack + decay + hold, sustain},
            {attack + decay + hold + release, 0, Curve::Bend::Fast}};
}

// Silence comes at `attack + seconds`, not at `seconds`: 0.25 with an attack of 0.0005 ends at
// 0.2505 s.
Curve Strike(float seconds, float attack) { return {{0, 0}, {attack, 1}, {attack + seconds, 0, Curve::Bend::Fast}}; }

Curve Sweep(float from, float to, float seconds) { return {{0, from}, {seconds, to, Curve::Bend::Ratio}}; }

}  // namespace kestrun::content::sound
