#include "content/city/look.h"

namespace kestrun::city::look {
namespace {

std::shared_ptr<Material> Walls(WindowGrid grid) {
    auto material = Material::Make({}, ShaderKind::BuildingWindows);
    material->windows = grid;
    return material;
}

}  // namespace

const std::array<std::shared_ptr<Material>, partCount>& Materials() {
    static const std::array<std::shared_ptr<Material>, partCount> materials{
        Material::Make(),
        Walls({.cell = {3.4f, 3.6f}, .opening = {0.62f, 0.56f}, .groundFloor = 4.2f}),
        Walls({.cell = {3.2f, 3.1f}, .opening = {0.4f, 0.46f}, .groundFloor = 0.9f, .glass = Color::Hex(0x6f8fb0)}),
        Walls({.cell = {1.7f, 3.6f}, .opening = {0.9f, 0.8f}, .groundFloor = 4.2f, .glass = Color::Hex(0x8fb8d8)}),
    };
    return materials;
}

std::shared_ptr<Material> Water() {
    static const std::shared_ptr<Material> material = [] {
        auto made = Material::Make(water, ShaderKind::Water);
        made->transparent = true;
        made->castsShadows = false;
        return made;
    }();
    return material;
}

}  // namespace kestrun::city::look
