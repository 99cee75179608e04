/// The parts that a body's mesh is built from, shared by the files that shape them.
#pragma once

#include <vector>

#include "content/cast/body.h"
#include "content/cast/shaper.h"

namespace kestrun::content::cast {

/// A point of a limb's or torso's profile: `at` counts joints from the first (0) to the last.
struct Knot {
    float at;
    Vec3 center;
    Vec2 radius;
};

/// Clothing over a stretch of a profile; a later band lies over an earlier one.
struct Band {
    float from, to;
    Region region;
    float thickness;  ///< m over the body
};

/// Rings along the knots, with a hem wherever the clothing changes.
std::vector<Ring> Loft(std::span<const Knot> knots, std::span<const Band> bands,
                       const std::function<BoneWeights(float at)>& weigh);
/// The profile at `at`, between its knots.
Knot KnotAt(std::span<const Knot> knots, float at);

std::vector<Knot> TorsoKnots(const Figure& figure);
/// m the top over the torso stands out.
float TopThickness(const Outfit& outfit);

void AddTorso(Shaper& shaper, const Figure& figure, const Outfit& outfit);
void AddLimbs(Shaper& shaper, const Figure& figure, const Outfit& outfit);
void AddHead(Shaper& shaper, const Figure& figure, const Outfit& outfit);
void AddHair(Shaper& shaper, const Figure& figure, const Outfit& outfit);
void AddHeadwear(Shaper& shaper, const Figure& figure, const Outfit& outfit);
/// Emblems, badges, ties and buckles on the chest and waist.
void AddMarks(Shaper& shaper, const Figure& figure, const Outfit& outfit);

}  // namespace kestrun::content::cast
