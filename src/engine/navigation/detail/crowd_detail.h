/// The crowd in the navigation library's terms. Only the engine's navigation sources include this.
#pragma once

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "engine/navigation/detail/nav_mesh_detail.h"
#include "engine/navigation/navigation_system.h"

namespace kestrun {

struct NavigationSystem::Crowd {
    struct Free {
        void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
    };
    std::unique_ptr<dtCrowd, Free> crowd;

    /// Null for an agent that is off the mesh.
    static const dtCrowdAgent* Of(const NavAgent& agent);
};

inline Vec3 FromRaw(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace kestrun
