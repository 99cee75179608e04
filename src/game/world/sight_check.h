/// What the mission enemies' eyes share: a look from the eye toward the player's chest, and the band that the eye
/// takes in, 60 to 120 degrees off its own forward axis. An eye mounted pointing up so sees all around the horizon
/// and nothing straight above or below it.
#pragma once

#include <optional>

#include "engine/physics/queries.h"
#include "engine/scene/object.h"

namespace kestrun::game {

struct SightLine {
    std::optional<RaycastHit> hit;  ///< the first thing the look meets, if any
    float angle = 0;                ///< degrees between the eye's forward axis and the way to the player
};

class SightCheck {
public:
    static constexpr float range = 100;      // m that an eye sees
    static constexpr float chestHeight = 1;  // m above the player's feet that an eye looks at
    static constexpr float bandMiddle = 90;  // degrees off the forward axis
    static constexpr float bandHalf = 30;    // degrees each way of the band's middle

    /// From `eye` toward the hub's player, meeting only the layers of `mask`; nothing without a player.
    static std::optional<SightLine> LookForPlayer(const Object& eye, LayerMask mask);
    static bool InBand(float angle) { return std::abs(bandMiddle - angle) < bandHalf; }
};

}  // namespace kestrun::game
