/*
 * Decides which mesh stands for an object at a given distance from the camera, how large it is in
 * the world and where its bones carry it. Both renderers enter a list for their type when enabled
 * and leave it when disabled. Still ones remember their world bounds until the object changes or
 * the mesh is swapped or refreshed, while skinned ones measure theirs from the bones at each call.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/engine.h"
#include "engine/render/detail/enrolment.h"
#include "engine/render/detail/sight.h"

namespace kestrun {
namespace {

Bounds Transformed(const Bounds& local, const Mat4& matrix) {
    Bounds world;
    if (local.IsEmpty()) return world;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` pick the sides: 5 takes the largest x, the smallest y and the
        // largest z. All eight are needed, as a rotation can make any of them the outermost.
        const Vec3 at{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                      corner & 4 ? local.max.z : local.min.z};
        world.Include(Vec3(matrix * Vec4(at, 1)));
    }
    return world;
}

}  // namespace

const Mesh* LevelAt(const Mesh* mesh, const std::vector<MeshLevel>& levels, float distance) {
    for (const MeshLevel& level : levels) {
        // The last level that matches wins, hence the nearest-first order: with levels from 50 and
        // 120 m, 130 m gives the second. A level without a mesh leaves the one before it in use.
        if (distance >= level.fromDistance && level.mesh) mesh = level.mesh.get();
    }
    return mesh;
}

MeshRenderer& MeshRenderer::Set(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> material) {
    mesh = std::move(shape);
    materials = {std::move(material)};
    return *this;
}

const Mesh* MeshRenderer::MeshAt(float distance, bool forShadow) const {
    if (cullDistance > 0 && distance > cullDistance) return nullptr;
    if (forShadow && shadowDistance > 0 && distance > shadowDistance) return nullptr;
    return LevelAt(mesh.get(), levels, distance);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    if (boundsMesh != mesh.get() || boundsVersion != mesh->Version()) {
        worldBounds = Transformed(mesh->LocalBounds(), Self().WorldMatrix());
        boundsMesh = mesh.get();
        boundsVersion = mesh->Version();
    }
    return worldBounds;
}

void MeshRenderer::Enabled() {
    WatchObject();
    detail::Enrolment<MeshRenderer>::Join(*this);
}

// Enough to force a fresh calculation, since `WorldBounds` compares it only with a mesh that is
// not null.
void MeshRenderer::ObjectChanged(ObjectChange) { boundsMesh = nullptr; }

void MeshRenderer::Disabled() { detail::Enrolment<MeshRenderer>::Leave(*this); }

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Ref<Object>& bone : bones) {
        if (bone) bounds.Include(bone->Position());
    }
    // Without any living bone the bounds would stay empty, so the object's own position stands in.
    if (bounds.IsEmpty()) bounds.Include(Self().Position());
    return bounds.Grown(boundsMargin);
}

const Mesh* SkinnedMeshRenderer::MeshAt(float distance, bool forShadow) const {
    if (!forShadow) return LevelAt(mesh.get(), levels, distance);
    if (shadowDistance > 0 && distance > shadowDistance) return nullptr;
    return levels.empty() || !levels.back().mesh ? mesh.get() : levels.back().mesh.get();
}

void SkinnedMeshRenderer::BoneMatrices(std::vector<Mat4>& matrices) const {
    // Bones past `mostBones` get no matrix: 60 bones give 48.
    matrices.assign(std::min<size_t>(bones.size(), mostBones), Mat4(1));
    for (size_t i = 0; i < matrices.size(); ++i) {
        const Mat4 inverseBind = i < inverseBindMatrices.size() ? inverseBindMatrices[i] : Mat4(1);
        const Mat4 world = bones[i] ? bones[i]->WorldMatrix() : Self().WorldMatrix();
        // Read from the right: a vertex goes into the bone's space as it was bound, then out to
        // where the bone is now.
        matrices[i] = world * inverseBind;
    }
}

void SkinnedMeshRenderer::Enabled() {
    detail::Enrolment<SkinnedMeshRenderer>::Join(*this);
    SystemOf<detail::SightSystem>();
    onShown.Raise();
}

void SkinnedMeshRenderer::Disabled() { detail::Enrolment<SkinnedMeshRenderer>::Leave(*this); }

}  // namespace kestrun
