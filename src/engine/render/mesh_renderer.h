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
class WorldPass;
}

/// A simpler mesh for when the camera is at least `fromDistance` m away.
struct MeshLevel {
    float fromDistance = 50;  ///< m
    std::shared_ptr<Mesh> mesh;
};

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
    bool castsShadows = true;

    /// Fills in the mesh and its one material.
    MeshRenderer& Set(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> material);
    /// The level that serves at that distance in m from the camera, or null.
    const Mesh* MeshAt(float distance) const;
    Bounds WorldBounds() const;

protected:
    void Enabled() override;
    void Disabled() override;
};

/// Draws a mesh whose vertices follow bones. Its bounds are those of the bones, grown by `boundsMargin`.
class SkinnedMeshRenderer : public Component {
public:
    static constexpr int mostBones = 48;

    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    /// The objects that the mesh's bone indices name, and for each the matrix from the mesh's space to the bone's in
    /// the bind pose: the inverse of the bone's world matrix then, times the renderer's object's.
    std::vector<Ref<Object>> bones;
    std::vector<Mat4> inverseBindMatrices;
    float boundsMargin = 0.5f;  ///< m around the bones
    bool castsShadows = true;

    /// Raised at most once a frame, when any camera draws it: an animator poses only what is seen.
    Event<> onDrawn;

    Bounds WorldBounds() const;
    /// The world matrix of each bone times its inverse bind matrix; a missing bone follows this object.
    void BoneMatrices(std::vector<Mat4>& matrices) const;
    /// The frame in which a camera last drew it, or -1.
    int64_t DrawnFrame() const { return drawnFrame; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class detail::WorldPass;

    int64_t drawnFrame = -1;
};

}  // namespace kestrun
