#include <gtest/gtest.h>

#include "animation_rig.h"
#include "support/engine_test.h"

namespace kestrun {
namespace {

/// Sets the right hand's goal in the animator's limb pass, as game code does.
class Reacher : public Component {
public:
    LimbGoal goal;

    void PoseLimbs() override { Self().Get<Animator>()->SetLimbGoal(Limb::RightHand, goal); }
};

class AnimationLimbTest : public EngineTest {
protected:
    /// A right arm of two 0.3 m bones, bent at a right angle: shoulder (0, 1.5, 0), elbow below, hand in front.
    Animator& Arm() {
        return Spawn<Animator>([](Animator& animator) {
            Object& shoulder = animator.Self().AddChild("Shoulder", {0, 1.5f, 0});
            shoulder.AddChild("Elbow", {0, -0.3f, 0}).AddChild("Hand", {0, 0, 0.3f});
            animator.limbs[int(Limb::RightHand)] = {"Shoulder", "Shoulder/Elbow", "Shoulder/Elbow/Hand"};
            animator.Self().Add<Reacher>();
        });
    }
    static Vec3 At(Animator& animator, std::string_view bone) { return Bone(animator, bone).Position(); }
};

TEST_F(AnimationLimbTest, TheHandReachesItsGoalAndTheBonesKeepTheirLengths) {
    const Quat palmDown = Euler(90, 0, 0);
    struct Case {
        Vec3 goal;
        Vec3 hand;  ///< where it ends up
    };
    const Case cases[] = {
        {{0.2f, 1.2f, 0.2f}, {0.2f, 1.2f, 0.2f}},
        {{0, 1.5f, 0.45f}, {0, 1.5f, 0.45f}},
        {{-0.1f, 1.9f, 0.1f}, {-0.1f, 1.9f, 0.1f}},
        {{0, 1.5f, 3}, {0, 1.5f, 0.6f}},  // out of reach: stretched towards it
    };
    for (const Case& c : cases) {
        Animator& arm = Arm();
        arm.Self().Get<Reacher>()->goal = {c.goal, palmDown, 1};
        Frames(1);
        EXPECT_THAT(At(arm, "Hand"), IsNear(c.hand, 2e-3f)) << c.goal.x << "," << c.goal.y << "," << c.goal.z;
        EXPECT_NEAR(Distance(At(arm, "Shoulder"), At(arm, "Elbow")), 0.3f, 1e-4f);
        EXPECT_NEAR(Distance(At(arm, "Elbow"), At(arm, "Hand")), 0.3f, 1e-4f);
        EXPECT_LT(Angle(Bone(arm, "Hand").Rotation(), palmDown), 0.1f);
        arm.Self().Destroy();
    }
}

TEST_F(AnimationLimbTest, WeightBlendsFromTheAnimatedPose) {
    Animator& arm = Arm();
    const Vec3 rest = At(arm, "Hand");
    const Vec3 goal{0.2f, 1.2f, 0.2f};
    arm.Self().Get<Reacher>()->goal = {goal, {}, 0};
    Frames(1);
    EXPECT_THAT(At(arm, "Hand"), IsNear(rest));
    arm.Self().Get<Reacher>()->goal = {goal, {}, 0.5f};
    Frames(1);
    EXPECT_THAT(At(arm, "Hand"), IsNear(Lerp(rest, goal, 0.5f), 2e-3f));
}

}  // namespace
}  // namespace kestrun
