#include "game/missions/indicator_edge.h"

#include <cmath>

namespace kestrun::game {
namespace {

constexpr float searchStep = 6;  // px along the border between the places tried

bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
           b.min.y < a.min.y + a.size.y;
}

/// The border frame as one loop: along the bottom to the right, up the right side, along the top to the left and
/// down the left side.
struct Frame {
    Vec2 low, high;

    float Width() const { return high.x - low.x; }
    float Height() const { return high.y - low.y; }
    float Perimeter() const { return 2 * (Width() + Height()); }

    Vec2 At(float along) const {
        along = std::fmod(along, Perimeter());
        if (along < 0) along += Perimeter();
        if (along < Width()) return {low.x + along, low.y};
        along -= Width();
        if (along < Height()) return {high.x, low.y + along};
        along -= Height();
        if (along < Width()) return {high.x - along, high.y};
        return {low.x, high.y - (along - Width())};
    }

    /// How far along the loop the side nearest to `point` has it.
    float Along(Vec2 point) const {
        const float toBottom = std::abs(point.y - low.y), toRight = std::abs(point.x - high.x);
        const float toTop = std::abs(point.y - high.y), toLeft = std::abs(point.x - low.x);
        const float nearest = std::min({toBottom, toRight, toTop, toLeft});
        if (nearest == toBottom) return point.x - low.x;
        if (nearest == toRight) return Width() + point.y - low.y;
        if (nearest == toTop) return Width() + Height() + high.x - point.x;
        return 2 * Width() + Height() + high.y - point.y;
    }
};

}  // namespace

Vec2 EdgePoint(Vec2 s, Vec2 screen, float border) {
    const Vec2 center = screen / 2.f;
    const float theta = std::atan2(s.y - center.y, s.x - center.x) - float(M_PI) / 2;
    const float c = std::cos(theta), n = std::sin(theta);
    const float b = std::min(border, std::min(screen.x, screen.y) / 2);
    // The line through the middle is x = y / k; it meets the top or bottom border first unless that lies beyond
    // a side.
    const float k = c / -n;
    float y = c > 0 ? center.y - b : -(center.y - b);
    // With the border at the middle, the frame is a line: x is free, so stay on the middle.
    float x = k == 0 && y == 0 ? 0 : y / k;
    if (x > center.x - b) {
        x = center.x - b;
        y = k * x;
    } else if (x < -(center.x - b)) {
        x = -(center.x - b);
        y = k * x;
    }
    return center + Vec2{x, y};
}

Vec2 ClearAlongEdge(Vec2 point, Vec2 size, Vec2 screen, float border, std::span<const ScreenRect> blocked) {
    const Frame frame{Vec2{border}, screen - border};
    if (frame.Width() <= 0 || frame.Height() <= 0) return point;
    const auto clear = [&](Vec2 at) {
        const ScreenRect box{at - size / 2.f, size};
        for (const ScreenRect& widget : blocked) {
            if (Overlaps(box, widget)) return false;
        }
        return true;
    };
    if (clear(point)) return point;
    const float start = frame.Along(point);
    for (float offset = searchStep; offset <= frame.Perimeter() / 2; offset += searchStep) {
        for (const float along : {start - offset, start + offset}) {
            if (const Vec2 at = frame.At(along); clear(at)) return at;
        }
    }
    return point;
}

}  // namespace kestrun::game
