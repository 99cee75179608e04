/*
 * Checks the fire of police officers and helicopters, the slow motion of a dying helicopter, and
 * when a police unit gives up the chase. Target() loads the street and gives its player a body and
 * health; a unit spawned after it then shoots as time is advanced, and the shots are counted from
 * the health lost. The time scale and physics step belong to the whole game, so the slow-motion
 * tests have them back to normal before the next pass.
 */
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/time/time.h"
#include "game/police/heli_motor.h"
#include "game/police/heli_weapons.h"
#include "game/police/police_man.h"
#include "game/police/police_map.h"
#include "game/world/ai_player_motor.h"
#include "kits/minimap/minimap_item.h"
#include "police_world.h"

namespace kestrun::game {
namespace {

class PoliceArmsTest : public PoliceTest {
protected:
    /// The player as a body that shots can hit, standing at the origin.
    walker::Health& Target() {
        Load();
        Object& player = *GameplayController::Instance->player;
        player.SetTag("Player");
        auto& capsule = player.Add<CapsuleCollider>();
        capsule.SetCenter({0, 0.9f, 0});
        capsule.SetHeight(1.8f);
        auto& health = player.Add<Health>();
        // Both limits go up before ResetMe() refills the health, so damage is counted down from a
        // round 1000.
        health.startHealth = health.maxHealth = 1000;
        health.ResetMe();
        return health;
    }
};

TEST_F(PoliceArmsTest, AnOfficerEmptiesItsMagazineAtASecondAShotThenReloads) {
    walker::Health& player = Target();
    const Template officer = [](Object& root) {
        auto& man = root.Add<ZPoliceMan>();
        man.spreadFactor = 0;
        man.shootPoint = root.AddChild("Gun", {0, 1.2f, 0.5f});
    };
    // Ten metres off, facing away: it turns to the player before it fires.
    Instantiate(officer, {{0, 0, 10}, {}});
    Advance(30.6f);
    EXPECT_FLOAT_EQ(player.HealthValue(), 1000 - 30 * 3.f) << "a shot a second, the last starting the reload";
    // The delay counts afresh once the reload is over, a second after the thirtieth shot.
    Advance(1.9f);
    // Now 32.5 s in, the officer has fired nothing more; the shot that makes it 907 falls between
    // here and 32.7 s, one second of reload and one of delay after the thirtieth.
    EXPECT_FLOAT_EQ(player.HealthValue(), 1000 - 30 * 3.f);
    Advance(0.2f);
    EXPECT_FLOAT_EQ(player.HealthValue(), 1000 - 31 * 3.f) << "a full magazine again";
}

/// A helicopter whose motor is set by hand, with a gun that points at the player from 10 m.
class HeliGunTest : public PoliceArmsTest {
protected:
    HeliShootController& Gun(const std::function<void(HeliShootController&)>& setUp = {}) {
        const Template heli = [setUp](Object& root) {
            auto& motor = root.Add<HeliAIMotor>();
            // Disabled, the motor is still there for the gun to find, and canShoot keeps what the
            // test writes.
            motor.SetEnabled(false);
            // The helicopter faces +z, away from the player at the origin, so the barrel is turned
            // half round; at 1 m high its line meets the capsule, which reaches from 0 to 1.8 m.
            Object& barrel = root.AddChild("Gun", {0, 1, 0}, YawRotation(180));
            auto& gun = barrel.Add<HeliShootController>();
            gun.burstShots = 5;
            gun.randomShots = 0;
            gun.inaccuracy = 0;
            gun.delayShootTime = 0.2f;
            gun.shotDuration = 0.2f;
            gun.damage = 1;
            if (setUp) setUp(gun);
        };
        return *Instantiate(heli, {{0, 0, 10}, {}}).GetInChildren<HeliShootController>();
    }
};

TEST_F(HeliGunTest, ItFiresBurstsOfItsSizeOnlyWhileTheMotorLetsIt) {
    walker::Health& player = Target();
    HeliShootController& gun = Gun();
    Frames(1);
    ASSERT_TRUE(gun.HeliMotorComponent);
    HeliAIMotor& motor = *gun.HeliMotorComponent;
    Advance(2);
    EXPECT_EQ(player.HealthValue(), 1000) << "no shot while it may not";
    EXPECT_FALSE(gun.mizzileLaunchRoutine.IsRunning());
    motor.canShoot = true;
    ASSERT_TRUE(AdvanceUntil([&] { return player.HealthValue() < 1000; }, 2));
    // By 0.3 s after the first hit the burst has ended and the next has not begun: five shots at 1
    // damage leave 995.
    Advance(0.3f);
    EXPECT_EQ(player.HealthValue(), 995) << "a burst of exactly five";
}

TEST_F(HeliGunTest, AMissileBlastHurtsEveryColliderInReachAndABusyPoolGrows) {
    walker::Health& player = Target();
    Templates::Add("TestMissile", [](Object& root) {
        auto& missile = root.Add<particleHoming>();
        // At no speed the missile stays where it was launched, so the test sets off the blast by
        // hand.
        missile.speed = 0;
        root.Hide();
    });
    HeliShootController& gun = Gun([](HeliShootController& made) {
        made.mizzilesPrefab = Templates::Find("TestMissile");
        made.mizzlesPoolQuantity = 2;
        made.mizzileLaunchChance = 1;
        // One more than the pool holds, so the third launch has to make a new missile.
        made.mizzileBurst = 3;
        made.fireRateMizziles = 0.5f;
        made.mizzilesLaunchPoint = {made.Self().Parent()};
    });
    Frames(1);
    ASSERT_EQ(gun.mizzilesPools.size(), 2u);
    gun.HeliMotorComponent->canShoot = true;
    ASSERT_TRUE(AdvanceUntil([&] { return gun.mizzilesPools.size() == 3; }, 10))
        << "the third missile finds both pooled ones out";

    // A second collider of the player in reach counts once more.
    GameplayController::Instance->player->AddChild("Arm", {0.5f, 1, 0}).Add<SphereCollider>().SetRadius(0.2f);
    Frames(1);
    // Read this late because the gun may fire bursts while the missiles are launched.
    const float before = player.HealthValue();
    particleHoming& missile = *gun.mizzilesPools[0]->Get<particleHoming>();
    // The impact lies 4 m from the origin, with the capsule and the arm both in the blast's reach,
    // so the player pays the damage twice.
    missile.collisionEvents = {{4, 0, 0}};
    missile.Strike(*GameplayController::Instance->player);
    EXPECT_FLOAT_EQ(player.HealthValue(), before - 2 * missile.damage);
}

TEST_F(PoliceArmsTest, AHelicopterThatGoesDuringItsSlowMotionGivesTheTimeBack) {
    Load();
    const Template heli = [](Object& root) { root.Add<HeliAIMotor>(); };
    for (const bool leaves : {false, true}) {
        Object& chopper = Instantiate(heli);
        Frames(1);
        chopper.Get<HeliAIMotor>()->OnDie();
        Advance(0.3f);
        EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
        EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.002f);
        if (leaves) chopper.Destroy();
        // A tenth of a second is far too short for the effect to run out, so a normal clock here
        // is the work of the destruction; left alone, the slow motion ends within 2.1 s more.
        Advance(leaves ? 0.1f : 2.1f);
        EXPECT_FLOAT_EQ(Time::Scale(), 1) << (leaves ? "destroyed" : "over");
        EXPECT_FLOAT_EQ(Time::PhysicsStep(), Time::defaultPhysicsStep);
    }
}

TEST_F(PoliceArmsTest, AGamePausedDuringAHelicoptersSlowMotionStaysPaused) {
    Load();
    const Template heli = [](Object& root) { root.Add<HeliAIMotor>(); };
    // Paused before the slowing starts, and while it runs.
    for (const float pausedAt : {0.1f, 1.f}) {
        Object& chopper = Instantiate(heli);
        Frames(1);
        chopper.Get<HeliAIMotor>()->OnDie();
        Advance(pausedAt);
        Time::SetScale(0);
        // Three seconds outlast the slow motion, whose end must restore the physics step yet leave
        // the scale at the pause's 0.
        Advance(3);
        EXPECT_FLOAT_EQ(Time::Scale(), 0) << "paused " << pausedAt << " s in";
        EXPECT_FLOAT_EQ(Time::PhysicsStep(), Time::defaultPhysicsStep);
        Time::SetScale(1);
        chopper.Destroy();
        Frames(1);
    }
}

TEST_F(PoliceTest, AUnitThatSawThePlayerAndFellFarBehindTakesItselfOut) {
    struct Case {
        bool officer;  ///< a plain officer, which is after the player once it has taken it as its target
        bool saw;
        float far, back;  // m away, then m away 2 s later
        bool gone;
    };
    // Being 110 m off both times removes a unit that saw the player, while coming back to 100 m
    // saves it; one that did not see him stays even at 300 m.
    const Case cases[] = {{false, false, 300, 300, false}, {false, true, 110, 110, true},
                          {false, true, 110, 100, false},  {true, false, 300, 300, false},
                          {true, true, 110, 110, true},    {true, true, 110, 100, false}};
    for (const Case& each : cases) {
        Load();
        const Template unit = [&each](Object& root) {
            root.AddChild("MapItem").Add<minimap::MinimapItem>();
            auto& map = root.Add<PoliceMapActivation>();
            if (each.officer) {
                auto& officer = root.Add<ZPoliceMan>();
                officer.SetEnabled(each.saw);
                map.officer = officer;
            } else {
                auto& motor = root.Add<AIPlayerMotor>();
                motor.SetEnabled(false);
                map.playerMotor = motor;
            }
        };
        Object& man = Instantiate(unit, {{each.far, 0, 0}, {}});
        const Ref<Object> held = man;
        // The motor is disabled, so its sight of the player is set by hand.
        if (!each.officer) man.Get<AIPlayerMotor>()->targetVisible = each.saw;
        PoliceMapActivation& map = *man.Get<PoliceMapActivation>();
        map.MapIcon = TextureId{7};
        Advance(2);
        man.SetPosition({each.back, 0, 0});
        Advance(2);
        const std::string name = std::string(each.officer ? "officer " : "hunter ") + (each.saw ? "that saw, " : "") +
                                 std::to_string(each.far) + " then " + std::to_string(each.back);
        EXPECT_EQ(held && held->IsActive(), !each.gone) << name;
        if (held) {
            EXPECT_EQ(held->GetInChildren<minimap::MinimapItem>()->icon.value, each.saw ? 7u : 0u) << name;
        }
    }
}

}  // namespace
}  // namespace kestrun::game
