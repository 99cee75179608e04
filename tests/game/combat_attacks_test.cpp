/*
 * Tries the hero's powers on people and cars in a small hub scene: beam, laser, area blast, fire
 * ball, monster fire and rockets. The fixture gives the hub its rocket and hit pools, and Person
 * and Car put kinematic bodies with a death counter into the world. A test either aims at a body
 * or moves it into a trigger volume, lets time pass and reads the counter. Bodies meant to enter a
 * volume start outside it and wait there for a frame or more, so that the move counts as an entry.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/time/time.h"
#include "game/core/health.h"
#include "game/hero/laser_beam.h"
#include "game/hero/laser_collision.h"
#include "game/hero/monster_fire.h"
#include "game/hero/power_attacks.h"
#include "game/hero/projectile.h"
#include "game/hero/rockets.h"
#include "hub_fixture.h"

namespace kestrun::game {
namespace {

class CombatAttacksTest : public HubTest {
protected:
    // The hero and the scene are registered before LoadHub, which builds the hub from them.
    CombatAttacksTest() {
        AddHero("Kestrun_0");
        AddScene("ZGameplay", [](Object& root, GameplayController& hub) {
            hub.redRocketObjectPool = root.AddChild("Rockets");
            hub.rocketPrefabe = [](Object& rocket) {
                auto& body = rocket.Add<Rigidbody>();
                // Without gravity a rocket keeps the height it was launched at. At a speed of 40
                // it covers the 20 m to a target in about half a second.
                body.SetUseGravity(false);
                rocket.Add<SphereCollider>().SetRadius(0.2f);
                auto& flight = rocket.Add<ProjectileMoveScript>();
                flight.speed = 40;
            };
            hub.hitPrefabObjectPool = root.AddChild("Hits");
            hub.redRocketHitPrefab = [](Object& hit) { hit.Add<HitVFXDeActivate>(); };
        });
        hub = &LoadHub();
    }

    /// Someone with health that can be moved about, on a kinematic body.
    struct Target {
        Health* health;
        Object* body;
        // Raised by the listener that Person adds, so a second kill of the same target shows as 2.
        int deaths = 0;
    };
    // Puts the tag and the collider on a child of the moving body. Health goes on that child too,
    // or on the body when ownHealth is false, and then a hit has to look up through the parents to
    // find it.
    Target& Person(const char* tag, Vec3 at, bool ownHealth = true) {
        Object& body = NewObject("Target", {at, {}});
        body.Add<Rigidbody>().SetKinematic(true);
        Object& part = body.AddChild("Part");
        part.SetTag(tag);
        part.Add<CapsuleCollider>();
        Health& health = (ownHealth ? part : body).Add<Health>();
        // Held by pointer so that a Target keeps its address when the vector grows: the death
        // listener captures a reference to it, and callers keep one as well.
        targets.push_back(std::make_unique<Target>(Target{&health, &body}));
        Target& target = *targets.back();
        health.onDieEvent.Add(health, [&target] { ++target.deaths; });
        return target;
    }

    /// Built as the traffic's cars are: the tag and the health on the car, the collider on its untagged body.
    Target& Car(Vec3 at) {
        // Person tags the child, so the tag is moved up to the body here and the child's is
        // cleared. The health is already on the body, because ownHealth is false.
        Target& car = Person("TrafficCar", at, false);
        car.body->SetTag("TrafficCar");
        car.body->Find("Part")->SetTag("");
        return car;
    }

    GameplayController* hub = nullptr;
    std::vector<std::unique_ptr<Target>> targets;
};

TEST_F(CombatAttacksTest, TheBeamKillsItsTargetOnceASecondAfterTheFirstTouchThroughItsParent) {
    Target& car = Person("TrafficCar", {0, 1, 10}, false);
    MagicBeamScript& beam = Spawn<MagicBeamScript>([](MagicBeamScript& made) { made.isGamePlay = true; });
    // The beam is aimed anew on each of the 180 frames, well past the kill, so the single death
    // also shows that further touches do not start another one.
    for (int frame = 0; frame < 180; ++frame) {
        beam.ShootBeamInDir({0, 1, 0}, axis::forward);
        Frames(1);
        if (frame == 50) {
            EXPECT_EQ(car.deaths, 0) << "not before a second";
        }
    }
    EXPECT_EQ(car.deaths, 1);

    Target& man = Person("Pedestrain", {5, 1, 10});
    beam.ShootBeamInDir({5, 1, 0}, axis::forward);
    EXPECT_TRUE(man.health->isGoingDead);
    // Two things part here: the mark on the health goes at once, but the kill already under way is
    // not called off.
    beam.SetEnabled(false);
    EXPECT_FALSE(man.health->isGoingDead) << "switching off clears the mark";
    Advance(1.1f);
    EXPECT_EQ(man.deaths, 1) << "and the kill still comes";

    beam.SetEnabled(true);
    Target& hero = Person("Player", {-5, 1, 10});
    // Besides having the hero's tag, this target is placed under the hub's player, as a part of
    // the hero would be.
    hero.body->SetParent(hub->player);
    beam.ShootBeamInDir({-5, 1, 0}, axis::forward);
    Advance(1.1f);
    EXPECT_EQ(hero.deaths, 0) << "the beam spares the hero";
}

TEST_F(CombatAttacksTest, TheBeamsTextureRepeatsAlongItsLengthAndRunsOutwards) {
    MagicBeamScript& beam = Spawn<MagicBeamScript>([](MagicBeamScript& made) {
        made.isGamePlay = true;
        // The line renderers sit on two children of the look, so the beam has to collect both, and
        // each must get the same scale and offset.
        made.beamLineRendererPrefab = {[](Object& look) {
            look.AddChild("Core").Add<LineRenderer>();
            look.AddChild("Glow").Add<LineRenderer>();
        }};
    });
    ASSERT_EQ(beam.line.size(), 2u);
    float ran = 0;
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        // Added up after the frame has run, so it uses the same time step as the shot that
        // follows. In another order the sum would drift from the beam's own offset.
        ran += Time::Delta() * beam.textureScrollSpeed;
        // Up into the empty sky: a miss reaches 100 times the aim's length.
        beam.ShootBeamInDir({0, 1, 0}, axis::up);
    }
    for (const Ref<LineRenderer>& part : beam.line) {
        EXPECT_NEAR(part->textureScale.x, MagicBeamScript::missLength / beam.textureLengthScale, 1e-3f);
        EXPECT_NEAR(part->textureOffset.x, -ran, 1e-5f);
    }
}

TEST_F(CombatAttacksTest, TheLaserHoldsWhatItSweepsAndKillsItASecondLater) {
    Object& laser = NewObject("Laser", {{0, 1, 0}, {}});
    laser.Add<BoxCollider>().SetTrigger(true);
    laser.Add<LaserCollision>();
    Target& police = Person("Police", {0, 1, 4});
    Target& bystander = Person("FemalePedestrain", {3, 1, 4});
    Frames(2);
    // Brings both from z = 4 to z = 0, level with the laser, after two frames spent away from it.
    for (Target* target : {&police, &bystander}) target->body->SetPosition(target->body->Position() - Vec3{0, 0, 4});
    Frames(3);
    // A caught walker's collider is switched off at once, a second before the death.
    const Ref<CapsuleCollider> caught = police.body->GetInChildren<CapsuleCollider>();
    EXPECT_FALSE(caught->IsEnabled());
    EXPECT_EQ(police.deaths, 0);
    Advance(1.1f);
    EXPECT_EQ(police.deaths, 1);
    EXPECT_EQ(bystander.deaths, 0) << "the laser's kill tags leave women out";

    // Taken up again, as a pool does with a walker, it comes back whole and can be caught once more.
    police.health->ResetMe();
    EXPECT_TRUE(caught->IsEnabled());
    // Moved out by 4 m and back again, because being caught a second time takes a new entry into
    // the trigger.
    police.body->SetPosition(police.body->Position() + Vec3{0, 0, 4});
    Frames(2);
    police.body->SetPosition(police.body->Position() - Vec3{0, 0, 4});
    Frames(3);
    EXPECT_FALSE(caught->IsEnabled());
    Advance(1.1f);
    EXPECT_EQ(police.deaths, 2);
}

TEST_F(CombatAttacksTest, APowerKillsACarStruckOnItsUntaggedBodyButNotTheDriverSeatedInIt) {
    // The three cars stand 20 m apart, at x = 0, 20 and -20, so each power reaches its own car and
    // one wait at the end serves for them all.
    Target& beamed = Car({0, 1, 10});
    MagicBeamScript& beam = Spawn<MagicBeamScript>([](MagicBeamScript& made) { made.isGamePlay = true; });
    beam.ShootBeamInDir({0, 1, 0}, axis::forward);
    EXPECT_TRUE(beamed.health->isGoingDead) << "the beam picks the car";
    beam.SetEnabled(false);

    Object& laser = NewObject("Laser", {{20, 1, 0}, {}});
    laser.Add<BoxCollider>().SetTrigger(true);
    laser.Add<LaserCollision>();
    Target& swept = Car({20, 1, 4});
    Target& driver = Person("TDriverMale", {20, 1, 4});
    // As a child of the car the driver is carried into the laser with it, so the laser meets his
    // collider along with the car's.
    driver.body->SetParent(*swept.body);
    Frames(2);
    swept.body->SetPosition({20, 1, 0});
    Frames(3);

    Object& blast = NewObject("Blast", {{-20, 1, 0}, {}});
    auto& sphere = blast.Add<SphereCollider>();
    sphere.SetRadius(3);
    sphere.SetTrigger(true);
    blast.Add<Superpower1Collision>().sc = sphere;
    Target& blasted = Car({-20, 1, 10});
    Frames(1);
    // Goes from 10 m away, outside the blast's radius of 3, to 1 m from its centre.
    blasted.body->SetPosition({-20, 1, 1});
    Frames(2);

    Advance(2.1f);
    EXPECT_EQ(beamed.deaths, 1);
    EXPECT_EQ(swept.deaths, 1);
    EXPECT_EQ(blasted.deaths, 1);
    EXPECT_EQ(driver.deaths, 0) << "a driver is tagged as one, whatever car he sits in";
}

TEST_F(CombatAttacksTest, TheAreaBlastStaysLiveForAMomentAfterTheFirstEntry) {
    Object& blast = NewObject("Blast", {{0, 1, 0}, {}});
    auto& sphere = blast.Add<SphereCollider>();
    sphere.SetRadius(3);
    sphere.SetTrigger(true);
    blast.Add<Superpower1Collision>().sc = sphere;
    Target& first = Person("Enemy", {0, 1, 10});
    Target& late = Person("Pedestrain", {5, 1, 10});
    Frames(1);
    first.body->SetPosition({0, 1, 1});
    Frames(2);
    EXPECT_EQ(first.deaths, 1);
    Advance(0.5f);
    // This spot is 1 m from the centre, well within the radius. The newcomer lives because the
    // sphere has been switched off by now, half a second after the first entry.
    late.body->SetPosition({1, 1, 0});
    Frames(2);
    EXPECT_EQ(late.deaths, 0);
    EXPECT_FALSE(sphere.IsEnabled());
}

TEST_F(CombatAttacksTest, AFireBallExplodesByItselfOnceAndNeverOutlivesTwoSeconds) {
    Target& near = Person("Pedestrain", {0, 1, 3});
    // Zero speed keeps the ball where it is, and a radius of 5 takes in the person 3 m away. The
    // waits add up to 1.1 s with no death, 1.2 s with one, and 2.2 s with the ball gone.
    FireBallHandler& ball = Spawn<FireBallHandler>(
        [](FireBallHandler& made) {
            made.zSpeed = 0;
            made.radius = 5;
        },
        {{0, 1, 0}, {}});
    // A Ref can still be asked after the object is destroyed, when it reads as false; the plain
    // reference to the ball could not.
    const Ref<Object> body = ball.Self();
    Advance(1.1f);
    EXPECT_EQ(near.deaths, 0);
    Advance(0.1f);
    EXPECT_EQ(near.deaths, 1);
    EXPECT_TRUE(body);
    Advance(1);
    EXPECT_FALSE(body);
}

TEST_F(CombatAttacksTest, TheMonsterFireKillsWhatStaysInItForASecond) {
    Object& fire = NewObject("Fire");
    auto& volume = fire.Add<SphereCollider>();
    volume.SetRadius(2);
    volume.SetTrigger(true);
    fire.Add<MonsterFireGun>();
    Target& leaving = Person("TrafficCar", {0, 1, 10});
    Frames(1);
    leaving.body->SetPosition({0, 1, 0});
    Advance(0.5f);
    // Leaves after 0.5 s and is watched for another second, so a countdown that went on running
    // after the exit would show as a death.
    leaving.body->SetPosition({0, 1, 10});
    Advance(1);
    EXPECT_EQ(leaving.deaths, 0);

    Target& staying = Person("TrafficCar", {0, 1, 10});
    Frames(1);
    staying.body->SetPosition({0, 1, 0});
    Advance(1.1f);
    EXPECT_EQ(staying.deaths, 1);
}

TEST_F(CombatAttacksTest, RocketsComeFromTheirPoolKillWhatTheyStrikeAndGoBack) {
    Target& enemy = Person("Enemy", {0, 1, 20});
    Target& guarded = Person("Police", {10, 1, 20});
    guarded.health->invincible = true;
    // A car's collider is an untagged part of its model; the tag and the health are on the body.
    Object& car = NewObject("Car", {{20, 1, 20}, {}});
    car.SetTag("TrafficCar");
    car.Add<Rigidbody>().SetKinematic(true);
    car.AddChild("Model").Add<BoxCollider>().SetSize({2, 1.4f, 4});
    int wrecked = 0;
    Health& carHealth = car.Add<Health>();
    carHealth.onDieEvent.Add(carHealth, [&wrecked] { ++wrecked; });
    Object& shooter = NewObject("Shooter");
    const Ref<Object> first = LaunchRocket(false, {{0, 1, 0}, {}}, shooter);
    const Ref<Object> second = LaunchRocket(false, {{10, 1, 0}, {}}, shooter);
    LaunchRocket(false, {{20, 1, 0}, {}}, shooter);
    EXPECT_NE(first.Get(), second.Get()) << "an empty pool makes a new one each time";
    // The rockets need about half a second to strike, so by now they are back in their pool while
    // the hits, which last a second, are still out.
    Advance(1);
    EXPECT_EQ(enemy.deaths, 1);
    EXPECT_EQ(guarded.deaths, 0) << "an invincible one only shows the hit";
    EXPECT_EQ(wrecked, 1) << "struck through a part of its model";
    EXPECT_EQ(hub->hitPrefabObjectPool->ChildCount(), 0) << "the hits are out";
    EXPECT_EQ(hub->redRocketObjectPool->ChildCount(), 3);
    Advance(1.1f);
    EXPECT_EQ(hub->hitPrefabObjectPool->ChildCount(), 3) << "and back a second later";

    // Nothing stands at x = 50, so this rocket can end only by its time limit. The pool drops from
    // 3 to 2 now and is full again after 1.6 s.
    const Ref<Object> wide = LaunchRocket(false, {{50, 1, 0}, {}}, shooter);
    EXPECT_EQ(hub->redRocketObjectPool->ChildCount(), 2) << "taken from the pool";
    Advance(1.4f);
    EXPECT_TRUE(wide->IsActive());
    Advance(0.2f);
    EXPECT_FALSE(wide->IsActive()) << "one that strikes nothing goes back after 1.5 s";
    EXPECT_EQ(hub->redRocketObjectPool->ChildCount(), 3);
}

}  // namespace
}  // namespace kestrun::game
