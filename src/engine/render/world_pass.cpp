/*
 * Draws the enrolled renderers, either for a view or for the shadow map. Collect culls them into a
 * solid and a transparent list and sorts both; Draw then uploads all model matrices at once, joins
 * neighbouring solid items into instanced runs and hands each run to DrawRun. Transparent items
 * follow one by one. Collect must come before Draw, and since items point at meshes, materials and
 * skins, those must outlive the drawing.
 */
#include "engine/render/detail/enrolment.h"
#include "engine/render/detail/passes.h"

namespace kestrun::detail {
namespace {

constexpr float shadowMargin = 1;  // m round a thing's bounds within which its shadow lookups may land

// One shared object, so that items without a material compare equal by address and can join.
const Material& Fallback() {
    static const Material plain;
    return plain;
}

const Material& MaterialFor(const std::vector<std::shared_ptr<Material>>& materials, size_t subMesh) {
    if (materials.empty()) return Fallback();
    // Sub-meshes past the end of the list take the last material: with two materials, sub-mesh 5
    // uses index 1.
    const auto& chosen = materials[std::min(subMesh, materials.size() - 1)];
    return chosen ? *chosen : Fallback();
}

/// Water and sky work out their own colour; anything else without a picture would read plain white.
bool IsTextured(const Material& material) {
    return material.texture && material.texture != Textures::White() && material.shader != ShaderKind::Water &&
           material.shader != ShaderKind::Sky;
}

/// Solid things in an order that puts what can be drawn together side by side, and changes programs least. Within
/// that, nearest first, so that what lies behind fails the depth test before it is shaded.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    const auto key = [](const DrawItem& item) {
        // Distance stands last, so it orders only items alike in all else. The fields before it
        // cover what Joins compares; leaving one out would scatter items that could share a draw.
        return std::tuple(item.material->shader, IsTextured(*item.material), item.skin != nullptr, item.material,
                          item.shadowed, item.mesh, item.subMesh, item.subMeshCount, item.distance);
    };
    return key(a) < key(b);
}

// 0 is kept for unskinned items, so a skinned mesh that reports no bones still counts as 1.
int BonesPerVertex(const DrawItem& item) { return item.skin ? std::max(item.mesh->BonesPerVertex(), 1) : 0; }

int BoneCount(const DrawItem& item) {
    // The upper bound keeps a single body within boneSlots, which the constructor makes at least
    // mostBones.
    return item.skin ? std::clamp(static_cast<int>(item.skin->bones.size()), 1, SkinnedMeshRenderer::mostBones) : 0;
}

bool CastsShadow(const Material& material) {
    return material.castsShadows && !material.transparent && material.shader != ShaderKind::Water &&
           material.shader != ShaderKind::Sky;
}

}  // namespace

WorldPass::WorldPass() {
    glGenBuffers(1, &instanceBuffer);
    glGenBuffers(1, &boneBuffer);
    GLint blockBytes = 0;
    glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &blockBytes);
    // More would only lengthen each draw's upload; the least a device offers holds a few people.
    constexpr GLint mostBlockBytes = 65536;
    // A matrix takes 64 bytes, so a 16384-byte block holds 256 and the 65536-byte cap 1024.
    programs.boneSlots = std::max(SkinnedMeshRenderer::mostBones,
                                  static_cast<int>(std::min(blockBytes, mostBlockBytes) / GLint(sizeof(Mat4))));
}

WorldPass::~WorldPass() {
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteBuffers(1, &boneBuffer);
}

// The count is the number of items already in the run, and the next one is held against the run's
// first. Pointers are compared, so two equal but separate materials do not join.
bool WorldPass::Joins(const DrawItem& first, const DrawItem& next, size_t count) const {
    if (first.material != next.material || first.mesh != next.mesh || first.subMesh != next.subMesh ||
        first.subMeshCount != next.subMeshCount || first.shadowed != next.shadowed ||
        (first.skin != nullptr) != (next.skin != nullptr)) {
        return false;
    }
    // Skinned instances share the draw's block of bones.
    const int bones = BoneCount(first);
    // With 1024 slots and 60 bones each, 17 bodies take 1020 and fit; an eighteenth would need
    // 1080 and starts a new run. Unskinned items have no such limit. Bone counts must match
    // because the program gets one uBoneCount for the whole draw.
    return !bones || (BoneCount(next) == bones && static_cast<int>(count + 1) * bones <= programs.boneSlots);
}

