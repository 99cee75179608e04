/// Pictures for the interface, painted from plain shapes at the size they are shown. Shapes are placed with y up in
/// units of the picture's height, so a square picture is the unit square, and their edges are smoothed over one
/// pixel whatever the size.
#pragma once

#include <initializer_list>

#include "engine/math/vector.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace kestrun::content::hud {

class Painting {
public:
    /// Pixels across and up.
    Painting(int width, int height);

    Painting& Disc(Vec2 centre, float radius, Color color);
    Painting& Ring(Vec2 centre, float radius, float width, Color color);
    /// A stroke with round ends.
    Painting& Line(Vec2 from, Vec2 to, float width, Color color);
    /// A box with rounded corners, by its middle and half its size.
    Painting& Box(Vec2 centre, Vec2 half, float corner, Color color);
    /// A convex polygon, its corners in either order.
    Painting& Polygon(std::initializer_list<Vec2> corners, Color color);

    const Image& Picture() const { return image; }
    TextureId Texture() const { return Textures::Create(image); }

private:
    /// Covers each pixel by the shape whose signed distance, in units of the square, `distance` gives.
    template <class Distance>
    void Fill(Color color, Distance distance);

    Image image;
};

}  // namespace kestrun::content::hud
