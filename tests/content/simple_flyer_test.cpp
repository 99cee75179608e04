/*
 * Flies the hero with the forward axis held for three seconds and released for three more, and
 * reads its speed after each stretch and the camera's distance at the end. The camera must be
 * given its player first, and FlyingHeroMethod must switch flight on before the axis is pushed.
 */
#include "content/templates/simple_flyer.h"

#include "engine/input/controls.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/hero/fly_behaviour.h"
#include "support/engine_test.h"

namespace kestrun::content {
namespace {

using SimpleFlyerTest = EngineTest;

TEST_F(SimpleFlyerTest, CruisesAlongTheOrbitCamerasViewAndHoversWhenLetGo) {
    templates::RegisterSimpleFlyer();
    Object& hero = Instantiate(Templates::Find("SimpleFlyer"), {{0, 30, 0}, {}});
    Object& view = Instantiate(Templates::Find("SimpleFlyerCamera"));
    view.Get<flyer::OrbitCamera>()->player = hero;
    Frames(2);
    game::FlyBehaviour& fly = *hero.Get<game::FlyBehaviour>();
    Rigidbody& body = *hero.Get<Rigidbody>();
    fly.FlyingHeroMethod();
    ASSERT_TRUE(fly.fly);
    Controls::SetAxis("Vertical", 1);
    Advance(3);
    Controls::SetAxis("Vertical", 0);
    // The camera hasn't been turned, so its forward view lies along z and the sideways speed
    // should stay near nothing.
    EXPECT_NEAR(body.Velocity().z, 25, 1.5f) << "the push and the drag settle on a cruise";
    EXPECT_NEAR(body.Velocity().x, 0, 1e-2f);
    Advance(3);
    EXPECT_LT(Length(body.Velocity()), 1) << "let go, it slows to a hover";
    EXPECT_NEAR(Distance(view.Position(), hero.Position()), 3.4f, 0.5f) << "the camera keeps close behind";
}

}  // namespace
}  // namespace kestrun::content
