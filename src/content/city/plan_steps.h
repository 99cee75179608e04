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

}  // namespace kestrun::city
