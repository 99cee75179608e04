/// The modelling kit: low-poly shapes laid one after another into a single mesh. Faces are flat and coloured by their
/// vertices, so a whole model draws in one go with the kit's few materials.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "content/art/palette.h"
#include "engine/render/mesh.h"

namespace kestrun::content::kit {

/// Which of the kit's materials a face is drawn with; the value is the sub-mesh's index.
enum class Surface { Solid, Glass, Glow, Water };
inline constexpr int surfaceCount = 4;

/// A move, a turn in degrees (pitch, yaw, roll) and a scale, for `Sculpt::With`.
Mat4 Place(Vec3 position, Vec3 eulerDegrees = {}, Vec3 scale = Vec3(1));

class Sculpt {
public:
    /// The colour and material of the shapes added next.
    Color color = palette::white;
    Surface surface = Surface::Solid;

    Sculpt& Paint(Color next, Surface nextSurface = Surface::Solid) {
        color = next;
        surface = nextSurface;
        return *this;
    }

    /// A flat convex polygon. Its winding is set so that it faces along `outward`.
    void Polygon(std::span<const Vec3> corners, Vec3 outward);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward);
    /// A flat panel of one side only, such as a sign's face: a rectangle about `center`, facing `outward`.
    void Panel(Vec3 center, Vec2 size, Vec3 outward, Vec3 up = axis::up);

    /// A box with its edges cut off `bevel` m wide.
    void Box(Vec3 center, Vec3 size, float bevel = 0);
    /// A block from a rectangle at `base` up to a smaller or shifted one `height` m above: roofs, cabins, plinths.
    void Block(Vec3 base, Vec2 bottom, Vec2 top, float height, Vec2 topShift = {});
    /// An outline in the x-y plane pushed `depth` m along z, centred on z = 0. It need not be convex.
    void Extrude(std::span<const Vec2> outline, float depth);
    /// A profile of (radius, height) points from the bottom up, turned about the y axis.
    void Lathe(std::span<const Vec2> profile, int sides, bool smooth = false);
    /// Upright, standing on `base`.
    void Cylinder(Vec3 base, float radius, float height, int sides, bool smooth = false);
    /// A round bar between two points.
    void Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
    /// A cross-section swept along a path; the section's x runs sideways and its y upwards, or along z for a path that
    /// starts upright. `scales` (one a point, or none) sizes the section; a scale of 0 at an end makes a point.
    void Loft(std::span<const Vec2> section, std::span<const Vec3> path, std::span<const float> scales = {});
    /// A faceted ball, 20 faces at detail 0 and 80 at 1, stretched by `size` (its diameters).
    void Ball(Vec3 center, Vec3 size, int detail = 1);

    /// What `build` adds is moved by `transform`.
    template <class Build>
    void With(const Mat4& transform, Build&& build) {
        const Mark start = Here();
        build();
        Transform(start, transform);
    }
    /// What `build` adds appears twice: as built, and mirrored across x = 0. Model the right side.
    template <class Build>
    void Mirrored(Build&& build) {
        const Mark start = Here();
        build();
        Mirror(start);
    }

    /// The mesh, ready to draw. The sculpt is empty again afterwards.
    std::shared_ptr<Mesh> Finish();

private:
    struct Mark {
        size_t vertices = 0;
        size_t indices[surfaceCount]{};
    };

    Mark Here() const;
    void Transform(const Mark& from, const Mat4& transform);
    void Mirror(const Mark& from);
    uint32_t Vertex(Vec3 position, Vec3 normal);
    /// A triangle of existing vertices, wound to face along `outward`.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward);
    void Fan(std::span<const Vec3> corners, Vec3 outward);

    std::shared_ptr<Mesh> mesh = Mesh::Make();
};

/// Corners of a regular polygon of `sides` about the origin, starting on +x.
std::vector<Vec2> Circle(float radius, int sides);
/// Corners of a rectangle about the origin with its corners cut `bevel` m in.
std::vector<Vec2> RoundedRectangle(Vec2 size, float bevel);
/// Triangles (as index triples) that fill a simple polygon, convex or not.
std::vector<uint32_t> Triangulate(std::span<const Vec2> outline);

}  // namespace kestrun::content::kit
