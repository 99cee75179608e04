/// A value that moves over time, such as a pitch, a cutoff or a loudness: segments through points, each straight
/// or bent, with an optional wobble on top. A plain number is a curve that stays.
#pragma once

#include <initializer_list>
#include <vector>

namespace kestrun::content::sound {

class Curve {
public:
    enum class Bend {
        Straight,
        Ratio,  ///< even steps in ratio, as the ear hears pitch; both ends must be above 0
        Fast,   ///< most of the change early, as a struck thing fades
        Slow,   ///< most of the change late
    };
    struct Point {
        float time = 0;  ///< s from the start
        float value = 0;
        Bend bend = Bend::Straight;  ///< of the segment that ends here
    };

    Curve(float constant = 0);  // NOLINT(google-explicit-constructor): numbers stand for curves everywhere
    /// Holds the first value before the first point and the last after the last.
    Curve(std::initializer_list<Point> points);

    /// Multiplies the value by 1 + depth sin(360° rate t): vibrato, tremolo, a siren's wail. rate in Hz.
    Curve Wobble(float rate, float depth) const;
    /// Multiplies every value by `factor`: a pitch moved by an interval.
    Curve Times(float factor) const;
    /// Adds `offset` to every value.
    Curve Plus(float offset) const;

    float At(float seconds) const;
    /// The value at each of `count` frames from the start.
    std::vector<float> Frames(int count) const;
    /// s, the time of the last point.
    float End() const { return points.back().time; }

private:
    std::vector<Point> points;
    float wobbleRate = 0;
    float wobbleDepth = 0;
    float scale = 1;
    float offset = 0;
};

/// Rises in `attack`, falls to `sustain` in `decay`, stays for `hold`, then fades out in `release`. s, and 0..1.
Curve Adsr(float attack, float decay, float sustain, float hold, float release);
/// A struck sound's loudness: up in `attack`, then down to silence over `seconds`, fast at first.
Curve Strike(float seconds, float attack = 0.002f);
/// From `from` to `to` in even ratios over `seconds`, then stays: a falling pitch or an opening filter.
Curve Sweep(float from, float to, float seconds);

}  // namespace kestrun::content::sound
