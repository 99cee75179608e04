/*
 * Checks skinned meshes: how bones move vertices, how figures share a draw, which level of detail
 * is used, and when a figure reports being seen. The fixture builds a figure 10 m ahead whose left
 * box hangs on bone 0 and right box on bone 1. Tests move bones or the figure, draw, and look for
 * red where the boxes should be, or read the renderer's counts.
 */
#include "engine/time/time.h"
#include "render_scene.h"

namespace kestrun {
namespace {

/// Two boxes, one on each bone, side by side.
class RenderSkinTest : public RenderTest {
protected:
    RenderSkinTest() {
        camera = &AddCamera({0, 0, 0}, {0, 0, 10});
        auto mesh = Mesh::Make();
        mesh->AddBox({-1.5f, 0, 0}, Vec3(1));
        // Gives the left box default weights, which leave it on bone 0. It has to happen before
        // the right box is added.
        mesh->boneWeights.resize(mesh->vertices.size());
        mesh->AddBox({1.5f, 0, 0}, Vec3(1));
        BoneWeights second;
        second.bones = {1, 0, 0, 0};
        // Fills only the new entries: with 24 vertices to a box, 0 to 23 keep their weights and 24
        // to 47 get bone 1.
        mesh->boneWeights.resize(mesh->vertices.size(), second);
        mesh->Refresh();

        Object& root = NewObject("Figure", {{0, 0, 10}, {}});
        // Bind pose: the bones stand at the figure's origin.
        for (const char* name : {"Left", "Right"}) bones.push_back(&root.AddChild(name));
        skin = &root.Add<SkinnedMeshRenderer>();
        skin->mesh = mesh;
        skin->materials = {Material::Make(Color::Hex(0xd03020), ShaderKind::Unlit)};
        skin->bones = {*bones[0], *bones[1]};
        for (const Object* bone : bones) {
            // Takes a point from the figure's space into the bone's. It must be computed before a
            // bone moves; here it comes out as the identity, as bones and figure coincide.
            skin->inverseBindMatrices.push_back(glm::inverse(bone->WorldMatrix()) * root.WorldMatrix());
        }
        skin->onSeen.Add(*skin, [this] { ++seenCount; });
    }

