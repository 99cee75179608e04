/*
 * Assembles a person under a root: anchor points, a scaled model with its skeleton, the skinned
 * body, an optional cape and an animator. `BuildPerson` makes the bones first, because `Dress`
 * binds the body and the cape to them as they stand at that moment. `SkinOf` makes a look's
 * material and textures on first use and keeps them for later bodies.
 */
#include "content/cast/character.h"

#include <unordered_map>

#include "content/cast/skeleton.h"
#include "engine/core/static.h"
#include "engine/render/mesh_renderer.h"

namespace kestrun::content::cast {
namespace {

struct Skin {
    std::shared_ptr<Material> material;
    std::vector<TextureId> textures;
};

// The name alone is the key, so of two looks with one name the first to be built decides the skin.
// References to a map's elements survive later insertions, which lets the functions below return
// them.
Static<std::unordered_map<std::string, Skin>> skins;

constexpr float cameraHeight = 1.6f;    // m, for the skeleton's full height
constexpr float aimHeight = 1.3f;       // m
constexpr float overheadHeight = 2.1f;  // m
constexpr float reducedFrom = 10;       // m from the camera where a body takes its lighter mesh
constexpr float leastFrom = 25;         // m where it takes its lightest
constexpr float shadowReach = 35;       // m from the camera beyond which a body casts no shadow

const Skin& SkinOf(const Look& look) {
    // A new entry has a null material, which marks it as still to be made. The look needs at least
    // one palette, as the first texture is put on.
    Skin& skin = skins[look.name];
    if (!skin.material) {
        for (const Palette& palette : look.skins) {
            skin.textures.push_back(Textures::Create(PaletteImage(palette), TextureFilter::Pixelated));
        }
        skin.material = Material::Make();
        skin.material->texture = skin.textures.front();
    }
    return skin;
}

SkinnedMeshRenderer& Dress(Object& object, std::shared_ptr<Mesh> mesh, const Look& look,
                           const std::array<Object*, boneCount>& bones) {
    auto& renderer = object.Add<SkinnedMeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {SkinMaterial(look)};
    renderer.shadowDistance = shadowReach;
    for (Object* bone : bones) {
        renderer.bones.push_back(*bone);
        // Takes a vertex from the object's space into the bone's at binding time. For an unturned,
        // unscaled bone 1 m above the object, a vertex 1.2 m up lands 0.2 m above the bone. Bones
        // and object must already have their rest pose and scale.
        renderer.inverseBindMatrices.push_back(glm::inverse(bone->WorldMatrix()) * object.WorldMatrix());
    }
    return renderer;
}

}  // namespace

const std::shared_ptr<Material>& SkinMaterial(const Look& look) { return SkinOf(look).material; }

const std::vector<TextureId>& SkinTextures(const Look& look) { return SkinOf(look).textures; }

Animator& BuildPerson(Object& root, const Look& look, std::shared_ptr<const AnimatorController> controller) {
    const float height = look.figure.height;
    // The root is not scaled here, so each anchor is multiplied by the height: 0.9 puts this one
    // at 1.44 m. The order of the children is the numbering given in character.h, so a new one
    // belongs after the others.
    root.AddChild("CameraTarget", {0, cameraHeight * height, 0});
    Object& model = root.AddChild("Model");
    model.SetLocalScale(Vec3(height));
    Object& body = model.AddChild("Body");
    // Runs before "Skin" is added, so that the skin stays child 1 of "Body", after the bones.
    const std::array<Object*, boneCount> bones = BuildSkeleton(body);
    SkinnedMeshRenderer& skin = Dress(body.AddChild("Skin"), BodyMesh(look.figure, look.outfit), look, bones);
    skin.levels = {{reducedFrom, BodyMesh(look.figure, look.outfit, Detail::Reduced)},
                   {leastFrom, BodyMesh(look.figure, look.outfit, Detail::Least)}};
    root.AddChild("AimPoint", {0, aimHeight * height, 0});
    root.AddChild("Overhead", {0, overheadHeight * height, 0});
    root.AddChild("Feet");
    if (look.cape > 0) {
        Object& cape = root.AddChild("Cape");
        // The cape hangs outside "Model" and needs the scale itself, set before `Dress` reads its
        // world matrix.
        cape.SetLocalScale(Vec3(height));
        Dress(cape, CapeMesh(look.figure, look.cape), look, bones);
    }
    auto& animator = body.Add<Animator>();
    animator.rootBone = "Hips";
    // Arms come before legs and left before right, each as a chain from the limb's root to its
    // end.
    animator.limbs = {{{BonePath(Bone::LeftUpperArm), BonePath(Bone::LeftLowerArm), BonePath(Bone::LeftHand)},
                       {BonePath(Bone::RightUpperArm), BonePath(Bone::RightLowerArm), BonePath(Bone::RightHand)},
                       {BonePath(Bone::LeftUpperLeg), BonePath(Bone::LeftLowerLeg), BonePath(Bone::LeftFoot)},
                       {BonePath(Bone::RightUpperLeg), BonePath(Bone::RightLowerLeg), BonePath(Bone::RightFoot)}}};
    animator.SetController(std::move(controller));
    return animator;
}

}  // namespace kestrun::content::cast
