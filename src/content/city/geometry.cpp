/*
 * Gathers flat quads and triangles into a near mesh, a far mesh and a solid one, as the bits of
 * `detail` say. Top and Walls hand their corners to Face, and Block joins those two. ChunkGrid
 * keeps one such set of meshes for each square of the city and finds it from a point.
 */
#include "content/city/geometry.h"

namespace kestrun::city {

Geometry::Geometry() {
    near->subMeshes.resize(look::subMeshCount);
    far->subMeshes.resize(look::subMeshCount);
}

// The first three corners alone set the normal, so `d` should lie near their plane. Reversing the
// order turns the face round.
void Geometry::Face(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, look::Part part, unsigned detail) {
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    const Vec2 grid{look::WindowGridOf(part), 0};
    for (Mesh* mesh : {near.get(), far.get()}) {
        // Bit 1 is near and bit 2 far: nearAndSolid, 5, skips the far mesh.
        if (!(detail & (mesh == near.get() ? 1u : 2u))) continue;
        mesh->AddQuad(mesh->AddVertex(a, normal, color, grid), mesh->AddVertex(b, normal, color, grid),
                      mesh->AddVertex(c, normal, color, grid), mesh->AddVertex(d, normal, color, grid),
                      look::SubMeshOf(part));
    }
    if (detail & solidToo) {
        // Counted before the insert, as indices run over the whole mesh: after 8 vertices, the
        // quad becomes 8, 9, 10 and 8, 10, 11.
        const auto first = static_cast<uint32_t>(solid->vertices.size());
        solid->vertices.insert(solid->vertices.end(), {a, b, c, d});
        solid->indices.insert(solid->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void Geometry::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color, look::Part part, unsigned detail) {
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    const Vec2 grid{look::WindowGridOf(part), 0};
    for (Mesh* mesh : {near.get(), far.get()}) {
        if (!(detail & (mesh == near.get() ? 1u : 2u))) continue;
        mesh->AddTriangle(mesh->AddVertex(a, normal, color, grid), mesh->AddVertex(b, normal, color, grid),
                          mesh->AddVertex(c, normal, color, grid), look::SubMeshOf(part));
    }
    if (detail & solidToo) {
        const auto first = static_cast<uint32_t>(solid->vertices.size());
        solid->vertices.insert(solid->vertices.end(), {a, b, c});
        solid->indices.insert(solid->indices.end(), {first, first + 1, first + 2});
    }
}

void Geometry::Top(const Area& area, float y, Color color, look::Part part, unsigned detail) {
    Face({area.min.x, y, area.max.y}, {area.max.x, y, area.max.y}, {area.max.x, y, area.min.y},
         {area.min.x, y, area.min.y}, color, part, detail);
}

// `top` must be above `bottom`, or the walls face inward.
void Geometry::Walls(const Area& area, float bottom, float top, Color color, look::Part part, unsigned detail) {
    // Round the area anticlockwise seen from above, so that each wall's left foot comes first.
    const Vec2 corners[4]{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 left = corners[i], right = corners[(i + 1) % 4];
        Face(Lift(left, bottom), Lift(left, top), Lift(right, top), Lift(right, bottom), color, part, detail);
    }
}

void Geometry::Block(const Area& area, float bottom, float top, Color color, look::Part part, unsigned detail) {
    Walls(area, bottom, top, color, part, detail);
    Top(area, top, color, part, detail);
}

// Each element is constructed by itself; copies of one Geometry would share its meshes.
ChunkGrid::ChunkGrid() : chunks(across * across) {}

Geometry& ChunkGrid::At(Vec2 point) {
    const auto index = [](float along) {
        // Floored first, since a bare cast would take both -0.5 and 0.5 to 0. At -200 m,
        // floor(-1.04) + 3 gives 1; points beyond the grid go to its edge chunks.
        return std::clamp(static_cast<int>(std::floor(along / chunkSize)) + across / 2, 0, across - 1);
    };
    return chunks[index(point.y) * across + index(point.x)];
}

}  // namespace kestrun::city
