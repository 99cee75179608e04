#include "content/hud/painting.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestrun::content::hud {
namespace {

float BoxDistance(Vec2 point, Vec2 half, float corner) {
    const Vec2 outside = glm::abs(point) - half + Vec2{corner};
    return Length(glm::max(outside, Vec2{0})) + std::min(std::max(outside.x, outside.y), 0.f) - corner;
}

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = Clamp01(Dot(point - from, along) / std::max(Dot(along, along), 1e-9f));
    return Distance(point, from + along * share);
}

}  // namespace

Painting::Painting(int width, int height) : image(width, height) {}

template <class Distance>
void Painting::Fill(Color color, Distance distance) {
    const float unit = float(image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows run from the top; shapes are placed from the bottom.
            const Vec2 point{(x + 0.5f) / unit, (image.height - y - 0.5f) / unit};
            const float cover = Clamp01(0.5f - distance(point) * unit) * color.a;
            if (cover <= 0) continue;
            const Color under = image.At(x, y);
            const float alpha = cover + under.a * (1 - cover);
            const auto blend = [&](float top, float bottom) {
                return alpha > 0 ? (top * cover + bottom * under.a * (1 - cover)) / alpha : 0.f;
            };
            image.Set(x, y, {blend(color.r, under.r), blend(color.g, under.g), blend(color.b, under.b), alpha});
        }
    }
}

Painting& Painting::Disc(Vec2 centre, float radius, Color color) {
    Fill(color, [&](Vec2 point) { return Distance(point, centre) - radius; });
    return *this;
}

Painting& Painting::Ring(Vec2 centre, float radius, float width, Color color) {
    Fill(color, [&](Vec2 point) { return std::abs(Distance(point, centre) - radius) - width / 2; });
    return *this;
}

Painting& Painting::Line(Vec2 from, Vec2 to, float width, Color color) {
    Fill(color, [&](Vec2 point) { return SegmentDistance(point, from, to) - width / 2; });
    return *this;
}

Painting& Painting::Box(Vec2 centre, Vec2 half, float corner, Color color) {
    Fill(color, [&](Vec2 point) { return BoxDistance(point - centre, half, std::min({corner, half.x, half.y})); });
    return *this;
}

Painting& Painting::Polygon(std::initializer_list<Vec2> corners, Color color) {
    const std::vector<Vec2> points(corners);
    Vec2 middle{};
    for (Vec2 point : points) middle += point;
    middle /= float(points.size());
    Fill(color, [&](Vec2 point) {
        // Outside any edge's line is outside a convex shape; the farthest such line gives the distance near enough.
        float farthest = -1e9f;
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % points.size()];
            Vec2 normal = Normalized(Vec2{b.y - a.y, a.x - b.x});
            if (Dot(normal, middle - a) > 0) normal = -normal;
            farthest = std::max(farthest, Dot(point - a, normal));
        }
        return farthest;
    });
    return *this;
}

}  // namespace kestrun::content::hud