// Refills both lists from scratch. For shadows only the solid list is filled, and a null camera
// means no per-layer distance limits.
void WorldPass::Collect(const Frustum& frustum, Vec3 eye, uint32_t layerMask, const Camera* camera, bool forShadow,
                        const std::optional<Frustum>& shadowReach) {
    solid.clear();
    transparent.clear();
    const auto admit = [&](const Component& renderer, const Bounds& bounds, float cullDistance) {
        return SeenDistance(frustum, eye, layerMask, camera, renderer.Self().Layer(), bounds, cullDistance);
    };
    const auto add = [&](const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials, const Mat4& model,
                         const SkinnedMeshRenderer* skin, float distance, const Bounds& bounds) {
        if (forShadow) {
            // The casting sub-meshes lie side by side in the device's indices, so each unbroken row of them is one
            // draw; and as the material makes no difference to depth, the plain one lets like meshes go together.
            for (size_t sub = 0; sub < mesh.subMeshes.size();) {
                // If sub-meshes 0, 1 and 3 of four cast, the first row is 0 to 2 with count 2. The
                // search resumes at 3, past the one that stopped it, and gives a row of 1. When
                // the first does not cast, the row is empty and the loop still moves on by one.
                size_t end = sub;
                while (end < mesh.subMeshes.size() && CastsShadow(MaterialFor(materials, end))) ++end;
                const bool any = std::any_of(mesh.subMeshes.begin() + std::ptrdiff_t(sub),
                                             mesh.subMeshes.begin() + std::ptrdiff_t(end),
                                             [](const auto& triangles) { return !triangles.empty(); });
                if (any) {
                    const auto count = static_cast<int>(end - sub);
                    // Every caster gets the same shadowed value, so that flag never splits a run.
                    solid.push_back({&mesh, static_cast<int>(sub), &Fallback(), model, skin, distance, true, count});
                }
                sub = end + 1;
            }
            return;
        }
        // A lookup lands a little off the surface, towards its normal, hence the margin.
        const bool shadowed = shadowReach && shadowReach->Overlaps(bounds.Grown(shadowMargin));
        for (size_t sub = 0; sub < mesh.subMeshes.size(); ++sub) {
            if (mesh.subMeshes[sub].empty()) continue;
            const Material& material = MaterialFor(materials, sub);
            const DrawItem item{&mesh, static_cast<int>(sub), &material, model, skin, distance, shadowed};
            (material.transparent ? transparent : solid).push_back(item);
        }
    };

    for (const MeshRenderer* renderer : Enrolment<MeshRenderer>::All()) {
        if (forShadow && !renderer->castsShadows) continue;
        const Bounds bounds = renderer->WorldBounds();
        const float distance = admit(*renderer, bounds, renderer->cullDistance);
        // The distance picks the mesh, and a null result leaves the renderer out of this pass.
        const Mesh* mesh = distance < 0 ? nullptr : renderer->MeshAt(distance, forShadow);
        if (mesh) add(*mesh, renderer->materials, renderer->Self().WorldMatrix(), nullptr, distance, bounds);
    }
    for (SkinnedMeshRenderer* renderer : Enrolment<SkinnedMeshRenderer>::All()) {
        if (!renderer->mesh || (forShadow && !renderer->castsShadows)) continue;
        const Bounds bounds = renderer->WorldBounds();
        const float distance = admit(*renderer, bounds, 0);
        const Mesh* mesh = distance < 0 ? nullptr : renderer->MeshAt(distance, forShadow);
        // The model matrix is the identity because the bone matrices place a skinned body.
        if (mesh) add(*mesh, renderer->materials, Mat4(1), renderer, distance, bounds);
    }

    // Draw looks for runs only among neighbours, so it relies on this order.
    std::sort(solid.begin(), solid.end(), DrawsBefore);
    // Farthest first, as each transparent surface blends over what is already there.
    std::sort(transparent.begin(), transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

// The program must be in use already. Texture unit 0 is left active.
void WorldPass::SetMaterial(Program& program, const Material& material) {
    program.Set("uColor", AsVec4(material.color));
    program.Set("uEmission", Linear(material.emission));
    program.Set("uTextureTransform", Vec4(material.textureOffset, material.textureScale));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.Get(material.texture));
    if (material.shader == ShaderKind::BuildingWindows) {
        std::array<Vec4, Material::mostWindowGrids> cells, glass, glow;
        // The material's own grid comes first and moreWindows follows, shifted by one: two more
        // make three grids, with i = 1 reading moreWindows[0]. Grids beyond mostWindowGrids are
        // dropped. Only the first count elements are filled, so no more than those may be sent.
        const int count = std::min(1 + static_cast<int>(material.moreWindows.size()), Material::mostWindowGrids);
        for (int i = 0; i < count; ++i) {
            const WindowGrid& windows = i ? material.moreWindows[size_t(i - 1)] : material.windows;
            cells[size_t(i)] = Vec4(windows.cell, windows.opening);
            glass[size_t(i)] = Vec4(Linear(windows.glass), windows.groundFloor);
            glow[size_t(i)] = Vec4(Linear(windows.glow), windows.litShare * Environment::Current().windowLight);
        }
        program.Set("uWindowCells", cells.data(), count);
        program.Set("uWindowGlass", glass.data(), count);
        program.Set("uWindowGlow", glow.data(), count);
        program.Set("uWindowGrids", count);
    }
}

void WorldPass::DrawRun(Program& program, size_t first, size_t count, size_t instanceOffset, RenderStats& stats) {
    // Indexes run through the solid list and on into the transparent one: with 10 solid items, 12
    // means transparent[2].
    const DrawItem& item = first < solid.size() ? solid[first] : transparent[first - solid.size()];
    const DeviceMesh& device = meshes.Get(*item.mesh);
    const int lastSubMesh = item.subMesh + item.subMeshCount - 1;
    // Checked before the ranges are read below, so a device mesh with too few sub-meshes skips the
    // draw instead of reading past its end.
    if (lastSubMesh >= static_cast<int>(device.subMeshes.size())) return;
    if (item.skin) {
        const int boneCount = BoneCount(item);
        instanceBones.clear();
        for (size_t i = first; i < first + count; ++i) {
            const DrawItem& instance = i < solid.size() ? solid[i] : transparent[i - solid.size()];
            instance.skin->BoneMatrices(bones);
            // Cut or padded with identities to exactly boneCount, so that the bones of instance n
            // start at n * boneCount in the block.
            bones.resize(size_t(boneCount), Mat4(1));
            instanceBones.insert(instanceBones.end(), bones.begin(), bones.end());
        }
        // A fresh store as large as the block, which the program may read whole, so no earlier draw waits on it.
        glBindBuffer(GL_UNIFORM_BUFFER, boneBuffer);
        glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(programs.boneSlots * sizeof(Mat4)), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(instanceBones.size() * sizeof(Mat4)),
                        instanceBones.data());
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, boneBuffer);
        program.Set("uBoneCount", boneCount);
    }
    glBindVertexArray(device.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // A matrix attribute takes four slots, here 8 to 11, one for each column. The run's start goes
    // into the pointer: for offset 3 and column 2 that is 3 * 64 + 2 * 16 = 224 bytes. The pointer
    // call records the buffer bound at that moment, so instanceBuffer has to be bound first.
    // Divisor 1 moves on once per instance rather than once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(8 + column);
        glVertexAttribPointer(8 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<const void*>(instanceOffset * sizeof(Mat4) + column * sizeof(Vec4)));
        glVertexAttribDivisor(8 + column, 1);
    }
    const DeviceMesh::Range last = device.subMeshes[lastSubMesh];
    // Covers all from the first sub-mesh's start to the last one's end: starts at 300 and 900 with
    // a last count of 60 give 660 indices.
    const DeviceMesh::Range range{device.subMeshes[item.subMesh].first,
                                  last.first + last.count - device.subMeshes[item.subMesh].first};
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(range.first * sizeof(uint32_t)), static_cast<GLsizei>(count));
    ++stats.drawCalls;
    // Counted for all instances: 660 indices drawn 4 times add 880 triangles.
    stats.triangles += static_cast<int>(range.count / 3 * count);
    stats.objects += static_cast<int>(count);
}

