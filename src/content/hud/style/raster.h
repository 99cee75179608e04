/// Flat shapes painted into a picture with smooth edges: what the interface's icons, panels and buttons are made
/// of. A shape tells how far a point lies outside its edge (negative inside), so shapes join and cut cleanly and
/// every edge blends over one pixel.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/image.h"

namespace kestrun::content::hud {

using Shape = std::function<float(Vec2)>;

/// Angles are degrees clockwise from straight up, as on a clock; lengths are in the raster's units.
namespace shape {

Shape Circle(Vec2 center, float radius);
Shape Ring(Vec2 center, float radius, float width);
/// A part of a ring from one angle clockwise to another, with round ends.
Shape Arc(Vec2 center, float radius, float width, float from, float to);
Shape Box(Vec2 center, Vec2 size, float cornerRadius = 0);
/// A stroke with round ends.
Shape Segment(Vec2 from, Vec2 to, float width);
Shape Polyline(std::vector<Vec2> points, float width);
/// Any simple polygon, convex or not.
Shape Polygon(std::vector<Vec2> corners);
/// A star of `points` tips.
Shape Star(Vec2 center, float outer, float inner, int points);

Shape Join(std::vector<Shape> shapes);
Shape Cut(Shape from, Shape hole);
/// Turned clockwise about the origin.
Shape Turned(Shape shape, float degrees);
/// Stretched about the origin; distances stay close enough for the edge's blend.
Shape Stretched(Shape shape, Vec2 scale);
Shape Mirrored(Shape shape);  ///< and its mirror image across x = 0, joined

}  // namespace shape

class Raster {
public:
    /// `pixels` across; a unit of shape space covers `unit` pixels, and the shape space's origin lies at `origin`
    /// pixels from the picture's bottom left, with y up.
    Raster(Vec2 pixels, float unit, Vec2 origin);
    /// The square -1..1 spread over `share` of a square picture, about its middle.
    static Raster UnitSquare(int pixels, float share);

    /// Paints over what is there.
    void Fill(const Shape& shape, Color color);

    const Image& Picture() const { return picture; }

private:
    Image picture;
    float unit;
    Vec2 origin;
};

}  // namespace kestrun::content::hud
