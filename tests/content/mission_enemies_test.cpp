#include "content/game.h"
#include "content/templates/gang_enemies.h"
#include "engine/scene/template.h"
#include "game/core/health.h"
#include "support/engine_test.h"

namespace kestrun::content {
namespace {

using MissionEnemiesTest = EngineTest;

/// The powers whose volume stands still about the hero fell the guards and the informant within reach, and no one
/// beyond it.
TEST_F(MissionEnemiesTest, ThePowersThatStandStillFellTheEnemiesWithinReach) {
    RegisterGame();
    struct Case {
        const char* power;
        Vec3 near, far;  // m from the hero
    };
    const Case cases[] = {{"Kestrun_0Superpower_1", {3, 0, 2}, {0, 0, 12}},
                          {"Kestrun_0Superpower_3", {0, 0, 3}, {6, 0, 0}}};
    for (const Case& power : cases) {
        for (const std::string& enemy : {std::string(templates::gangMember) + "1", std::string(templates::informant)}) {
            SCOPED_TRACE(std::string(power.power) + " against " + enemy);
            Object& near = Instantiate(Templates::Find(enemy), {power.near, YawRotation(180)});
            Object& far = Instantiate(Templates::Find(enemy), {power.far, {}});
            near.Show();
            far.Show();
            Frames(2);
            Object& body = Instantiate(Templates::Find(power.power), {{}, {}});
            body.Show();
            Advance(1.5f);
            EXPECT_FALSE(near.Get<game::Health>()->IsAlive());
            EXPECT_TRUE(far.Get<game::Health>()->IsAlive());
            body.Destroy();
            near.Destroy();
            far.Destroy();
            Frames(2);
        }
    }
}

}  // namespace
}  // namespace kestrun::content
