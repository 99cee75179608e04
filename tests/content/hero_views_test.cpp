// The views that follow the hero in the city: what they look past and what holds them short.
#include "engine/physics/colliders.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"
#include "hub_alone.h"
#include "kits/walker/camera_controller.h"
#include "support/engine_test.h"

namespace kestrun::content {
namespace {

class HeroViews : public EngineTest {
protected:
    HeroViews() {
        // The hub spawns no hero of its own: the test's stands in.
        LoadHubAlone("Views");
        Frames(1);
        view = game::GameplayController::Instance->cameraController;
        view->character = Instantiate([](Object&) {});
        view->SetYawPitch(0, 10);
        Advance(1);
        full = Reach();
        // A step behind the hero, where the line from his head to the lens passes at a passer-by's head.
        behind = Lerp(view->Pivot(), view->Self().Position(), 0.25f);
        behind.y = 0;
    }

    float Reach() const { return Distance(view->Self().Position(), view->Pivot()); }

    Ref<walker::CameraController> view;
    float full = 0;
    Vec3 behind;
};

TEST_F(HeroViews, TheWalkingViewLooksPastPeopleBehindTheHeroButNotPastAWall) {
    for (const char* person : {"Pedestrian_Woman_2Walker", "PoliceMan_1"}) {
        Object& passerBy = Instantiate(Templates::Find(person), {behind, {}});
        Advance(1);
        EXPECT_NEAR(Reach(), full, 0.05f) << person;
        passerBy.Destroy();
    }
    Object& wall = Instantiate([](Object& root) { root.Add<BoxCollider>().SetSize({10, 6, 0.3f}); }, {behind, {}});
    Advance(1);
    EXPECT_LT(Reach(), full / 2) << "held short of the wall";
    wall.Destroy();
}

}  // namespace
}  // namespace kestrun::content
