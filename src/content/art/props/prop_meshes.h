/// The meshes of the street props, each sculpted by one short function. Only the prop table includes this.
#pragma once

#include <memory>

#include "content/art/kit/sculpt.h"

namespace kestrun::content::art {

using MeshPointer = std::shared_ptr<Mesh>;

// Street furniture.
MeshPointer StreetLight();
// Intact and broken functions share one signature, so a table row with the two swapped would still
// compile. Callers go through kit::Shared, as a direct call sculpts the mesh anew.
MeshPointer StreetLightBent();
MeshPointer TrafficLight();
// A broken version keeps the origin of its intact one, because BuildProp adds both without an
// offset.
MeshPointer TrafficLightDown();
MeshPointer Hydrant();
MeshPointer HydrantBurst();
// Not a state of its own: AddWaterJet hangs it on the burst hydrant as a separate part.
MeshPointer WaterJet();
MeshPointer Bench();
MeshPointer BenchSnapped();
MeshPointer Billboard1();
MeshPointer Billboard1Torn();
MeshPointer Billboard2();
MeshPointer Billboard2Torn();
MeshPointer Billboard6();
MeshPointer Billboard6Smashed();

// Breakables.
MeshPointer Atm();
MeshPointer AtmSmashed();
MeshPointer Barbecue();
MeshPointer BarbecueToppled();
MeshPointer Payphone();
MeshPointer PayphoneSmashed();
MeshPointer PlasticBarrel();
MeshPointer PlasticBarrelCrushed();
MeshPointer Sunbed();
MeshPointer SunbedCollapsed();
MeshPointer RoundTable();
MeshPointer RoundTableBroken();
MeshPointer PicnicTable();
MeshPointer PicnicTableBroken();
MeshPointer Dumpster();
MeshPointer DumpsterToppled();
MeshPointer WheelieBin();
MeshPointer WheelieBinToppled();
MeshPointer PostBin();
MeshPointer PostBinBent();
MeshPointer Umbrella();
MeshPointer UmbrellaCollapsed();
MeshPointer PicketFence();
// Fence versions stay about one section long, so that a broken one still fits between its
// neighbours.
MeshPointer PicketFenceBroken();
MeshPointer Railing();
MeshPointer RailingBent();
MeshPointer Planter();
MeshPointer PlanterBroken();
MeshPointer RoadBlock();
MeshPointer RoadBlockToppled();
MeshPointer ChainLinkFence();
MeshPointer ChainLinkFenceFlat();
MeshPointer BarbedFence();
MeshPointer BarbedFenceFlat();
MeshPointer SiteFence();
MeshPointer SiteFenceFlat();

// Trees, hurdles and loose props.
MeshPointer RoundTree();
// Felled trees bring their own stump, which stays at the origin where the trunk stood.
MeshPointer RoundTreeFelled();
MeshPointer Conifer();
MeshPointer ConiferFelled();
MeshPointer Palm();
MeshPointer PalmFelled();
MeshPointer StripedHurdle();
MeshPointer StripedHurdleDown();
MeshPointer JerseyBarrier();
MeshPointer JerseyBarrierCracked();
MeshPointer TrafficCone();
MeshPointer TrafficConeSquashed();
MeshPointer Crate();
MeshPointer CrateSplit();
MeshPointer OilDrum();
// Painted differently from the intact drum as well as bent.
MeshPointer OilDrumDented();

}  // namespace kestrun::content::art
