/*
 * Zooms the camera in and out and checks that the sniper rifle hides its own mesh and the hero's
 * while the view is narrow. The fixture gives the hub its camera and hero first and adds
 * ZSniperRifle last, when everything it works on exists. The tests then change only the field of
 * view or hide the rifle.
 */
#include "game/hero/sniper_rifle.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"
#include "kits/walker/camera_controller.h"
#include "support/engine_test.h"

namespace kestrun::game {
namespace {

class SniperRifleTest : public EngineTest {
protected:
    SniperRifleTest() {
        GameplayController& hub = Spawn<GameplayController>();
        Object& view = NewObject("View");
        camera = view.Add<Camera>();
        hub.cameraController = view.Add<walker::CameraController>();
        hub.player = NewObject("Hero");
        skin = hub.player->AddChild("Body").Add<SkinnedMeshRenderer>();
        // A second skin, so that hiding just the first one found would not pass.
        cape = hub.player->AddChild("Cape").Add<SkinnedMeshRenderer>();
        Object& rifle = hub.player->AddChild("Rifle");
        model = rifle.Add<MeshRenderer>();
        rifle.Add<ZSniperRifle>();
        Frames(1);
    }

    // The frame lets the rifle react to the new angle. In these tests 20 counts as looking through
    // the scope and 40 does not.
    void Look(float fieldOfView) {
        camera->fieldOfView = fieldOfView;
        Frames(1);
    }

    Ref<Camera> camera;
    Ref<SkinnedMeshRenderer> skin, cape;
    Ref<MeshRenderer> model;
};

TEST_F(SniperRifleTest, TheScopeHidesTheRifleAndTheHeroUntilTheViewWidensAgain) {
    Look(20);
    EXPECT_FALSE(model->IsEnabled());
    EXPECT_FALSE(skin->IsEnabled()) << "the hero's head would fill the magnified view";
    EXPECT_FALSE(cape->IsEnabled());
    Look(40);
    EXPECT_TRUE(model->IsEnabled());
    EXPECT_TRUE(skin->IsEnabled());
    EXPECT_TRUE(cape->IsEnabled());
}

TEST_F(SniperRifleTest, PuttingTheRifleAwayThroughTheScopeBringsTheHeroBack) {
    Look(20);
    // The view stays at 20 here, so widening cannot bring the meshes back: hiding the rifle has to
    // do it.
    model->Self().Hide();
    Frames(1);
    EXPECT_TRUE(skin->IsEnabled());
    EXPECT_TRUE(model->IsEnabled()) << "the rifle drawn again comes up whole";
}

}  // namespace
}  // namespace kestrun::game
