#include "content/hud/style/raster.h"

namespace kestrun::content::hud {
namespace shape {
namespace {

/// Clockwise from up, in [0, 360).
float ClockAngle(Vec2 point) {
    const float angle = Degrees(std::atan2(point.x, point.y));
    return angle < 0 ? angle + 360 : angle;
}

Vec2 OnClock(float angle) { return {Sin(angle), Cos(angle)}; }

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = Dot(along, along);
    const float t = length > 0 ? Clamp01(Dot(point - from, along) / length) : 0;
    return Distance(point, from + along * t);
}

}  // namespace

Shape Circle(Vec2 center, float radius) {
    return [=](Vec2 point) { return Distance(point, center) - radius; };
}

Shape Ring(Vec2 center, float radius, float width) {
    return [=](Vec2 point) { return std::abs(Distance(point, center) - radius) - width / 2; };
}

Shape Arc(Vec2 center, float radius, float width, float from, float to) {
    const float span = std::fmod(to - from + 720, 360.f);
    const Vec2 start = center + OnClock(from) * radius, end = center + OnClock(to) * radius;
    return [=](Vec2 point) {
        const float within = std::fmod(ClockAngle(point - center) - from + 720, 360.f);
        if (within <= span) return std::abs(Distance(point, center) - radius) - width / 2;
        return std::min(Distance(point, start), Distance(point, end)) - width / 2;
    };
}

Shape Box(Vec2 center, Vec2 size, float cornerRadius) {
    const float round = std::min({cornerRadius, size.x / 2, size.y / 2});
    return [=](Vec2 point) {
        const Vec2 q = glm::abs(point - center) - size / 2.f + round;
        return Length(glm::max(q, Vec2{0})) + std::min(std::max(q.x, q.y), 0.f) - round;
    };
}

Shape Segment(Vec2 from, Vec2 to, float width) {
    return [=](Vec2 point) { return SegmentDistance(point, from, to) - width / 2; };
}

Shape Polyline(std::vector<Vec2> points, float width) {
    return [points = std::move(points), width](Vec2 point) {
        float nearest = std::numeric_limits<float>::max();
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            nearest = std::min(nearest, SegmentDistance(point, points[i], points[i + 1]));
        }
        return nearest - width / 2;
    };
}

Shape Polygon(std::vector<Vec2> corners) {
    return [corners = std::move(corners)](Vec2 point) {
        float nearest = std::numeric_limits<float>::max();
        bool inside = false;
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vec2 a = corners[i], b = corners[j];
            nearest = std::min(nearest, SegmentDistance(point, a, b));
            // Crossings of a ray to the right tell inside from out.
            if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

Shape Star(Vec2 center, float outer, float inner, int points) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        corners.push_back(center + OnClock(180.f * static_cast<float>(i) / static_cast<float>(points)) *
                                       (i % 2 == 0 ? outer : inner));
    }
    return Polygon(std::move(corners));
}

Shape Join(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](Vec2 point) {
        float nearest = std::numeric_limits<float>::max();
        for (const Shape& each : shapes) nearest = std::min(nearest, each(point));
        return nearest;
    };
}

Shape Cut(Shape from, Shape hole) {
    return [from = std::move(from), hole = std::move(hole)](Vec2 point) { return std::max(from(point), -hole(point)); };
}

Shape Turned(Shape shape, float degrees) {
    // Turning the point the other way turns the shape this way.
    const float c = Cos(degrees), s = Sin(degrees);
    return [shape = std::move(shape), c, s](Vec2 point) {
        return shape({point.x * c + point.y * s, -point.x * s + point.y * c});
    };
}

Shape Stretched(Shape shape, Vec2 scale) {
    const float least = std::min(scale.x, scale.y);
    return [shape = std::move(shape), scale, least](Vec2 point) { return shape(point / scale) * least; };
}

Shape Mirrored(Shape shape) {
    return [shape = std::move(shape)](Vec2 point) { return std::min(shape(point), shape({-point.x, point.y})); };
}

}  // namespace shape

Raster::Raster(Vec2 pixels, float unit, Vec2 origin)
    : picture(static_cast<int>(pixels.x), static_cast<int>(pixels.y)), unit(unit), origin(origin) {}

Raster Raster::UnitSquare(int pixels, float share) {
    const float half = static_cast<float>(pixels) / 2;
    return Raster(Vec2{static_cast<float>(pixels)}, half * share, Vec2{half});
}

void Raster::Fill(const Shape& shape, Color color) {
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const Vec2 pixel{column + 0.5f, static_cast<float>(picture.height - row) - 0.5f};
            const float cover = Clamp01(0.5f - shape((pixel - origin) / unit) * unit) * color.a;
            if (cover <= 0) continue;
            const Color under = picture.At(column, row);
            const float alpha = cover + under.a * (1 - cover);
            const auto blend = [&](float over, float below) {
                return (over * cover + below * under.a * (1 - cover)) / alpha;
            };
            picture.Set(column, row,
                        {blend(color.r, under.r), blend(color.g, under.g), blend(color.b, under.b), alpha});
        }
    }
}

}  // namespace kestrun::content::hud
