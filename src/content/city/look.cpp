#include "content/city/look.h"

namespace kestrun::city::look {
namespace {

/// The grids of windows in the order of the wall parts.
std::shared_ptr<Material> Walls(std::array<WindowGrid, partCount - officeWalls> grids) {
    auto material = Material::Make({}, ShaderKind::BuildingWindows);
    material->windows = grids[0];
    material->moreWindows.assign(grids.begin() + 1, grids.end());
    return material;
}

}  // namespace

const std::array<std::shared_ptr<Material>, subMeshCount>& Materials() {
    static const std::array<std::shared_ptr<Material>, subMeshCount> materials{
        Material::Make(),
        Walls({{
            {.cell = {3.1f, 3.5f},
             .opening = {0.5f, 0.52f},
             .groundFloor = 4.9f,
             .glass = Lerp(palette::sky, palette::navy, 0.3f)},
            // Older blocks: tall, narrow windows set close together.
            {.cell = {2.3f, 3.4f},
             .opening = {0.42f, 0.6f},
             .groundFloor = 4.9f,
             .glass = Lerp(palette::sky, palette::navy, 0.45f)},
            {.cell = {3.2f, 3.1f},
             .opening = {0.4f, 0.46f},
             .groundFloor = 0.9f,
             .glass = Lerp(palette::sky, palette::navy, 0.4f)},
            {.cell = {1.7f, 3.6f},
             .opening = {0.86f, 0.76f},
             .groundFloor = 4.9f,
             .glass = Lerp(palette::glassLight, palette::teal, 0.25f)},
            // Shop windows: one row of tall panes whose middle is 1.8 m up, most of them lit after dark.
            {.cell = {2.6f, 8},
             .opening = {0.86f, 0.34f},
             .groundFloor = -2.2f,
             .glass = Lerp(palette::glass, palette::charcoal, 0.3f),
             .glow = palette::lamp,
             .litShare = 0.9f},
        }}),
    };
    return materials;
}

std::shared_ptr<Material> Water() {
    static const std::shared_ptr<Material> material = [] {
        // White, for the water's own colour comes with the mesh: deep out at sea, pale over the shallows.
        auto made = Material::Make({}, ShaderKind::Water);
        made->transparent = true;
        made->castsShadows = false;
        return made;
    }();
    return material;
}

}  // namespace kestrun::city::look
