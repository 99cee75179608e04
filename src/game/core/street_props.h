/// Breaking street props: the intact prop is hidden and the city's one broken copy of its kind is moved to its place,
/// so that at most one broken prop of each kind shows at a time.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

/// On each prop tagged "Breakable": which of the hub's broken copies stands in for it.
class DecideTreeType : public Component {
public:
    enum class TreeType {
        ATM = 0,
        BBQ = 1,
        Payphone = 2,
        Plastic_Barrel = 3,
        Sunbed = 4,
        Table1 = 5,
        Table3 = 6,
        Trashbox2 = 7,
        Trashcan2 = 8,
        TrashCan4 = 9,
        Umbrella = 10,
        Fence_1 = 11,
        Fence_4 = 12,
        GrassBox = 13,
        RoadBlock_Type1 = 14,
        Wire_Fence_Type1 = 15,
        Wire_Fence_Type2 = 16,
        Wire_Fence_Type3 = 17,
    };

    TreeType type = TreeType::Umbrella;

    /// The copy of this kind, hidden and ready to be placed. A type beyond the list gives the umbrella.
    Object& InstantiateTargetTree();
};

/// Swaps the prop that was hit for its broken copy; a prop of no breakable tag stays as it is. True if it broke.
bool BreakStreetProp(Object& hit);

}  // namespace kestrun::game
