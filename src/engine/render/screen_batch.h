/// Flat drawing over the 3D picture: the interface, and sprites fixed to the screen.
#pragma once

#include <optional>
#include <span>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace kestrun {

/// In pixels from the bottom left of the screen; texture coordinates from the top left of the image.
struct ScreenVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// A rectangle in screen pixels, from its bottom-left corner.
struct ScreenRect {
    Vec2 min;
    Vec2 size;

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
};

/// Filled once a frame, in the order things are to be painted, and drawn after the world. With nothing drawing
/// (a run without pictures), adding costs almost nothing.
struct ScreenBatch {
    /// Three vertices a triangle.
    static void Add(TextureId texture, std::span<const ScreenVertex> triangles,
                    std::optional<ScreenRect> clip = std::nullopt);
    /// A whole rectangle of the texture, or of flat colour without one.
    static void AddRect(const ScreenRect& rect, Color color, TextureId texture = {}, Vec2 uvMin = {0, 0},
                        Vec2 uvMax = {1, 1}, std::optional<ScreenRect> clip = std::nullopt);
};

/// Bands along the screen's bottom and top edges, as fractions of its height.
struct ScreenEdges {
    float bottom = 0;
    float top = 0;
};

/// The size of what is drawn to, in pixels. A run without a window still has one.
struct Screen {
    static Vec2 Size();
    static void SetSize(Vec2 pixels);

    /// Lets `owner` take bands along the edges, over the interface (none to give them back). Interface that keeps
    /// clear of them lays out in what is left.
    static void TakeEdges(const void* owner, ScreenEdges edges);
    /// The widest band that any owner takes along each edge.
    static ScreenEdges TakenEdges();
};

}  // namespace kestrun
