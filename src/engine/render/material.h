/// Materials: how a surface looks. Shared by every renderer that uses them; a change shows in the next frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace kestrun {

enum class ShaderKind {
    Lit,  ///< sun, sky light and shadows
    Unlit,
    Water,            ///< moving waves; `color` is the water's own
    Sky,              ///< the environment's sky, seen in the direction of the surface
    BuildingWindows,  ///< lit walls with a grid of windows worked out on them
};

/// How windows are laid over a wall. The grid follows world height and the wall's run, so a tower needs no uv.
struct WindowGrid {
    Vec2 cell{3.2f, 3.4f};       ///< m across and m high for each window with its share of wall
    Vec2 opening{0.55f, 0.55f};  ///< the window's share of its cell, across and up
    float groundFloor = 4;       ///< m above the wall's foot without windows (shop fronts); heights are in world space
    Color glass = Color::Hex(0x7fa7cf);
    Color glow = Color::Hex(0xffd58a);  ///< a lit window at night
    float litShare = 0.45f;             ///< of windows that are lit when the environment calls for window light
};

struct Material {
    Color color;        ///< multiplies the texture and the vertex colours; alpha counts when transparent
    TextureId texture;  ///< none is white
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};
    Color emission{0, 0, 0, 1};  ///< added light, unaffected by sun or shadow
    ShaderKind shader = ShaderKind::Lit;
    bool transparent = false;  ///< blended, drawn after everything solid, farthest first
    bool castsShadows = true;
    WindowGrid windows;  ///< for `BuildingWindows`
    /// Grids beyond `windows`, so that walls of several kinds are drawn together: a vertex whose u is n takes the nth
    /// grid, `windows` being the 0th. Up to `mostWindowGrids` in all.
    std::vector<WindowGrid> moreWindows;
    static constexpr int mostWindowGrids = 8;

    static std::shared_ptr<Material> Make(Color color = {}, ShaderKind shader = ShaderKind::Lit) {
        auto material = std::make_shared<Material>();
        material->color = color;
        material->shader = shader;
        return material;
    }
};

}  // namespace kestrun
