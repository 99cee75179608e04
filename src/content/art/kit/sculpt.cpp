/*
 * Lays faces into one growing mesh and reworks stretches of it afterwards. Shapes come down to
 * `Fan`, which gives each polygon its own vertices and a single normal, or to `Vertex` and
 * `Triangle` directly; `Triangle` settles the winding and files the face under the current
 * surface. Because shapes only append, the sizes noted by `Here` are enough for `Transform` and
 * `Mirror` to touch just what was added since. `Finish` hands the mesh over and leaves an empty
 * one. The outline functions at the end work in two dimensions and use no sculpt.
 */
#include "content/art/kit/sculpt.h"

#include <utility>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace kestrun::content::kit {

Mat4 Place(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    // Read from right to left: scale, then turn, then move, so the position is not scaled. With
    // position (5,0,0) and scale 2, the point (1,0,0) lands on (7,0,0).
    return glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(eulerDegrees)) * glm::scale(Mat4(1), scale);
}

void Sculpt::Polygon(std::span<const Vec3> corners, Vec3 outward) { Fan(corners, outward); }

void Sculpt::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    const Vec3 corners[] = {a, b, c, d};
    Fan(corners, outward);
}

void Sculpt::Panel(Vec3 center, Vec2 size, Vec3 outward, Vec3 up) {
    // `up` should be at right angles to `outward` and must not be parallel to it, or the cross
    // product vanishes. A panel that faces up or down therefore needs another `up` than the
    // default.
    const Vec3 across = Normalized(Cross(up, outward)) * (size.x / 2);
    const Vec3 upward = Normalized(up) * (size.y / 2);
    Quad(center - across - upward, center - across + upward, center + across + upward, center + across - upward,
         outward);
}

uint32_t Sculpt::Vertex(Vec3 position, Vec3 normal) { return mesh->AddVertex(position, normal, color); }

void Sculpt::Triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
    const auto& at = mesh->vertices;
    // Clockwise seen from the front, which is where this cross product points.
    if (Dot(Cross(at[b] - at[a], at[c] - at[a]), outward) < 0) std::swap(b, c);
    mesh->AddTriangle(a, b, c, static_cast<int>(surface));
}

void Sculpt::Fan(std::span<const Vec3> corners, Vec3 outward) {
    // Summed over the whole fan, so corners that lie in line add nothing and cannot spoil the
    // normal.
    Vec3 normal{};
    for (size_t i = 1; i + 1 < corners.size(); ++i)
        normal += Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    normal = Normalized(normal);
    if (Dot(normal, outward) < 0) normal = -normal;
    const auto first = static_cast<uint32_t>(mesh->vertices.size());
    // Each face gets vertices of its own, since a vertex shared with a neighbour could hold only
    // one normal and the edge between them would not look sharp.
    for (const Vec3& corner : corners) Vertex(corner, normal);
    // Four corners give (0,1,2) and (0,2,3). A fan from the first corner fills only convex shapes
    // properly.
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) Triangle(first, first + i, first + i + 1, normal);
}

Sculpt::Mark Sculpt::Here() const {
    Mark mark{mesh->vertices.size()};
    // A sub-mesh that does not exist yet counts as empty, so whatever it receives later is all
    // new.
    for (int i = 0; i < surfaceCount; ++i)
        mark.indices[i] = i < int(mesh->subMeshes.size()) ? mesh->subMeshes[i].size() : 0;
    return mark;
}

