// The health bar over a character: its fill and follower, and its fade after hits.
#include "engine/render/mesh_renderer.h"
#include "game/core/health.h"
#include "game/missions/health_bar.h"
#include "guidance_world.h"

namespace kestrun::game {
namespace {

// AddBar hangs a bar under an enemy with health, joins the two and runs one frame, so tests
// receive a bar that has already updated once.
class HealthBarTest : public GuidanceTest {
protected:
    HealthBarBilboard& AddBar(float startHealth, const std::function<void(HealthBarBilboard&)>& setUp = {}) {
        Object& enemy = NewObject("Enemy", {{0, 0, 10}, {}});
        health = enemy.Add<Health>();
        health->startHealth = startHealth;
        // The start value is changed after the component was added, so the current health has to
        // be brought in line with it.
        health->ResetMe();
        const Template bar = [&](Object& root) {
            auto& view = root.Add<HealthBarBilboard>();
            view.healthLink = health;
            view.fillBarRoot = root.AddChild("Fill");
            view.fillBarFollow = root.AddChild("Follow");
            const auto sprite = [](Object& parent) {
                MeshRenderer& quad = parent.AddChild("Quad").Add<MeshRenderer>();
                // Each quad gets a material of its own, so the three alphas can be read
                // separately.
                quad.materials = {Material::Make({}, ShaderKind::Unlit)};
                return Ref<MeshRenderer>(quad);
            };
            view.bgSprite = sprite(root);
            view.fillAmountSprite = sprite(*view.fillBarRoot);
            view.fillReduceFollower = sprite(*view.fillBarFollow);
            view.healthBarSize = {2, 0.2f};
            view.currentAlpha = 0;
            // Runs last, so a test can override the values set above.
            if (setUp) setUp(view);
        };
        HealthBarBilboard& view = *InstantiateUnder(bar, enemy).Get<HealthBarBilboard>();
        view.Self().SetLocalPosition({0, 2, 0});
        // Hits reach the bar through this subscription, which is what makes it appear.
        health->onDamage.Add(view, &HealthBarBilboard::OnDamagRecieve);
        Frames(1);
        return view;
    }

    float Alpha(const HealthBarBilboard& view) const { return view.fillAmountSprite->materials.front()->color.a; }

    Ref<Health> health;
};

TEST_F(HealthBarTest, AHitShowsTheBarForTwoSecondsAfterTheLastHitThenItFades) {
    HealthBarBilboard& view = AddBar(100);
    EXPECT_EQ(Alpha(view), 0);
    health->Damage(10);
    // The fade-in lasts 1 second, so this is halfway.
    Advance(0.5f);
    EXPECT_NEAR(Alpha(view), 0.5f, 0.02f);
    Advance(0.6f);
    EXPECT_EQ(Alpha(view), 1);
    health->Damage(10);  // a second hit restarts the stay
    // The second hit came at 1.1 seconds, so this is 3.0 seconds after the first. Counted from the
    // first hit, the stay would have ended at 2 and the bar would be gone by now.
    Advance(1.9f);
    EXPECT_EQ(Alpha(view), 1);
    // 2.5 seconds after the last hit: 2 of stay and half of the 1 second fade-out.
    Advance(0.6f);
    EXPECT_NEAR(Alpha(view), 0.5f, 0.05f);
    Advance(0.6f);
    EXPECT_EQ(Alpha(view), 0);
    EXPECT_EQ(view.bgSprite->materials.front()->color.a, 0) << "all three fade together";
}

TEST_F(HealthBarTest, TheFillFollowsTheHealthAndTheFollowerTrailsIt) {
    HealthBarBilboard& view = AddBar(50, [](HealthBarBilboard& bar) { bar.alwaysShow = true; });
    EXPECT_EQ(Alpha(view), 1);
    // AddBar put the bar at height 2, and its offset adds 1.
    EXPECT_THAT(view.Self().LocalPosition(), IsNear({0, 3, 0})) << "raised by its offset";
    EXPECT_THAT(view.Self().LocalScale(), IsNear({2, 0.2f, 1}));
    health->Damage(25);
    // One frame takes the fill straight to 25 / 50 = 0.5, while the follower is still on its way
    // down.
    Frames(1);
    EXPECT_FLOAT_EQ(view.fillBarRoot->LocalScale().x, 0.5f);
    EXPECT_GT(view.fillBarFollow->LocalScale().x, 0.5f);
    Advance(3);
    EXPECT_NEAR(view.fillBarFollow->LocalScale().x, 0.5f, 0.01f);
    // 25 + 55 = 80 health against a start of 50 gives 1.6; the fill is not capped at 1.
    health->Heal(55);
    Frames(1);
    EXPECT_FLOAT_EQ(view.fillBarRoot->LocalScale().x, 1.6f) << "above the start, wider than the background";
}

TEST_F(HealthBarTest, ACharacterWithNoHealthAtTheStartShowsAnEmptyBar) {
    HealthBarBilboard& view = AddBar(0);
    Frames(2);
    // A plain share would be 0 / 0, which is NaN in floating point. NaN equals nothing, so these
    // checks would catch it in the scale.
    EXPECT_EQ(view.fillBarRoot->LocalScale().x, 0);
    EXPECT_EQ(view.fillBarFollow->LocalScale().x, 0);
}

TEST_F(HealthBarTest, ItFacesThePointAboveThePlayer) {
    HealthBarBilboard& view = AddBar(100);
    // Measured from the bar towards the player, since the bar's forward axis is expected to point
    // at the viewer.
    const Vec3 toHead = hero->Position() + axis::up * HealthBarBilboard::lookHeight - view.Self().Position();
    EXPECT_THAT(view.Self().Forward(), IsNear(Normalized(toHead)));
}

}  // namespace
}  // namespace kestrun::game
