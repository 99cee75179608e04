/// The training yard of "ZTutorial": a fenced square of paving with a start pad, a row of crates to jump onto, a
/// striped sprint track and a tower with a ring on top to fly up to, under the city's sky.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace kestrun::content::scenes {

namespace yard {
// Metres, in the yard's space: the hero starts on the pad facing along +z, towards the crates, the track and the
// tower, in that order.
inline constexpr Vec3 start{0, 0, -44};
inline constexpr float cratesZ = -34;
inline constexpr float trackStartZ = -26, trackEndZ = 30;
inline constexpr Vec3 tower{0, 0, 46};
inline constexpr float towerHeight = 18;
inline constexpr float ringHeight = 24;  // m above the ground: the ring's middle, over the tower's roof
}  // namespace yard

/// Builds the yard under `root` and names its marks: "PlayerSpawn", "Crates", "TrackEnd", "Ring".
void BuildTutorialYard(Object& root);

}  // namespace kestrun::content::scenes
