/// A body that walkers go round, such as a car: a box moved by its object.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace kestrun {

/// A walker whose way runs through the box heads for the corners of its outline in turn, keeping clear by its own
/// width, until the way on is clear; one heading for a spot beside the box keeps only as far off as that spot, and one
/// sent to a spot inside it, such as a car's seat, stops beside its nearest side that is on the mesh. The
/// box counts only while the navigation mesh lies under it, so one that is switched on off the mesh, or drives off
/// it, is simply not there for the walkers until it comes back. Walkers are not pushed aside by it: a car driven
/// into them still runs them down.
class NavObstacle : public Component {
public:
    Vec3 center;         ///< m, the middle of the box in its object's space
    Vec3 size{1, 2, 1};  ///< m across, up and along, in its object's space

    /// Whether the mesh lay under it in the latest frame.
    bool IsOnMesh() const { return onMesh; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class NavigationSystem;

    /// The box seen from above, as it stands now, grown on every side by a margin.
    struct Outline {
        Vec3 middle;
        Vec3 across, along;  ///< level and of unit length
        float halfAcross = 0, halfAlong = 0;

        /// m out of it, along whichever of its axes the point is farther out; negative inside.
        float Gap(Vec3 point) const;
        /// Whether the level segment runs through it, not merely along its edge or through a corner.
        bool Crosses(Vec3 from, Vec3 to) const;
        std::array<Vec3, 4> Corners() const;
    };

    Outline OutlineOf(float margin) const;

    bool onMesh = false;
};

}  // namespace kestrun
