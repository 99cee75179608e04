/// Random numbers that come out the same on every machine.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/vector.h"

namespace kestrun {

/// A sequence of its own, for what must not depend on play or disturb it: the city's layout, particles, a thread.
class RandomSequence {
public:
    explicit RandomSequence(uint64_t seed = 0) : state(seed) {}

    /// From [min, max); min when max <= min.
    int Int(int min, int max);
    /// From [min, max].
    float Float(float min = 0, float max = 1);
    bool Chance(float probability) { return Float() < probability; }
    Vec2 InUnitCircle();
    Vec3 InUnitSphere();
    Vec3 Direction();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(const List& list) {
        return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list))));
    }

private:
    uint32_t Next();

    uint64_t state;
};

/// The game's generator, seeded when the engine starts: `Random().Int(0, 6)`. Main thread only.
RandomSequence& Random();
void SeedRandom(uint64_t seed);
/// A generator of its own, from the engine's seed and `stream`: what it draws does not move with the game's other
/// draws, so a part whose outcome is watched stays the same when others draw more or less.
RandomSequence RandomStream(uint64_t stream);

}  // namespace kestrun
