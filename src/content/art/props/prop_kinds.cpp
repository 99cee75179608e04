// The table of street props, and the builder that turns a row into a copy.
#include "content/art/kit/parts.h"
#include "content/art/models.h"
#include "content/art/props/prop_meshes.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace kestrun::content::art {
namespace {

// Starts inside the pipe stub that HydrantBurst leaves between 0.14 and 0.17 m, so no gap shows
// under the water.
void AddWaterJet(Object& broken) { kit::AddPart(broken, "WaterJet", kit::Shared(&WaterJet), {0, 0.15f, 0}); }

/// A box standing on the origin, or the mesh's own box when `size` is zero.
Bounds SolidBox(Vec3 size, const Mesh& mesh) {
    // Zero in all three components means "use the mesh". A size is given where the mesh's box
    // would be too big, as for a street light, whose arm would otherwise make the air beneath it
    // solid. {0.4, 6, 0.4} gives x and z from -0.2 to 0.2 and y from 0 to 6.
    if (size == Vec3{0}) return mesh.LocalBounds();
    return {{-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}};
}

/// The leaves' box, from `leavesFrom` up, as wide as the whole tree, on a child so that it keeps its own layer.
void AddCrown(Object& intact, float leavesFrom, Bounds tree) {
    // Switches the crown layer off against each layer, itself included. The setting belongs to
    // Physics, not to this tree, so repeating it for the next tree changes nothing.
    for (int layer = 0; layer < Object::layerCount; ++layer) Physics::SetLayersCollide(crownLayer, layer, false);
    Object& crown = kit::AddPart(intact, "Crown", nullptr);
    crown.SetLayer(crownLayer);
    // `tree` is a copy, so raising its floor leaves the mesh's bounds alone. For the round tree
    // the box starts at 2.4 m and keeps the full width.
    tree.min.y = leavesFrom;
    kit::AddBoxCollider(crown, tree);
    crown.Get<BoxCollider>()->SetTrigger(true);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. In a row come name, tag, a number counting from 0 within the tag, the two sculptors,
// the two solid sizes, mass, `addToBroken` and `leavesFrom`. Order matters: tree rows spell out
// empty values to reach the last field.
const std::vector<PropKind>& PropKinds() {
    static const std::vector<PropKind> kinds = {
        {"StreetLight", "StreetLight", 0, &StreetLight, &StreetLightBent, {0.4f, 6, 0.4f}, {0.3f, 1.2f, 0.3f}},
        {"TrafficLight", "TrafficLight", 0, &TrafficLight, &TrafficLightDown, {0.4f, 3.7f, 0.4f}, {0.3f, 0.4f, 0.3f}},
        {"Hydrant", "Hydrant", 0, &Hydrant, &HydrantBurst, {}, {}, 0, &AddWaterJet},
        {"Bench", "Bench", 0, &Bench, &BenchSnapped},
        {"Billboard1", "Billboard1", 0, &Billboard1, &Billboard1Torn, {0.8f, 8.7f, 0.8f}},
        {"Billboard2", "Billboard2", 0, &Billboard2, &Billboard2Torn},
        {"Billboard6", "Billboard6", 0, &Billboard6, &Billboard6Smashed},
        {"ATM", "Breakable", 0, &Atm, &AtmSmashed},
        {"BBQ", "Breakable", 1, &Barbecue, &BarbecueToppled},
        {"Payphone", "Breakable", 2, &Payphone, &PayphoneSmashed},
        {"Plastic_Barrel", "Breakable", 3, &PlasticBarrel, &PlasticBarrelCrushed},
        {"Sunbed", "Breakable", 4, &Sunbed, &SunbedCollapsed},
        {"Table1", "Breakable", 5, &RoundTable, &RoundTableBroken},
        {"Table3", "Breakable", 6, &PicnicTable, &PicnicTableBroken},
        {"Trashbox2", "Breakable", 7, &Dumpster, &DumpsterToppled},
        {"Trashcan2", "Breakable", 8, &WheelieBin, &WheelieBinToppled},
        {"TrashCan4", "Breakable", 9, &PostBin, &PostBinBent},
        {"Umbrella", "Breakable", 10, &Umbrella, &UmbrellaCollapsed, {0.6f, 2.45f, 0.6f}},
        {"Fence_1", "Breakable", 11, &PicketFence, &PicketFenceBroken},
        {"Fence_4", "Breakable", 12, &Railing, &RailingBent},
        {"GrassBox", "Breakable", 13, &Planter, &PlanterBroken},
        {"RoadBlock_Type1", "Breakable", 14, &RoadBlock, &RoadBlockToppled},
        {"Wire_Fence_Type1", "Breakable", 15, &ChainLinkFence, &ChainLinkFenceFlat},
        {"Wire_Fence_Type2", "Breakable", 16, &BarbedFence, &BarbedFenceFlat},
        {"Wire_Fence_Type3", "Breakable", 17, &SiteFence, &SiteFenceFlat},
        {"TreeRound", "Tree", 0, &RoundTree, &RoundTreeFelled, {0.5f, 3, 0.5f}, {}, 0, nullptr, 2.4f},
        {"TreeConifer", "Tree", 1, &Conifer, &ConiferFelled, {0.5f, 4, 0.5f}, {}, 0, nullptr, 1},
        {"TreePalm", "Tree", 2, &Palm, &PalmFelled, {0.5f, 4, 0.5f}, {}, 0, nullptr, 5},
        {"Hurdle", "Hurdle", 0, &StripedHurdle, &StripedHurdleDown},
        {"ConcreteBarrier", "Hurdle", 1, &JerseyBarrier, &JerseyBarrierCracked},
        {"TrafficCone", "Loose", 0, &TrafficCone, &TrafficConeSquashed, {}, {}, 4},
        {"Crate", "Loose", 1, &Crate, &CrateSplit, {}, {}, 20},
        {"OilDrum", "Loose", 2, &OilDrum, &OilDrumDented, {}, {}, 45},
    };
    return kinds;
}

// Both states are built at once as children at the same origin, with the broken one hidden, so
// showing the damage needs no new geometry or repositioning.
void BuildProp(const PropKind& kind, Object& root) {
    root.SetTag(kind.tag);
    const auto& intactMesh = kit::Shared(kind.intact);
    Object& intact = kit::AddPart(root, "Intact", intactMesh);
    kit::AddBoxCollider(intact, SolidBox(kind.solid, *intactMesh));
    // Takes the mesh's bounds, not `kind.solid`: the solid box covers just the trunk, while the
    // crown has to be as wide as the leaves. Zero means no crown.
    if (kind.leavesFrom > 0) AddCrown(intact, kind.leavesFrom, intactMesh->LocalBounds());
    const auto& brokenMesh = kit::Shared(kind.broken);
    Object& broken = kit::AddPart(root, "Broken", brokenMesh);
    kit::AddBoxCollider(broken, SolidBox(kind.brokenSolid, *brokenMesh));
    // Null for most rows. It runs before the broken part is hidden, so whatever it attaches is in
    // place by then.
    if (kind.addToBroken) kind.addToBroken(broken);
    broken.Hide();
    // The body goes on the root, above both states' colliders. A mass of zero leaves the prop
    // without one; cone, crate and drum have 4, 20 and 45.
    if (kind.mass > 0) root.Add<Rigidbody>().SetMass(kind.mass);
}

}  // namespace kestrun::content::art
