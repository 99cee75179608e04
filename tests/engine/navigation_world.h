/// A small world for navigation tests: a 60 m square of ground with a 10 m block of a building in its middle.
#pragma once

#include "engine/navigation/nav_mesh.h"

namespace kestrun {

inline constexpr float groundHalf = 30;  // m
inline const Bounds building{{-5, 0, -5}, {5, 6, 5}};

inline void AddBox(NavBakeInput& input, const Bounds& box) {
    const int first = int(input.vertices.size());
    for (int corner = 0; corner < 8; ++corner) {
        input.vertices.push_back({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                  corner & 4 ? box.max.z : box.min.z});
    }
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& face : faces) {
        for (int index : {face[0], face[1], face[2], face[0], face[2], face[3]})
            input.triangles.push_back(first + index);
    }
}

inline NavBakeInput TownSquare() {
    NavBakeInput input;
    input.vertices = {{-groundHalf, 0, -groundHalf},
                      {groundHalf, 0, -groundHalf},
                      {groundHalf, 0, groundHalf},
                      {-groundHalf, 0, groundHalf}};
    input.triangles = {0, 2, 1, 0, 3, 2};
    AddBox(input, building);
    input.blocked.push_back(building);
    return input;
}

/// Whether a level segment passes over the building's footprint.
inline bool CrossesBuilding(Vec3 from, Vec3 to) {
    constexpr int samples = 200;
    for (int i = 0; i <= samples; ++i) {
        const Vec3 at = Lerp(from, to, float(i) / samples);
        if (std::abs(at.x) < building.max.x && std::abs(at.z) < building.max.z) return true;
    }
    return false;
}

}  // namespace kestrun
