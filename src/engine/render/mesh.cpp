/*
 * Builds indexed triangle meshes in lists that run side by side, one entry a vertex, with
 * triangles kept apart by sub-mesh. The shape helpers all append through the vertex and triangle
 * helpers, so a mesh can be put together from faces, boxes and whole other meshes. Nothing
 * appended counts as finished until `Refresh`, which evens out the lists, measures the bounds and
 * takes a new number from a counter shared by all meshes. `Box` and `Plane` call it themselves;
 * whoever appends or edits by hand must do so afterwards.
 */
#include "engine/render/mesh.h"

#include <atomic>

#include <glm/gtc/matrix_inverse.hpp>

namespace kestrun {
namespace {

/// Versions are unique across meshes, so that a new mesh where an old one was is never taken for it.
std::atomic<uint32_t> lastVersion = 0;

// Only ever lengthens: entries already there stay, and a list longer than `size` is not cut.
template <class T>
void PadTo(std::vector<T>& list, size_t size, T fill) {
    if (list.size() < size) list.resize(size, fill);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Box(Vec3 size, Color color) {
    auto mesh = Make();
    mesh->AddBox({}, size, color);
    mesh->Refresh();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane(Vec2 size, int cells, Color color) {
    auto mesh = Make();
    // Keeps the divisions by `cells` from dividing by zero.
    cells = std::max(cells, 1);
    const Vec2 low = -size / 2.f;
    const Vec2 step = size / float(cells);
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const Vec2 at = low + step * Vec2{column, row};
            mesh->AddVertex({at.x, 0, at.y}, axis::up, color, Vec2{column, row} / float(cells));
        }
    }
    // A row holds one vertex more than it has cells: with 2 cells, column 1 of row 2 is vertex 2 *
    // 3 + 1 = 7.
    const auto index = [&](int column, int row) { return static_cast<uint32_t>(row * (cells + 1) + column); };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // In this order the cross product that `AddFace` uses would point to +y, so the
            // winding agrees with the vertices' normals.
            mesh->AddQuad(index(column, row), index(column, row + 1), index(column + 1, row + 1),
                          index(column + 1, row));
        }
    }
    mesh->Refresh();
    return mesh;
}

uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal, Color color, Vec2 texture) {
    vertices.push_back(position);
    normals.push_back(normal);
    colors.push_back(color);
    uv.push_back(texture);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c, int subMesh) {
    // Naming sub-mesh 2 on a mesh with only sub-mesh 0 also makes an empty sub-mesh 1.
    if (subMesh >= static_cast<int>(subMeshes.size())) subMeshes.resize(subMesh + 1);
    subMeshes[subMesh].insert(subMeshes[subMesh].end(), {a, b, c});
}

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, int subMesh) {
    // Split along the diagonal from a to c; both halves keep the quad's winding.
    AddTriangle(a, b, c, subMesh);
    AddTriangle(a, c, d, subMesh);
}

void Mesh::AddFace(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, int subMesh) {
    // Taken from the first three corners alone, so `d` should lie in their plane.
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    // C++ leaves open which argument is evaluated first, so the corners may be stored in another
    // order, but each index still names its own corner.
    AddQuad(AddVertex(a, normal, color, {0, 0}), AddVertex(b, normal, color, {0, 1}),
            AddVertex(c, normal, color, {1, 1}), AddVertex(d, normal, color, {1, 0}), subMesh);
}

void Mesh::AddBox(Vec3 center, Vec3 size, Color color, int subMesh, Quat rotation) {
    const Vec3 half = size / 2.f;
    // Each face as its outward axis and the axis that is up when one looks at it.
    static constexpr std::array<std::pair<Vec3, Vec3>, 6> faces{{{axis::right, axis::up},
                                                                 {axis::left, axis::up},
                                                                 {axis::forward, axis::up},
                                                                 {axis::back, axis::up},
                                                                 {axis::up, axis::forward},
                                                                 {axis::down, axis::back}}};
    for (const auto& [out, up] : faces) {
        // With `out` at +x and `up` at +y this gives +z. The corners then run so that the normal
        // `AddFace` works out points along `out`.
        const Vec3 right = Cross(up, -out);
        const auto corner = [&](float across, float upward) {
            // Scaled before it is turned, so that `size` is measured along the box's own axes:
            // size {2, 4, 6} puts the corner {1, 1, 1} at {1, 2, 3} before the rotation.
            return center + rotation * ((out + right * across + up * upward) * half);
        };
        AddFace(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), color, subMesh);
    }
}

