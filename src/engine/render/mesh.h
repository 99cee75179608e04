/// Meshes: shapes made at run time, shared by every renderer that draws them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace kestrun {

/// Up to four bones move a vertex; the weights add up to 1.
struct BoneWeights {
    std::array<uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// Fill the lists, or use the helpers that append to them, then call `Refresh`. Triangles wind clockwise seen from
/// their front, and each sub-mesh is drawn with the renderer's material of the same index. Lists other than
/// `vertices` may be left empty: normals are then worked out, and colours default to white.
class Mesh {
public:
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;  ///< w is the sign of the bitangent
    std::vector<Color> colors;
    std::vector<Vec2> uv;  ///< from the bottom left of the texture's image
    std::vector<BoneWeights> boneWeights;
    /// Three indices a triangle, for each sub-mesh.
    std::vector<std::vector<uint32_t>> subMeshes{1};

    static std::shared_ptr<Mesh> Make() { return std::make_shared<Mesh>(); }
    /// A box about the origin, each face flat.
    static std::shared_ptr<Mesh> Box(Vec3 size, Color color = {});
    /// A level square about the origin facing up, of `cells` x `cells` squares.
    static std::shared_ptr<Mesh> Plane(Vec2 size, int cells = 1, Color color = {});

    /// Appends one vertex, giving its index. Use it for every vertex or for none.
    uint32_t AddVertex(Vec3 position, Vec3 normal, Color color = {}, Vec2 texture = {});
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c, int subMesh = 0);
    /// Corners in clockwise order seen from the front.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, int subMesh = 0);
    /// A flat four-sided face with its own vertices; uv runs 0..1 from `a` to `c`.
    void AddFace(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = {}, int subMesh = 0);
    /// A box with flat faces, turned by `rotation` about its centre.
    void AddBox(Vec3 center, Vec3 size, Color color = {}, int subMesh = 0, Quat rotation = {});
    /// Another mesh's vertices and triangles, moved by `transform`; its sub-meshes land on the same indices.
    void AddMesh(const Mesh& other, const Mat4& transform = Mat4(1));

    /// Call after changing the lists: fills in what was left out, works out the bounds, and renews the device's copy.
    void Refresh();
    void RecalculateNormals();

    const Bounds& LocalBounds() const { return bounds; }
    int TriangleCount() const;
    bool IsSkinned() const { return !boneWeights.empty(); }
    /// The most of its four weights that any vertex uses, up to its last that is not zero: 1 to 4, or 0 unless skinned.
    int BonesPerVertex() const { return bonesPerVertex; }
    /// Changes with each `Refresh`, and differs from that of every other mesh.
    uint32_t Version() const { return version; }

private:
    Bounds bounds;
    int bonesPerVertex = 0;
    uint32_t version = 0;
};

}  // namespace kestrun
