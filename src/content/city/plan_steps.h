/// The steps that derive the street plan, in the order they run. Each reads what the ones before it made.
#pragma once

#include "content/city/street_plan.h"

namespace kestrun::city {

/// The grid's junctions and roads, and the blocks and pavements between them.
void LayStreets(StreetPlan& plan);
/// Buildings on the blocks' lots, the named ones among them.
void RaiseBuildings(StreetPlan& plan);
/// Car lanes along the roads and through the junctions, and the pavements' network.
void LayLanes(StreetPlan& plan);
/// Named places, spawn points, vehicles' stands and checkpoints.
void MarkPlaces(StreetPlan& plan);
/// Street furniture, trees and loose things.
void PlaceProps(StreetPlan& plan);

/// The level unit vector of a heading and back, and the yaw that looks along a level direction.
inline Vec2 Along(Vec3 from, Vec3 to) { return Normalized(Ground(to) - Ground(from)); }
inline float YawAlong(Vec2 direction) { return YawOf(Lift(direction)); }
/// The right of a level direction, in left-handed space.
inline Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

}  // namespace kestrun::city