void Mesh::AddMesh(const Mesh& other, const Mat4& transform) {
    // Taken before anything is appended, as it is both where the other mesh's vertices start and
    // what its indices must be shifted by.
    const auto first = static_cast<uint32_t>(vertices.size());
    const size_t total = first + other.vertices.size();
    // Lists left short here are filled up first, or the other mesh's entries would land on this
    // mesh's vertices.
    PadTo(normals, first, Vec3{});
    PadTo(colors, first, Color{});
    PadTo(uv, first, Vec2{});
    // The inverse transpose keeps normals square to their surfaces when the transform scales
    // unevenly.
    const glm::mat3 turnNormal = glm::inverseTranspose(glm::mat3(transform));
    for (size_t i = 0; i < other.vertices.size(); ++i) {
        vertices.push_back(Vec3(transform * Vec4(other.vertices[i], 1)));
        // A zero normal marks one as missing. A single one makes `Refresh` work out the normals of
        // the whole mesh afresh, those set by hand included.
        normals.push_back(i < other.normals.size() ? Normalized(turnNormal * other.normals[i]) : Vec3{});
    }
    colors.insert(colors.end(), other.colors.begin(), other.colors.end());
    uv.insert(uv.end(), other.uv.begin(), other.uv.end());
    PadTo(colors, total, Color{});
    PadTo(uv, total, Vec2{});
    // When just one of the two is skinned, the other's vertices get the default weights and follow
    // bone 0 fully. Bone indices are copied as they are, so both meshes must mean the same bones
    // by them.
    if (other.IsSkinned() || IsSkinned()) {
        PadTo(boneWeights, first, BoneWeights{});
        boneWeights.insert(boneWeights.end(), other.boneWeights.begin(), other.boneWeights.end());
        PadTo(boneWeights, total, BoneWeights{});
    }
    if (subMeshes.size() < other.subMeshes.size()) subMeshes.resize(other.subMeshes.size());
    for (size_t sub = 0; sub < other.subMeshes.size(); ++sub) {
        for (const uint32_t index : other.subMeshes[sub]) subMeshes[sub].push_back(first + index);
    }
}

void Mesh::Refresh() {
    const bool lacksNormals =
        normals.size() != vertices.size() || std::ranges::any_of(normals, [](Vec3 normal) { return normal == Vec3{}; });
    if (lacksNormals) RecalculateNormals();
    PadTo(colors, vertices.size(), Color{});
    PadTo(uv, vertices.size(), Vec2{});
    if (IsSkinned()) PadTo(boneWeights, vertices.size(), BoneWeights{});
    bonesPerVertex = IsSkinned() ? 1 : 0;
    for (const BoneWeights& weights : boneWeights) {
        // Starts past the slots already known to be used. Weights {0.5, 0, 0.5, 0} give 3, since
        // the zero between still has to be counted.
        for (int i = bonesPerVertex; i < 4; ++i) {
            if (weights.weights[size_t(i)] != 0) bonesPerVertex = i + 1;
        }
    }
    bounds = {};
    for (const Vec3& vertex : vertices) bounds.Include(vertex);
    // Counted up before it is read, so 0 is left to meshes that were never refreshed.
    version = ++lastVersion;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3{});
    for (const auto& triangles : subMeshes) {
        // One or two indices left over at the end are ignored.
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            // `at` throws on an index beyond the vertices, before the unchecked write to `normals`
            // below can use it.
            const Vec3 a = vertices.at(triangles[i]);
            // Unnormalised, so that larger triangles weigh more.
            const Vec3 face = Cross(vertices.at(triangles[i + 1]) - a, vertices.at(triangles[i + 2]) - a);
            for (size_t corner = 0; corner < 3; ++corner) normals[triangles[i + corner]] += face;
        }
    }
    for (Vec3& normal : normals) normal = Normalized(normal);
}

int Mesh::TriangleCount() const {
    size_t indices = 0;
    for (const auto& triangles : subMeshes) indices += triangles.size();
    return static_cast<int>(indices / 3);
}

}  // namespace kestrun
