/// The renderer's passes and what they share within a frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/detail/device_meshes.h"
#include "engine/render/detail/screen_atlas.h"
#include "engine/render/detail/sight.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace kestrun::detail {

/// One sub-mesh to draw with one material.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Mat4 model{1};
    const SkinnedMeshRenderer* skin = nullptr;
    float distance = 0;  ///< m from the camera, for the order of transparent things
    /// Whether it may lie where the shadow map reaches; beyond, the map's lookups would all answer full sun.
    bool shadowed = true;
    /// Sub-meshes from `subMesh` on drawn as one: the shadow wants their depth alone, whatever their materials.
    int subMeshCount = 1;
};

/// The sun, sky and fog as the shaders take them.
struct Lighting {
    Vec3 towardsSun;
    Vec3 sunColor;
    float shadowStrength = 0;
    Mat4 shadowMatrix{1};
    float shadowTexel = 0;  ///< m
    GLuint shadowMap = 0;
    /// Where the shadow map reaches, once it is drawn.
    std::optional<Frustum> shadowReach;
    float time = 0;  ///< s, for waves
};

/// The programs for surfaces, made as first needed.
class WorldPrograms {
public:
    /// `bonesPerVertex` for a skinned mesh, 0 for a still one: a vertex blends only as many bones as its mesh uses.
    /// `textured` for a material with a picture: reading a plain white one costs a software renderer as much.
    /// `shadowed` for surfaces that may lie in the shadow map's reach.
    Program& For(ShaderKind kind, int bonesPerVertex, bool shadow, bool textured, bool shadowed);

    /// Bone matrices that one skinned draw holds, for all its instances.
    int boneSlots = SkinnedMeshRenderer::mostBones;

private:
    std::unordered_map<int, std::unique_ptr<Program>> programs;
};

class WorldPass {
public:
    WorldPass();
    ~WorldPass();

    /// What a camera at `eye` sees through `frustum`, solid things grouped for drawing together; `shadowReach` marks
    /// which of them the shadow map may fall on.
    void Collect(const Frustum& frustum, Vec3 eye, uint32_t layerMask, const Camera* camera, bool forShadow,
                 const std::optional<Frustum>& shadowReach = {});
    /// Draws what was collected; `afterSolid` runs between the solid and the transparent things.
    void Draw(const Mat4& viewProjection, Vec3 eye, const Lighting& lighting, bool forShadow, RenderStats& stats,
              const std::function<void()>& afterSolid = {});

    DeviceMeshes meshes;
    DeviceTextures textures;

private:
    void DrawRun(Program& program, size_t first, size_t count, size_t instanceOffset, RenderStats& stats);
    /// Whether `next` may join the draw of the run from `first`, which holds `count` already.
    bool Joins(const DrawItem& first, const DrawItem& next, size_t count) const;
    void SetMaterial(Program& program, const Material& material);

    WorldPrograms programs;
    std::vector<DrawItem> solid;
    std::vector<DrawItem> transparent;
    std::vector<Mat4> instances;
    std::vector<Mat4> bones;
    std::vector<Mat4> instanceBones;
    GLuint instanceBuffer = 0;
    GLuint boneBuffer = 0;
};

class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();

    /// Fits the map to the ground near the camera, and gives the view-projection of the light.
    Mat4 Fit(Vec3 eye, Vec3 forward, Vec3 towardsSun, float distance);
    void Begin();
    GLuint Texture() const { return depth; }
    int Size() const { return size; }

private:
    int size;
    GLuint framebuffer = 0;
    GLuint depth = 0;
};

/// A colour texture with depth, drawn into and then read.
struct Canvas {
    GLuint framebuffer = 0;
    GLuint color = 0;  ///< owned unless borrowed from a render texture
    GLuint depth = 0;
    Vec2 size;
    bool ownsColor = true;

    void Make(Vec2 pixels, GLuint borrowedColor = 0);
    void Free();
};

/// Particles, lines and sprites: camera-facing shapes, drawn after everything else in the world.
class EffectsPass {
public:
    EffectsPass();
    ~EffectsPass();

    void Draw(const Camera& camera, const Frustum& frustum, const Mat4& viewProjection, DeviceTextures& textures,
              RenderStats& stats);

    struct Vertex {
        Vec3 position;
        Vec2 uv;  ///< from the top left of the texture
        Color color;
    };
    struct Run {
        EffectLook look;
        size_t first = 0;
        size_t count = 0;
        float distance = 0;  ///< m, farthest drawn first
    };

private:
    void Collect(const Camera& camera, const Frustum& frustum);
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});

    Program program;
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    TextureId dot;
    std::vector<Vertex> vertices;
    std::vector<Vertex> sorted;
    std::vector<Run> runs;
};

class ScreenPass {
public:
    ScreenPass();
    ~ScreenPass();

    /// Paints what `ScreenBatch` gathered, then forgets it.
    void Draw(GLuint framebuffer, Vec2 screen, DeviceTextures& textures, RenderStats& stats);

private:
    /// By the textures a run reads: the page alone, the other alone, or both.
    enum Reads { Page, Other, Both };
    Program& ProgramFor(Reads reads);

    std::array<std::unique_ptr<Program>, 3> programs;
    ScreenAtlas atlas;
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    GLuint choices = 0;         ///< a float a vertex: which of the draw's two textures it reads
    std::vector<float> choice;  ///< kept from frame to frame for its memory
};

}  // namespace kestrun::detail
