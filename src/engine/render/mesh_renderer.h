/// What draws meshes in the world: still ones with levels of detail, and skinned ones that bones move.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace kestrun {

namespace detail {
class SightSystem;
}

/// A simpler mesh for when the camera is at least `fromDistance` m away.
struct MeshLevel {
    float fromDistance = 50;  ///< m
    std::shared_ptr<Mesh> mesh;
};

/// Of `mesh` and its farther `levels`, nearest first, the one that serves at `distance` m from the camera.
const Mesh* LevelAt(const Mesh* mesh, const std::vector<MeshLevel>& levels, float distance);

/// Draws its object's mesh. Renderers that share a mesh and material are drawn together in one go.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    /// One for each sub-mesh; the last one serves any sub-meshes beyond.
    std::vector<std::shared_ptr<Material>> materials;
    /// Farther levels, nearest first.
    std::vector<MeshLevel> levels;
    /// m beyond which it is not drawn at all; 0 leaves it to the camera.
    float cullDistance = 0;
    /// m from the camera beyond which it casts no shadow; 0 casts one wherever the shadow map reaches.
    float shadowDistance = 0;
    bool castsShadows = true;

    /// Fills in the mesh and its one material.
    MeshRenderer& Set(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> material);
    /// The level that serves at that distance in m from the camera, or that casts its shadow; null for none.
    const Mesh* MeshAt(float distance, bool forShadow = false) const;
    Bounds WorldBounds() const;

protected:
    void Enabled() override;
    void Disabled() override;
    void ObjectChanged(ObjectChange change) override;

private:
    /// The world bounds as last worked out, for the mesh and its version then; the object's moves clear them, so
    /// that the many still things are not worked out afresh for each view of every frame.
    mutable Bounds worldBounds;
    mutable const Mesh* boundsMesh = nullptr;
    mutable uint32_t boundsVersion = 0;
};

/// Draws a mesh whose vertices follow bones. Its bounds are those of the bones, grown by `boundsMargin`. Farther
/// levels share the bones; the shadow is cast by the farthest, since its softness hides the difference. Renderers that
/// share a mesh and material are drawn together, each by its own bones.
class SkinnedMeshRenderer : public Component {
public:
    static constexpr int mostBones = 48;

    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    /// Farther levels, nearest first, weighted to the same bones.
    std::vector<MeshLevel> levels;
    /// m from the camera beyond which it casts no shadow; 0 casts one at any distance.
    float shadowDistance = 0;
    /// The objects that the mesh's bone indices name, and for each the matrix from the mesh's space to the bone's in
    /// the bind pose: the inverse of the bone's world matrix then, times the renderer's object's.
    std::vector<Ref<Object>> bones;
    std::vector<Mat4> inverseBindMatrices;
    float boundsMargin = 0.5f;  ///< m around the bones
    bool castsShadows = true;

    /// Raised once a frame while any enabled camera sees it, whether or not anything draws: an animator poses only
    /// what is seen.
    Event<> onSeen;
    /// Raised as it is switched on, before any camera has looked: its animator poses it in that frame, so that it is
    /// not first drawn in the pose it held while off.
    Event<> onShown;

    Bounds WorldBounds() const;
    /// The mesh that draws it at that distance in m from the camera, or that casts its shadow; null for none.
    const Mesh* MeshAt(float distance, bool forShadow) const;
    /// The world matrix of each bone times its inverse bind matrix; a missing bone follows this object.
    void BoneMatrices(std::vector<Mat4>& matrices) const;
    /// The frame in which a camera last saw it, or -1.
    int64_t SeenFrame() const { return seenFrame; }
    /// How far, in m, the nearest camera that saw it in that frame was from it.
    float SeenDistance() const { return seenDistance; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class detail::SightSystem;

    int64_t seenFrame = -1;
    float seenDistance = 0;
};

}  // namespace kestrun
