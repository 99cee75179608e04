/*
 * Keeps device copies of the meshes and textures that are drawn, each made when first asked for
 * and made again when its version differs from the source's. Get does that upload and hands back
 * the copy, and for a mesh it also notes the current frame. EndFrame then lets go of meshes that
 * went undrawn for long and of textures whose handles are no longer live. Everything here calls
 * GL, so a context must be current, even in the destructors.
 */
#include "engine/render/detail/device_meshes.h"

#include "engine/render/detail/texture_table.h"

namespace kestrun::detail {
namespace {

constexpr uint32_t idleFrames = 120;  // frames a mesh may go undrawn before its copy is freed

// Upload points attributes 0 to 3 at these fields, so types and component counts must change
// together.
struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    uint8_t color[4];
    Vec2 uv;
};

// Goes into a second buffer, filled for skinned meshes only, so that others do not carry weights.
struct PackedSkin {
    Vec4 weights;
    uint8_t bones[4];
};

// Clamps first, because converting an out-of-range float is undefined, then adds a half to round:
// 0.5 gives 127.5 + 0.5, so 128.
uint8_t Byte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

// Leaves the old names in place, so the entry must not be used again; EndFrame erases it straight
// after.
void Free(DeviceMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    const GLuint buffers[] = {mesh.vertices, mesh.skin, mesh.indices};
    glDeleteBuffers(3, buffers);
}

void Upload(const Mesh& mesh, DeviceMesh& device) {
    if (!device.vertexArray) {
        glGenVertexArrays(1, &device.vertexArray);
        glGenBuffers(1, &device.vertices);
        glGenBuffers(1, &device.skin);
        glGenBuffers(1, &device.indices);
    }
    glBindVertexArray(device.vertexArray);

    std::vector<PackedVertex> packed(mesh.vertices.size());
    for (size_t i = 0; i < packed.size(); ++i) {
        // Colours, normals and coordinates may be shorter than the positions; what is missing gets
        // a default.
        const Color color = i < mesh.colors.size() ? mesh.colors[i] : Color{};
        packed[i] = {mesh.vertices[i],
                     i < mesh.normals.size() ? mesh.normals[i] : axis::up,
                     {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
                     i < mesh.uv.size() ? mesh.uv[i] : Vec2{}};
    }
    glBindBuffer(GL_ARRAY_BUFFER, device.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                 GL_STATIC_DRAW);
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    constexpr GLsizei stride = sizeof(PackedVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(PackedVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(PackedVertex, uv)));

    device.skinned = mesh.IsSkinned();
    if (device.skinned) {
        std::vector<PackedSkin> skin(mesh.vertices.size());
        for (size_t i = 0; i < skin.size() && i < mesh.boneWeights.size(); ++i) {
            const BoneWeights& weights = mesh.boneWeights[i];
            skin[i].weights = {weights.weights[0], weights.weights[1], weights.weights[2], weights.weights[3]};
            std::copy(weights.bones.begin(), weights.bones.end(), skin[i].bones);
        }
        glBindBuffer(GL_ARRAY_BUFFER, device.skin);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skin.size() * sizeof(PackedSkin)), skin.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(PackedSkin), at(offsetof(PackedSkin, weights)));
        glEnableVertexAttribArray(5);
        glVertexAttribIPointer(5, 4, GL_UNSIGNED_BYTE, sizeof(PackedSkin), at(offsetof(PackedSkin, bones)));
    } else {
        // The vertex array is reused, so a mesh that was skinned before may still have these
        // switched on.
        glDisableVertexAttribArray(4);
        glDisableVertexAttribArray(5);
    }

    std::vector<uint32_t> indices;
    device.subMeshes.clear();
    for (const auto& triangles : mesh.subMeshes) {
        // Start and count are in indices, not bytes: parts of 6 and 3 indices become {0, 6} and
        // {6, 3}.
        device.subMeshes.push_back({static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    // The vertex array records this binding, so it must come before the array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    device.version = mesh.Version();
}

}  // namespace

DeviceMeshes::~DeviceMeshes() {
    for (auto& [mesh, device] : meshes) Free(device);
}

DeviceMesh& DeviceMeshes::Get(const Mesh& mesh) {
    DeviceMesh& device = meshes[&mesh];
    if (device.version != mesh.Version()) Upload(mesh, device);
    device.seenFrame = frame;
    return device;
}

void DeviceMeshes::EndFrame() {
    ++frame;
    for (auto entry = meshes.begin(); entry != meshes.end();) {
        // Last drawn in frame 10, a mesh is freed when the counter reaches 130, since 130 - 10 is
        // no longer below 120.
        if (frame - entry->second.seenFrame < idleFrames) {
            ++entry;
            continue;
        }
        Free(entry->second);
        entry = meshes.erase(entry);
    }
}

DeviceTextures::~DeviceTextures() {
    for (auto& [id, entry] : textures) glDeleteTextures(1, &entry.name);
}

void DeviceTextures::EndFrame() {
    for (auto entry = textures.begin(); entry != textures.end();) {
        if (Table().Find(TextureId{entry->first})) {
            ++entry;
            continue;
        }
        glDeleteTextures(1, &entry->second.name);
        entry = textures.erase(entry);
    }
}

GLuint DeviceTextures::Get(TextureId texture) {
    const TextureEntry* source = Table().Find(texture);
    if (!source) {
        // Replacing the handle as well makes dead handles share white's entry instead of getting
        // entries of their own.
        texture = Textures::White();
        source = Table().Find(texture);
    }
    Entry& entry = textures[texture.value];
    // This return binds nothing, while an upload leaves the texture bound to the active unit, so
    // callers have to bind the name themselves.
    if (entry.version == source->version) return entry.name;
    if (!entry.name) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Image& image = source->Picture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    const bool smooth = source->filter == TextureFilter::Smooth;
    if (smooth) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    entry.version = source->version;
    return entry.name;
}

}  // namespace kestrun::detail
