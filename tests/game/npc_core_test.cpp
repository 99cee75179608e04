/*
 * Checks the gunmen from first sight of the hero to their death: hunting and firing, patrol
 * routes, hurt and death reactions, and the change from traffic walker to gunman and back. Most
 * tests place a gunman, run frames and read the state of its motor and gun or the hero's health.
 * Hunter is the shared tuning for those that must attack at once, while the patrol tests give the
 * motor a waypoint group. Conditions that take an uncertain time are awaited with a limit in
 * seconds.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/world/waypoint_group.h"
#include "kits/traffic/traffic_ai.h"
#include "npc_world.h"

namespace kestrun::game {
namespace {

/// The parameters and five layers that the hurt and death reactions speak to.
std::shared_ptr<const AnimatorController> PersonParameters() {
    auto made = std::make_shared<AnimatorController>();
    made->parameters = {{"Damage", ParameterType::Integer, 0},
                        {"Die", ParameterType::Bool, 0},
                        {"AnimState", ParameterType::Integer, 0}};
    for (int layer = 0; layer < 5; ++layer) made->layers.push_back({.name = "Layer", .states = {{.name = "Empty"}}});
    return made;
}

/// Close enough to shoot from where it stands, hunting from the start.
void Hunter(AIPlayerMotor& motor, AIFireBrain& gun) {
    motor.huntPlayer = true;
    // With both ends at 12, a range picked between them can only be 12, which keeps the tests
    // repeatable.
    motor.minShootRange = motor.maxShootRange = 12;
    motor.eyeHeight = 1.4f;
    motor.targetEyeHeight = 1.2f;
    // No spread: the aim test below allows an error of only 0.01 units.
    gun.inaccuracy = 0;
}

TEST_F(NpcTest, AHunterTurnsToTheHeroAndItsBurstsHurtOnlyWhatReachesHim) {
    // It starts facing away; the open ground before it lets it see the hero behind it.
    Object& gunman = Gunman({0, 0, 0}, 180, Hunter);
    const auto& motor = *gunman.Get<AIPlayerMotor>();
    ASSERT_TRUE(motor.IsEnabled());
    EXPECT_EQ(motor.possibleTarget.Get(), &Hero());
    ASSERT_TRUE(AdvanceUntil([&] { return HeroHealth() < 100; }, 6));
    // It began at a yaw of 180, so being this close to 0 means that it turned round before it hit.
    EXPECT_LT(std::abs(DeltaAngle(gunman.Yaw(), 0)), motor.minShootAngle);
    // The health lost must be a whole number of hits: with a damage of 5, a loss of 15 leaves no
    // remainder, while 12 would leave 2.
    EXPECT_EQ(std::fmod(100 - HeroHealth(), gunman.Get<AIFireBrain>()->damage), 0);

    // A low wall takes the shots: it still sees over it, and fires, but hurts no one.
    Object& wall = Instantiate(
        [](Object& root) {
            // With a height of 1.6 and its centre at 0.8, the wall stands on the ground, from z
            // 3.75 to 4.25.
            root.Add<BoxCollider>().SetSize({6, 1.6f, 0.5f});
        },
        {{0, 0.8f, 4}, {}});
    // Lets what was under way when the wall appeared run out before the hero's health is noted.
    Advance(0.5f);
    const float before = HeroHealth();
    const int shots = [&] {
        int fired = 0;
        // Counts the frames in which the counter rose instead of comparing its first and last
        // values, so a counter that starts over between bursts does no harm. Two shots within one
        // frame would count as one.
        for (int frame = 0; frame < 600; ++frame) {
            const int was = gunman.Get<AIFireBrain>()->shotsFired;
            Frames(1);
            fired += gunman.Get<AIFireBrain>()->shotsFired > was;
        }
        return fired;
    }();
    EXPECT_GT(shots, 2);
    EXPECT_EQ(HeroHealth(), before);
    wall.Destroy();
}

TEST_F(NpcTest, EveryShotAimsAtTheHerosBodyNearOrFarFromTheFirstSighting) {
    struct Case {
        Vec3 at;
        float yaw;
    };
    // Within arm's length and across a street; facing him, so that the hunt's first look already fires, or away.
    for (const Case& stand : {Case{{0, 0, 6}, 0}, Case{{0, 0, -2}, 0}, Case{{0, 0, -2}, 180}}) {
        Object& gunman = Gunman(stand.at, stand.yaw, Hunter);
        const auto& gun = *gunman.Get<AIFireBrain>();
        // Worked out once, as the hero stands still: his position raised by the 1.2 that Hunter
        // sets as targetEyeHeight.
        const Vec3 body = Hero().Position() + axis::up * gunman.Get<AIPlayerMotor>()->targetEyeHeight;
        int shots = 0;
        for (int frame = 0; frame < 240; ++frame) {
            const int was = gun.shotsFired;
            Frames(1);
            // A frame without a new shot has no aim to check. The count at the end makes sure that
            // the check did run, and more than twice.
            if (gun.shotsFired <= was) continue;
            ++shots;
            EXPECT_LT(Distance(gun.targetPos, body), 0.01f) << "from " << stand.at.z << " facing " << stand.yaw;
        }
        EXPECT_GT(shots, 2) << "from " << stand.at.z << " facing " << stand.yaw;
        gunman.Destroy();
        Frames(1);
    }
}

TEST_F(NpcTest, AWatcherHuntsOnceItSeesTheHeroButAnObstacleBeforeItBlindsIt) {
    // The box is 3 wide and 4 high and stands 1.5 in front of the first gunman, who looks along +z
    // at yaw 0. It covers x from -11.5 to -8.5, and the second gunman at x 10 is clear of it.
    Instantiate([](Object& root) { root.Add<BoxCollider>().SetSize({3, 4, 0.5f}); }, {{-10, 2, 1.5f}, {}});
    // Neither gunman is told to hunt, unlike those made with Hunter, so huntPlayer can turn true
    // only through what they see.
    Object& blinded = Gunman({-10, 0, 0}, 0, [](AIPlayerMotor& motor, AIFireBrain&) { motor.ifNotPolice = true; });
    Object& open = Gunman({10, 0, 0}, 90, [](AIPlayerMotor& motor, AIFireBrain&) { motor.ifNotPolice = true; });
    Advance(1);
    EXPECT_FALSE(blinded.Get<AIPlayerMotor>()->huntPlayer);
    EXPECT_TRUE(open.Get<AIPlayerMotor>()->huntPlayer);
    EXPECT_TRUE(Logged("Hunting player"));
    // The hunter runs at the hero until it is within its shooting range.
    const auto& hunter = *open.Get<AIPlayerMotor>();
    ASSERT_TRUE(AdvanceUntil([&] { return Distance(open.Position(), Hero().Position()) < hunter.shootRange; }, 8));
}

TEST_F(NpcTest, PatrolsWalkTheirRouteBackAndForth) {
    struct Case {
        int waypoints;
        std::vector<int> visits;
    };
    for (const Case& route : {Case{3, {1, 2, 1, 0, 1, 2, 1}}, Case{2, {1, 0, 1, 0}}}) {
        Object& group = Instantiate([&](Object& root) {
            root.Add<WaypointGroup>();
            for (int i = 0; i < route.waypoints; ++i) root.AddChild("Point", {float(i) * 6, 0, -20});
        });
        Frames(1);
        AIPlayerMotor& motor = *Gunman({0, 0, -30}, 0).Get<AIPlayerMotor>();
        motor.waypointGroup = group.Get<WaypointGroup>();
        std::vector<int> visits;
        int at = 0;
        for (size_t i = 0; i < route.visits.size(); ++i) {
            // Nobody walks here: the motor is handed the index just reached and its pick is fed
            // back in. With three waypoints, starting from 0, it goes 1, 2 and then back 1, 0. An
            // end is visited once per turn, so 2 is never followed by 2.
            motor.PickNextWaypoint(at);
            at = motor.waypointGroup->IndexOf(*motor.curWayPoint);
            visits.push_back(at);
        }
        EXPECT_EQ(visits, route.visits) << route.waypoints << " waypoints";
    }
}

TEST_F(NpcTest, APatrolOnceWalksToItsLastWaypointAndStandsWatchThere) {
    Object& group = Instantiate([](Object& root) {
        root.Add<WaypointGroup>();
        for (float x : {-20.f, -14.f, -8.f}) root.AddChild("Point", {x, 0, -25});
    });
    Frames(1);
    Object& walker = Gunman({-26, 0, -25}, 180, [&](AIPlayerMotor& motor, AIFireBrain&) {
        motor.waypointGroup = group.Get<WaypointGroup>();
        motor.patrolOnce = true;
        motor.attackRange = 5;  // it keeps to its route rather than look for the hero
        motor.walkSpeed = 3;
    });
    // The awaited text must match the motor's message, spelling included. From x -26 to -8 is 18
    // units, about 6 s at a speed of 3, so 30 s leaves room for turns and pauses.
    ASSERT_TRUE(AdvanceUntil([&] { return Logged("Patroling Stoppped on Patrol Once"); }, 30));
    // Three more seconds show that it stays at the last waypoint rather than starting back along
    // the route.
    Advance(3);
    EXPECT_LT(FlatDistance(walker.Position(), {-8, 0, -25}), walker.Get<AIPlayerMotor>()->pickNextDestDist + 0.5f);
}

TEST_F(NpcTest, AHitPlaysAHurtPoseForASecondOfRealTimeAndDeathStopsEverything) {
    Object& gunman = Gunman({0, 0, -20}, 0, Hunter);
    Frames(2);
    auto& damage = *gunman.Get<DamageComponent>();
    Animator& animator = gunman.Add<Animator>();
    animator.SetController(PersonParameters());
    damage.anim = animator;
    // Paused, as the hurt pose ends in real time.
    Time::SetScale(0);
    damage.DamageNPC();
    // Either of two hurt poses may be picked, so the test accepts both; 0 means no pose.
    EXPECT_THAT(animator.GetInteger("Damage"), testing::AnyOf(1, 2));
    Advance(0.5f);
    // This hit comes 0.5 s after the first, so a full second of its own would last until 1.5 s;
    // the pose is checked at 1.1 s.
    damage.DamageNPC();
    EXPECT_NE(animator.GetInteger("Damage"), 0);
    Advance(0.6f);  // the first hit's reset ends the second hit's pose too
    EXPECT_EQ(animator.GetInteger("Damage"), 0);
    EXPECT_EQ(animator.LayerWeight(NpcDamageBase::hurtLayer), 1);
    Time::SetScale(1);
    int heard = 0;
    damage.onDie.Add(damage, [&] { ++heard; });
    // Switched off first, to show that the body then stays. Further down the flag is set and Die
    // is called again, and the body must be gone within 4.1 s.
    damage.destroyAfterdeath = false;
    damage.Die();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(gunman.Get<AIPlayerMotor>()->IsEnabled());
    EXPECT_FALSE(gunman.Get<AIFireBrain>()->IsEnabled());
    EXPECT_FALSE(gunman.Get<NavAgent>()->IsEnabled());
    EXPECT_TRUE(animator.GetBool("Die"));
    EXPECT_EQ(animator.LayerWeight(NpcDamageBase::deathLayer), 1);
    // The plain reference `gunman` is no longer valid once the body is destroyed, so the last
    // check needs a Ref.
    const Ref<Object> kept = gunman;
    Advance(5);
    EXPECT_TRUE(kept);
    gunman.Get<DamageComponent>()->destroyAfterdeath = true;
    gunman.Get<DamageComponent>()->Die();
    Advance(4.1f);
    EXPECT_FALSE(kept);
}

TEST_F(NpcTest, ActivationArmsAWalkerAndDeactivationMakesItWhole) {
    Object& person = Instantiate(
        [](Object& root) {
            root.Add<Health>();
            root.Add<Rigidbody>();
            root.Add<traffic::TSTrafficAI>();
            // The motor and the damage part begin disabled and activateOnStart is off, so the
            // first checks see an unarmed walker and any later change comes from the explicit
            // call.
            root.Add<AIPlayerMotor>().SetEnabled(false);
            root.Add<DamageComponent>().SetEnabled(false);
            root.Add<NpcActivator>().activateOnStart = false;
        },
        {{5, 0, -5}, {}});
    Frames(1);
    EXPECT_FALSE(person.Get<AIPlayerMotor>()->IsEnabled());
    auto& activator = *person.Get<NpcActivator>();
    activator.ActivateNPCBehavior();
    EXPECT_TRUE(person.Get<AIPlayerMotor>()->IsEnabled());
    EXPECT_EQ(person.Get<AIPlayerMotor>()->possibleTarget.Get(), &Hero());
    EXPECT_TRUE(person.Get<DamageComponent>()->IsEnabled());
    // The qualified name calls Component's own IsEnabled, even if the traffic class declares one
    // of its own.
    EXPECT_FALSE(person.Get<traffic::TSTrafficAI>()->Component::IsEnabled());
    EXPECT_TRUE(person.Get<Rigidbody>()->IsKinematic());
    // Hurt first, so that a health of 100 after the switch-off can only come from a refill.
    person.Get<Health>()->Damage(60);
    // Disabling the activator is itself the deactivation: it must turn the motor off, the traffic
    // driver back on and the body non-kinematic.
    activator.SetEnabled(false);
    EXPECT_EQ(person.Get<Health>()->HealthValue(), 100);
    EXPECT_FALSE(person.Get<AIPlayerMotor>()->IsEnabled());
    EXPECT_TRUE(person.Get<traffic::TSTrafficAI>()->Component::IsEnabled());
    EXPECT_FALSE(person.Get<Rigidbody>()->IsKinematic());
}

}  // namespace
}  // namespace kestrun::game
