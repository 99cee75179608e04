/*
 * Breaks a prop by finding its broken copy on the hub, hiding that copy, placing it where the prop
 * stands and then showing it. The hydrant tag is tested first, then the general breakable tag,
 * whose kind comes from the prop's `DecideTreeType`, and last the table of tags with a copy of
 * their own.
 */
#include "game/core/street_props.h"

#include <string_view>
#include <utility>

#include "engine/render/mesh_renderer.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::game {
namespace {

using Copy = Ref<Object> GameplayController::*;
using Hub = GameplayController;

/// In the order of `TreeType`.
constexpr Copy typedCopies[] = {
    &Hub::ATM,
    &Hub::BBQ,
    &Hub::Payphone,
    &Hub::Plastic_Barrel,
    &Hub::Sunbed,
    &Hub::Table1,
    &Hub::Table3,
    &Hub::Trashbox2,
    &Hub::Trashcan2,
    &Hub::TrashCan4,
    &Hub::Umbrella,
    &Hub::Fence_1,
    &Hub::Fence_4,
    &Hub::GrassBox,
    &Hub::RoadBlock_Type1,
    &Hub::Wire_Fence_Type1,
    &Hub::Wire_Fence_Type2,
    &Hub::Wire_Fence_Type3,
};

// Searched from the top; the first tag that the prop has decides the copy.
constexpr std::pair<std::string_view, Copy> taggedCopies[] = {
    {"StreetLight", &Hub::BreakableStreetLight},
    {"TrafficLight", &Hub::BreakableTrafficLight},
    {"Bench", &Hub::BreakableBench},
    {"Billboard1", &Hub::BreakableBillboard_1},
    {"Billboard2", &Hub::BreakableBillboard_2},
    {"Billboard6", &Hub::BreakableBillboard_6},
};

constexpr std::string_view hydrant = "Hydrant";
constexpr std::string_view billboard1 = "Billboard1";
constexpr std::string_view breakable = "Breakable";

/// Hidden first, so that a copy still in use puts itself back before it moves.
Object& Withdrawn(Object& copy) {
    copy.Hide();
    return copy;
}

// Without `turnToo` the copy keeps its own rotation, as the hydrant's water stream does.
void Swap(Object& prop, Object& copy, bool turnToo) {
    if (turnToo) {
        copy.SetPose(prop.WorldPose());
    } else {
        copy.SetPosition(prop.Position());
    }
    prop.Hide();
    copy.Show();
}

}  // namespace

Object& DecideTreeType::InstantiateTargetTree() {
    const auto index = static_cast<size_t>(type);
    // A negative type becomes a huge index in the cast, so this one test catches it as well as 18
    // and above.
    const Copy copy = index < std::size(typedCopies) ? typedCopies[index] : &Hub::Umbrella;
    return Withdrawn(*((*GameplayController::Instance).*copy));
}

bool BreakStreetProp(Object& hit) {
    Hub& hub = *GameplayController::Instance;
    if (hit.HasTag(hydrant)) {
        Swap(hit, Withdrawn(*hub.hydrantWaterStream), false);
        return true;
    }
    if (hit.HasTag(breakable)) {
        const Ref<DecideTreeType> kind = hit.Get<DecideTreeType>();
        // The tag alone does not tell which copy to use, so without the component the prop stays
        // whole and the table below is not tried.
        if (!kind) return false;
        Swap(hit, kind->InstantiateTargetTree(), true);
        return true;
    }
    for (const auto& [tag, copy] : taggedCopies) {
        if (!hit.HasTag(tag)) continue;
        // A hit on a part of this billboard that has no mesh renderer counts for its parent, which
        // is then hidden and gives the pose. With a renderer, or without a parent, the part itself
        // is swapped.
        Object& standIn = tag == billboard1 && !hit.Get<MeshRenderer>() && hit.Parent() ? *hit.Parent() : hit;
        Swap(standIn, Withdrawn(*(hub.*copy)), true);
        return true;
    }
    return false;
}

}  // namespace kestrun::game