void Sculpt::Transform(const Mark& from, const Mat4& transform) {
    // Under an uneven scale normals turn differently from positions: doubling x takes the
    // direction (1,1,0) to (0.5,1,0). The transform must have an inverse, so no axis may be scaled
    // to 0.
    const glm::mat3 turnNormal = glm::inverseTranspose(glm::mat3(transform));
    for (size_t i = from.vertices; i < mesh->vertices.size(); ++i) {
        mesh->vertices[i] = Vec3(transform * Vec4(mesh->vertices[i], 1));
        mesh->normals[i] = Normalized(turnNormal * mesh->normals[i]);
    }
    if (glm::determinant(glm::mat3(transform)) >= 0) return;
    // A reflection turns every face inside out unless its winding turns too.
    for (size_t sub = 0; sub < mesh->subMeshes.size(); ++sub) {
        auto& indices = mesh->subMeshes[sub];
        for (size_t i = from.indices[sub]; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
}

void Sculpt::Mirror(const Mark& from) {
    const size_t end = mesh->vertices.size();
    // Copies are appended in the order of their originals, so one offset maps them all. With the
    // mark at 100 and the end at 124, vertex 103 has its copy at 127.
    const auto shift = static_cast<uint32_t>(end - from.vertices);
    for (size_t i = from.vertices; i < end; ++i) {
        const Vec3 position = mesh->vertices[i];
        const Vec3 normal = mesh->normals[i];
        mesh->AddVertex({-position.x, position.y, position.z}, {-normal.x, normal.y, normal.z}, mesh->colors[i]);
    }
    for (size_t sub = 0; sub < mesh->subMeshes.size(); ++sub) {
        auto& indices = mesh->subMeshes[sub];
        // Fixed before the loop, which would otherwise run on into the triangles it appends.
        const size_t last = indices.size();
        for (size_t i = from.indices[sub]; i + 2 < last; i += 3) {
            // The last two indices trade places because a reflection reverses the winding.
            indices.insert(indices.end(), {indices[i] + shift, indices[i + 2] + shift, indices[i + 1] + shift});
        }
    }
}

std::shared_ptr<Mesh> Sculpt::Finish() {
    mesh->Refresh();
    // Only the mesh is replaced; the colour and surface last painted carry over to the next one.
    return std::exchange(mesh, Mesh::Make());
}

std::vector<Vec2> Circle(float radius, int sides) {
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i) {
        // In degrees, counter-clockwise: four sides of radius 1 give (1,0), (0,1), (-1,0), (0,-1).
        const float angle = 360.f * float(i) / float(sides);
        corners.push_back(Vec2{Cos(angle), Sin(angle)} * radius);
    }
    return corners;
}

std::vector<Vec2> RoundedRectangle(Vec2 size, float bevel) {
    const Vec2 half = size / 2.f;
    // Stops short of half the shorter side so that each side keeps some length: 2 by 1 with a
    // bevel of 0.6 is cut by 0.45. The corners run clockwise, unlike those of `Circle`.
    const float cut = std::min({bevel, half.x * 0.9f, half.y * 0.9f});
    if (cut <= 0) return {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
    return {{-half.x, -half.y + cut}, {-half.x, half.y - cut}, {-half.x + cut, half.y}, {half.x - cut, half.y},
            {half.x, half.y - cut},   {half.x, -half.y + cut}, {half.x - cut, -half.y}, {-half.x + cut, -half.y}};
}

namespace {

// Twice the signed area of the triangle, positive when a, b, c run counter-clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// For a counter-clockwise triangle. A point exactly on an edge is not inside.
bool Inside(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, point) > 0 && Turn(b, c, point) > 0 && Turn(c, a, point) > 0;
}

}  // namespace

std::vector<uint32_t> Triangulate(std::span<const Vec2> outline) {
    // Ear clipping on a counter-clockwise copy.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Turn({}, outline[i], outline[(i + 1) % outline.size()]);
    std::vector<uint32_t> left;
    // A clockwise outline is walked backwards, four corners as 3, 2, 1, 0. These are still the
    // caller's indices, so the result refers to the outline as it was given.
    for (uint32_t i = 0; i < outline.size(); ++i) left.push_back(area >= 0 ? i : uint32_t(outline.size() - 1 - i));
    std::vector<uint32_t> triangles;
    while (left.size() > 3) {
        const size_t count = left.size();
        bool clipped = false;
        for (size_t i = 0; i < count && !clipped; ++i) {
            const uint32_t a = left[(i + count - 1) % count], b = left[i], c = left[(i + 1) % count];
            // A corner that is straight or bends inwards cannot be an ear.
            if (Turn(outline[a], outline[b], outline[c]) <= 1e-9f) continue;
            bool empty = true;
            for (const uint32_t other : left) {
                if (other != a && other != b && other != c &&
                    Inside(outline[other], outline[a], outline[b], outline[c]))
                    empty = false;
            }
            if (!empty) continue;
            // Each ear removes one corner, so an outline of n corners that clips fully gives n - 2
            // triangles, 4 for an L of six corners.
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) break;  // what is left is flat or tangled; leave it open rather than cover it wrongly
    }
    if (left.size() == 3 && std::abs(Turn(outline[left[0]], outline[left[1]], outline[left[2]])) > 1e-9f)
        triangles.insert(triangles.end(), left.begin(), left.end());
    return triangles;
}

}  // namespace kestrun::content::kit
