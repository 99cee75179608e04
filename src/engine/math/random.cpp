#include "engine/math/random.h"

namespace kestrun {

namespace {

constexpr float unitSteps = 16777215;  // 2^24 - 1: a float holds every 24-bit fraction exactly

RandomSequence gameSequence;
uint64_t gameSeed = 0;

}  // namespace

// SplitMix64: one 64-bit state, a full period and sound output. Only integer arithmetic, so it is the same
// everywhere.
uint32_t RandomSequence::Next() {
    state += 0x9e3779b97f4a7c15;
    uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomSequence::Int(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Lemire's multiply-and-shift, redrawing the few values that would favour the low end.
    uint64_t product = uint64_t{Next()} * span;
    const uint32_t threshold = -span % span;
    while (static_cast<uint32_t>(product) < threshold) product = uint64_t{Next()} * span;
    return static_cast<int>(min + static_cast<int64_t>(product >> 32));
}

float RandomSequence::Float(float min, float max) {
    const float t = static_cast<float>(Next() >> 8) / unitSteps;
    // Weighting both ends, rather than adding a scaled span, reaches each end exactly and cannot overflow.
    const float value = min * (1 - t) + max * t;
    return Clamp(value, std::min(min, max), std::max(min, max));
}

Vec2 RandomSequence::InUnitCircle() {
    // Rejection needs no sine or cosine, whose last bits differ between maths libraries.
    while (true) {
        const Vec2 point{Float(-1, 1), Float(-1, 1)};
        if (Dot(point, point) <= 1) return point;
    }
}

Vec3 RandomSequence::InUnitSphere() {
    while (true) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (SquaredLength(point) <= 1) return point;
    }
}

Vec3 RandomSequence::Direction() {
    while (true) {
        const Vec3 point = InUnitSphere();
        // Too near the centre, rounding would bias the direction.
        if (SquaredLength(point) > 1e-4f) return point / std::sqrt(SquaredLength(point));
    }
}

RandomSequence& Random() { return gameSequence; }

void SeedRandom(uint64_t seed) {
    gameSeed = seed;
    gameSequence = RandomSequence(seed);
}

// An odd step other than SplitMix's own, so that no two streams run the same numbers a few draws apart.
RandomSequence RandomStream(uint64_t stream) { return RandomSequence(gameSeed + stream * 0xd1b54a32d192ed03); }

}  // namespace kestrun
