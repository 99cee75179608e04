/*
 * Puts sculpted meshes on objects and measures the models built from them. A mesh comes from a
 * cache looked up by key, and `Dress` draws it with the one shared list of materials, either
 * directly or through `AddPart` on a new child. `ModelBounds` then gathers the vertices of the
 * shown parts into a box in the object's own frame, the same frame `AddBoxCollider` expects. The
 * cache and the material list start empty and are filled on first use.
 */
#include "content/art/kit/parts.h"

#include <unordered_map>

#include "engine/core/static.h"
#include "engine/physics/colliders.h"

namespace kestrun::content::kit {
namespace {

Static<std::vector<std::shared_ptr<Material>>> materials;
Static<std::unordered_map<std::string, std::shared_ptr<Mesh>>> meshes;

constexpr float glassOpacity = 0.55f;  // 0..1
constexpr float waterOpacity = 0.6f;   // 0..1

/// Whether `part` and everything between it and `top` are shown.
bool ShownWithin(const Object& part, const Object& top) {
    // `top`'s own state is not tested, so a model that is itself hidden can still be measured.
    for (const Object* at = &part; at && at != &top; at = at->Parent().Get()) {
        if (!at->IsActive()) return false;
    }
    return true;
}

}  // namespace

const std::vector<std::shared_ptr<Material>>& Materials() {
    if (materials.empty()) {
        auto solid = Material::Make();
        auto glass = Material::Make(Color{1, 1, 1, glassOpacity});
        glass->transparent = true;
        glass->castsShadows = false;
        // Lamps and signals show their own colour whatever the light.
        auto glow = Material::Make(Color{}, ShaderKind::Unlit);
        glow->castsShadows = false;
        auto jet = Material::Make(Color{1, 1, 1, waterOpacity}, ShaderKind::Unlit);
        jet->transparent = true;
        jet->castsShadows = false;
        // The order has to follow `Surface`, because a sub-mesh's index picks its material: Solid
        // 0, Glass 1, Glow 2, Water 3.
        materials = {solid, glass, glow, jet};
    }
    return materials;
}

const std::shared_ptr<Mesh>& Shared(std::shared_ptr<Mesh> (*make)()) {
    // The function's address, written as text, serves as the key, so each function has its own
    // entry beside the named ones.
    return Shared(fmt::format("{}", reinterpret_cast<const void*>(make)), make);
}

const std::shared_ptr<Mesh>& Shared(std::string_view key, const std::function<std::shared_ptr<Mesh>()>& make) {
    // References into an `unordered_map` survive later insertions, so the one returned stays good
    // as more meshes are added, even if `make` itself asks for another.
    auto& mesh = meshes[std::string(key)];
    // If `make` returns null the entry stays empty, and the next request calls it again.
    if (!mesh) mesh = make();
    return mesh;
}

MeshRenderer& Dress(Object& object, const std::shared_ptr<Mesh>& mesh) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = Materials();
    return renderer;
}

Object& AddPart(Object& parent, std::string_view name, const std::shared_ptr<Mesh>& mesh, Vec3 position,
                Quat rotation) {
    Object& part = parent.AddChild(name, position, rotation);
    if (mesh) Dress(part, mesh);
    return part;
}

void AddBoxCollider(Object& object, const Bounds& box) {
    auto& collider = object.Add<BoxCollider>();
    // A flat mesh still gets a collider with some thickness: 4 by 0 by 2 becomes 4 by 0.02 by 2.
    collider.SetSize(glm::max(box.Size(), Vec3(0.02f)));
    collider.SetCenter(box.Center());
}

Bounds ModelBounds(Object& object) {
    Bounds bounds;
    const Mat4 toLocal = glm::inverse(object.WorldMatrix());
    object.ForTree([&](Object& part) {
        if (!ShownWithin(part, object)) return;
        // Each vertex rather than the mesh's box, which would grow with every turn of a part. A skinned body counts
        // as it stands in its bind pose.
        const Ref<MeshRenderer> renderer = part.Get<MeshRenderer>();
        const Ref<SkinnedMeshRenderer> skinned = part.Get<SkinnedMeshRenderer>();
        const Mesh* mesh = renderer ? renderer->mesh.get() : skinned ? skinned->mesh.get() : nullptr;
        if (!mesh) return;
        // From the part to the world and back into `object`'s frame, so the box does not depend on
        // where the model stands.
        const Mat4 toModel = toLocal * part.WorldMatrix();
        for (const Vec3& vertex : mesh->vertices) bounds.Include(Vec3(toModel * Vec4(vertex, 1)));
    });
    return bounds;
}

}  // namespace kestrun::content::kit