// Calls afterSolid, if given, exactly once, between solid and transparent items, even when there
// is nothing to draw.
void WorldPass::Draw(const Mat4& viewProjection, Vec3 eye, const Lighting& lighting, bool forShadow, RenderStats& stats,
                     const std::function<void()>& afterSolid) {
    instances.clear();
    // Same order as DrawRun's indexes, solid before transparent, so an item's index is also its
    // matrix's place in the buffer.
    for (const DrawItem& item : solid) instances.push_back(item.model);
    for (const DrawItem& item : transparent) instances.push_back(item.model);
    if (instances.empty()) {
        if (afterSolid) afterSolid();
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Mat4)), instances.data(),
                 GL_STREAM_DRAW);

    const EnvironmentSettings& environment = Environment::Current();
    // Uniform values stay with a program, so those shared by the whole pass are set only on its
    // first use in this call.
    std::vector<Program*> prepared;
    const auto use = [&](const DrawItem& item) -> Program& {
        // Shadow drawing takes the Lit kind without a texture whatever the material, which keeps
        // program changes few.
        Program& program = programs.For(forShadow ? ShaderKind::Lit : item.material->shader, BonesPerVertex(item),
                                        forShadow, !forShadow && IsTextured(*item.material), item.shadowed);
        program.Use();
        if (std::find(prepared.begin(), prepared.end(), &program) != prepared.end()) return program;
        prepared.push_back(&program);
        program.Set("uViewProjection", viewProjection);
        program.Set("uCameraPosition", eye);
        program.Set("uTime", lighting.time);
        program.Set("uSunDirection", lighting.towardsSun);
        program.Set("uSunColor", lighting.sunColor);
        program.Set("uShadowStrength", lighting.shadowStrength);
        program.Set("uShadowMatrix", lighting.shadowMatrix);
        program.Set("uShadowTexel", lighting.shadowTexel);
        program.Set("uSkyTop", Linear(environment.skyTop));
        program.Set("uSkyHorizon", Linear(environment.skyHorizon));
        program.Set("uSkyGround", Linear(environment.skyGround));
        program.Set("uFogColor", Linear(environment.fogColor));
        program.Set("uFogDensity", environment.fogDensity);
        program.Set("uFogStart", environment.fogStart);
        program.Set("uAmbientSky", Linear(environment.ambientSky) * environment.ambientIntensity);
        program.Set("uAmbientGround", Linear(environment.ambientGround) * environment.ambientIntensity);
        return program;
    };
    // The shadow map stays on unit 1 throughout, while SetMaterial changes only unit 0.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, lighting.shadowMap);

    const Material* current = nullptr;
    Program* currentProgram = nullptr;
    for (size_t first = 0; first < solid.size();) {
        size_t end = first + 1;
        while (end < solid.size() && Joins(solid[first], solid[end], end - first)) ++end;
        Program& program = use(solid[first]);
        // The same material can come up under another program, for instance when shadowed differs,
        // and that program has not been given its values yet.
        if (current != solid[first].material || currentProgram != &program) {
            SetMaterial(program, *solid[first].material);
            current = solid[first].material;
            currentProgram = &program;
        }
        DrawRun(program, first, end - first, first, stats);
        first = end;
    }
    if (afterSolid) afterSolid();
    if (transparent.empty() || forShadow) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque target keeps it opaque: source
    // alpha 0.5 over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against depth but do not write it, so they cannot hide
    // one another. Writing must be turned on again afterwards, since a depth clear obeys this mask
    // too.
    glDepthMask(GL_FALSE);
    for (size_t i = 0; i < transparent.size(); ++i) {
        Program& program = use(transparent[i]);
        SetMaterial(program, *transparent[i].material);
        // One item per draw, since joining like ones would break the far-to-near order.
        DrawRun(program, solid.size() + i, 1, solid.size() + i, stats);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace kestrun::detail
