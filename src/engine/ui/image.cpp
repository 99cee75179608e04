#include "engine/ui/image.h"

#include <algorithm>
#include <vector>

#include "engine/ui/triangles.h"

namespace kestrun::ui {
namespace {

/// A point of a rectangle with its picture's coordinate.
ScreenVertex At(const ScreenRect& rect, Vec2 fraction, Vec2 uvMin, Vec2 uvMax, Color color) {
    return {rect.min + rect.size * fraction,
            {Lerp(uvMin.x, uvMax.x, fraction.x), Lerp(uvMax.y, uvMin.y, fraction.y)},
            color};
}

/// Where a ray from the middle at that angle (clockwise from the top, in degrees) meets the rectangle's edge, as a
/// fraction of its size.
Vec2 EdgeAt(float degrees) {
    const Vec2 direction{Sin(degrees), Cos(degrees)};
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vec2{0.5f} + direction * reach;
}

void AddRadial(Triangles& triangles, const Image& image, const ScreenRect& rect, Color color) {
    const float sweep = 360 * Clamp01(image.fillAmount);
    // Between the corners the edge is straight, so one triangle spans each stretch between them.
    std::vector<float> angles{0};
    for (float corner : {45.f, 135.f, 225.f, 315.f}) {
        if (corner < sweep) angles.push_back(corner);
    }
    angles.push_back(sweep);
    const float turn = image.fillFromEnd ? -1.f : 1.f;
    const ScreenVertex middle = At(rect, Vec2{0.5f}, image.uvMin, image.uvMax, color);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vec2 from = EdgeAt(turn * angles[i]), to = EdgeAt(turn * angles[i + 1]);
        triangles.AddTriangle(middle, At(rect, from, image.uvMin, image.uvMax, color),
                              At(rect, to, image.uvMin, image.uvMax, color));
    }
}

/// A whole picture painted within its outline, as a fan about the middle.
void AddOutlined(Triangles& triangles, const Image& image, const ScreenRect& rect, Color color) {
    std::vector<Vec2> corners;
    const float half = image.outlineShare / 2;
    if (image.outline == Image::Outline::Round) {
        // Sides about the ellipse, turned half a side so that the corners nearest the axes lie on the rectangle's
        // edges when the share is 1.
        constexpr int sides = 16;
        const float reach = half / Cos(180.f / sides);
        for (int i = 0; i < sides; ++i) {
            const float degrees = (i + 0.5f) * 360.f / sides;
            corners.push_back(Vec2{Sin(degrees), Cos(degrees)} * reach);
        }
    } else {
        corners = {{-half, -half}, {-half, half}, {half, half}, {half, -half}};
    }
    const auto at = [&](Vec2 corner) {
        return At(rect, glm::clamp(Vec2{0.5f} + corner, Vec2{0}, Vec2{1}), image.uvMin, image.uvMax, color);
    };
    const ScreenVertex middle = At(rect, Vec2{0.5f}, image.uvMin, image.uvMax, color);
    for (size_t i = 0; i < corners.size(); ++i) {
        triangles.AddTriangle(middle, at(corners[i]), at(corners[(i + 1) % corners.size()]));
    }
}

}  // namespace

void Image::Paint(const Placement& placement) const {
    const ScreenRect& rect = placement.rect;
    const Color painted = placement.color;
    const float amount = Clamp01(fillAmount);
    Triangles triangles(placement.toScreen);
    if (fill == Fill::Radial) {
        AddRadial(triangles, *this, rect, painted);
    } else if (fill == Fill::Whole && (outline != Outline::Box || outlineShare < 1)) {
        AddOutlined(triangles, *this, rect, painted);
    } else if (fill == Fill::Whole || amount > 0) {
        // The kept part of the rectangle, as fractions.
        Vec2 low{0, 0}, high{1, 1};
        const int axis = fill == Fill::Vertical ? 1 : 0;
        if (fill != Fill::Whole) {
            if (fillFromEnd) {
                low[axis] = 1 - amount;
            } else {
                high[axis] = amount;
            }
        }
        const ScreenVertex a = At(rect, low, uvMin, uvMax, painted);
        const ScreenVertex b = At(rect, {high.x, low.y}, uvMin, uvMax, painted);
        const ScreenVertex c = At(rect, high, uvMin, uvMax, painted);
        const ScreenVertex d = At(rect, {low.x, high.y}, uvMin, uvMax, painted);
        triangles.AddTriangle(a, c, b);
        triangles.AddTriangle(a, d, c);
    }
    triangles.Submit(texture);
}

}  // namespace kestrun::ui