    Camera* camera = nullptr;
    std::vector<Object*> bones;
    SkinnedMeshRenderer* skin = nullptr;
    int seenCount = 0;
};

TEST_F(RenderSkinTest, VerticesFollowTheirBones) {
    const Image bound = Draw();
    EXPECT_EQ(Hue(Seen(bound, *camera, {1.5f, 0, 10})), 'r');
    EXPECT_NE(Hue(Seen(bound, *camera, {1.5f, 2.5f, 10})), 'r');

    // The box is 1 m tall, so a lift of 2.5 clears its old place, and the two sampled points
    // cannot both be red.
    bones[1]->SetLocalPosition({0, 2.5f, 0});
    const Image raised = Draw();
    EXPECT_NE(Hue(Seen(raised, *camera, {1.5f, 0, 10})), 'r');
    EXPECT_EQ(Hue(Seen(raised, *camera, {1.5f, 2.5f, 10})), 'r');
    EXPECT_EQ(Hue(Seen(raised, *camera, {-1.5f, 0, 10})), 'r') << "the other bone's box stays";
}

TEST_F(RenderSkinTest, AVertexBlendsEveryBoneUpToItsLastWeight) {
    // The right box hangs halfway between the two bones, the second named in the last of its four weights.
    Mesh& mesh = *skin->mesh;
    for (size_t i = mesh.vertices.size() / 2; i < mesh.vertices.size(); ++i) {
        // 0.5 * 0 + 0.5 * 2.5 raises the box by 1.25, so it spans 0.75 to 1.75 and misses both 0
        // and 2.5. The zero weights in between show that blending does not stop at the first zero.
        mesh.boneWeights[i].bones = {0, 0, 0, 1};
        mesh.boneWeights[i].weights = {0.5f, 0, 0, 0.5f};
    }
    mesh.Refresh();
    bones[1]->SetLocalPosition({0, 2.5f, 0});

    const Image drawn = Draw();
    EXPECT_EQ(Hue(Seen(drawn, *camera, {1.5f, 1.25f, 10})), 'r');
    EXPECT_NE(Hue(Seen(drawn, *camera, {1.5f, 0, 10})), 'r');
    EXPECT_NE(Hue(Seen(drawn, *camera, {1.5f, 2.5f, 10})), 'r');
    EXPECT_EQ(Hue(Seen(drawn, *camera, {-1.5f, 0, 10})), 'r') << "the first bone's box stays";
}

TEST_F(RenderSkinTest, FiguresThatShareAMeshDrawTogetherEachByItsOwnBones) {
    Object& twin = NewObject("Twin", {{0, 0, 10}, {}});
    std::vector<Object*> twinBones;
    for (const char* name : {"Left", "Right"}) twinBones.push_back(&twin.AddChild(name));
    auto& twinSkin = twin.Add<SkinnedMeshRenderer>();
    twinSkin.mesh = skin->mesh;
    twinSkin.materials = skin->materials;
    twinSkin.bones = {*twinBones[0], *twinBones[1]};
    // The twin is bound in the same pose relative to its root, so the first figure's matrices fit
    // it too.
    twinSkin.inverseBindMatrices = skin->inverseBindMatrices;
    // The first figure's right box goes up, the twin's left box goes down.
    bones[1]->SetLocalPosition({0, 2.5f, 0});
    twinBones[0]->SetLocalPosition({0, -2.5f, 0});

    const Image drawn = Draw();
    // The bones differ but the mesh and material are shared, so one draw must carry both sets of
    // bones.
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_EQ(Hue(Seen(drawn, *camera, {1.5f, 2.5f, 10})), 'r');
    EXPECT_EQ(Hue(Seen(drawn, *camera, {-1.5f, -2.5f, 10})), 'r');
    EXPECT_EQ(Hue(Seen(drawn, *camera, {-1.5f, 0, 10})), 'r') << "the first figure's left box";
    EXPECT_EQ(Hue(Seen(drawn, *camera, {1.5f, 0, 10})), 'r') << "the twin's right box";
    // Red here or in the next check would mean that one box had followed the other figure's bone.
    EXPECT_NE(Hue(Seen(drawn, *camera, {-1.5f, 2.5f, 10})), 'r');
    EXPECT_NE(Hue(Seen(drawn, *camera, {1.5f, -2.5f, 10})), 'r');
}

TEST_F(RenderSkinTest, FartherLevelsDrawAndTheLightestCastsTheShadowNearby) {
    auto light = Mesh::Make();
    light->AddBox({-1.5f, 0, 0}, Vec3(1));
    // Six indices make two triangles. The vertices stay, so the weights are still sized by the
    // vertex count.
    light->subMeshes[0].resize(6);  // one face
    light->boneWeights.resize(light->vertices.size());
    light->Refresh();
    skin->levels = {{20, light}};
    skin->shadowDistance = 40;
    const auto trianglesAt = [&](float distance) {
        // The bones are children of the figure and are carried along.
        skin->Self().SetPosition({0, 0, distance});
        Draw();
        return renderer->Stats().triangles;
    };
    AddSun();
    // Two boxes of 12 triangles are drawn, and the shadow is cast from the light mesh's 2 even
    // though the full mesh is the one shown.
    EXPECT_EQ(trianglesAt(10), 24 + 2) << "the whole mesh, and the light one's shadow";
    // Past 20 m the light mesh is drawn as well, and the shadow still falls within its 40 m.
    EXPECT_EQ(trianglesAt(30), 2 + 2);
    EXPECT_EQ(trianglesAt(50), 2) << "too far for a shadow";
}

TEST_F(RenderSkinTest, TellsWhoeverListensWhenACameraSeesItDrawnOrNot) {
    for (const bool drawing : {true, false}) {
        SCOPED_TRACE(drawing ? "drawn" : "not drawn");
        renderer->settings.drawsEachFrame = drawing;
        // Turns the camera back to the figure, since the first pass leaves it facing away.
        camera->Self().LookAt({0, 0, 10});
        seenCount = 0;
        Frames(3);
        // One report for each frame in view, also when frames are not drawn.
        EXPECT_EQ(seenCount, 3);
        EXPECT_EQ(skin->SeenFrame(), Time::FrameCount());

        // Behind the camera the count must stand still, so it remains at 3 after two more frames.
        camera->Self().SetRotation(LookRotation(axis::back));
        Frames(2);
        EXPECT_EQ(seenCount, 3) << "out of view";
    }
}

}  // namespace
}  // namespace kestrun
