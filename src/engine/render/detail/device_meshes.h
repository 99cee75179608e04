/// The device's copies of meshes and textures, made when first drawn and renewed when their source changes.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/detail/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace kestrun::detail {

struct DeviceMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint skin = 0;
    GLuint indices = 0;
    uint32_t version = 0;
    uint32_t seenFrame = 0;
    bool skinned = false;
    struct Range {
        GLsizei first = 0;
        GLsizei count = 0;
    };
    std::vector<Range> subMeshes;
};

class DeviceMeshes {
public:
    DeviceMeshes() = default;
    DeviceMeshes(const DeviceMeshes&) = delete;
    DeviceMeshes& operator=(const DeviceMeshes&) = delete;
    ~DeviceMeshes();

    /// Up to date with the mesh. The instance matrices are bound per draw.
    DeviceMesh& Get(const Mesh& mesh);
    /// Frees the copies of meshes that were not drawn for a while, as the mesh may be gone.
    void EndFrame();

private:
    std::unordered_map<const Mesh*, DeviceMesh> meshes;
    uint32_t frame = 0;
};

class DeviceTextures {
public:
    DeviceTextures() = default;
    DeviceTextures(const DeviceTextures&) = delete;
    DeviceTextures& operator=(const DeviceTextures&) = delete;
    ~DeviceTextures();

    /// Up to date with the image; white for an unknown handle.
    GLuint Get(TextureId texture);
    /// Frees the copies of released textures.
    void EndFrame();

private:
    struct Entry {
        GLuint name = 0;
        uint32_t version = 0;
    };
    std::unordered_map<uint32_t, Entry> textures;
};

}  // namespace kestrun::detail
