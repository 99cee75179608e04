/*
 * Checks what damage, healing, death and respawning do to a character's or object's health. Damage
 * runs through the shield into health, and reaching zero raises the death events and may change
 * the layer or hide the object; ResetMe undoes the death and refills both values. A respawner on
 * the same object waits a time between its limits after a death, then resets the health and places
 * the character by its mode.
 */
#include "kits/walker/event_hub.h"
#include "kits/walker/health.h"
#include "kits/walker/respawner.h"
#include "walker_world.h"

namespace kestrun::walker {
namespace {

using WalkerHealthTest = WalkerTest;

TEST_F(WalkerHealthTest, TheShieldTakesDamageFirstAndDeathComesOnceAtZero) {
    // The fields are set in the spawn callback so that the component starts with them, shield
    // included.
    Health& health = Spawn<Health>([](Health& h) {
        h.startShield = h.maxShield = 30;
        h.deathLayer = LayerBit(12);
    });
    health.Self().SetLayer(5);
    std::vector<std::string> heard;
    health.onDeath.Add(health, [&] { heard.push_back("death"); });
    EventHub::Of(health.Self())
        .Named<Vec3, Vec3, Ref<Object>>(event::death)
        .Add(health, [&](Vec3 position, Vec3, Ref<Object> attacker) {
            // The attacker is followed without a check, so the blow that kills here has to name
            // one.
            heard.push_back(attacker->Name() + " at " + std::to_string(int(position.x)));
        });
    Object& attacker = NewObject("attacker");

    health.Damage(20);
    EXPECT_FLOAT_EQ(health.ShieldValue(), 10);
    EXPECT_FLOAT_EQ(health.HealthValue(), 100);
    // The shield takes the 10 it has left and the other 40 come off health: 100 - 40 = 60.
    health.Damage(50);
    EXPECT_FLOAT_EQ(health.ShieldValue(), 0);
    EXPECT_FLOAT_EQ(health.HealthValue(), 60);
    health.invincible = true;
    health.Damage(500);
    EXPECT_FLOAT_EQ(health.HealthValue(), 60);
    health.invincible = false;
    // Healing 100 from 60 stops at the full 100.
    EXPECT_TRUE(health.Heal(100));
    EXPECT_FLOAT_EQ(health.HealthValue(), 100);
    health.Damage(150, {7, 0, 0}, {}, attacker);
    // A blow after death must not raise the events again; the list below would show it.
    health.Damage(10);
    EXPECT_FALSE(health.IsAlive());
    EXPECT_FALSE(health.Heal(10));
    EXPECT_EQ(heard, (std::vector<std::string>{"death", "attacker at 7"}));
    EXPECT_EQ(health.Self().Layer(), 12);

    health.ResetMe();
    EXPECT_TRUE(health.IsAlive());
    EXPECT_FLOAT_EQ(health.HealthValue(), 100);
    EXPECT_FLOAT_EQ(health.ShieldValue(), 30);
    // The layer from before the death is back in place of the death layer.
    EXPECT_EQ(health.Self().Layer(), 5);
}

TEST_F(WalkerHealthTest, ResettingWithAnEmptyDeathLayerKeepsTheLayerItHasNow) {
    Health& health = Spawn<Health>();
    health.Self().SetLayer(5);
    health.isGoingDead = true;
    health.Damage(1000);
    // The death changed no layer, so there is none to give back: a reset that restored the
    // remembered 5 would undo this later choice.
    health.Self().SetLayer(9);
    health.ResetMe();
    EXPECT_EQ(health.Self().Layer(), 9);
    EXPECT_TRUE(health.isGoingDead);
}

TEST_F(WalkerHealthTest, ImmediateDeathKillsThroughInvincibilityAndLeavesItOn) {
    Object& car = NewObject("car");
    Health& health = car.Add<Health>();
    health.invincible = true;
    health.startShield = health.maxShield = 50;
    // The component was added with its default values, so the reset is what fills the shield to
    // 50.
    health.ResetMe();
    Object& door = car.AddChild("door");
    // Sent from the child, so the message has to climb to the parent that holds the health.
    door.SendMessageUpwards(Health::immediateDeath);
    EXPECT_FALSE(health.IsAlive());
    EXPECT_TRUE(health.invincible);
}

TEST_F(WalkerHealthTest, DeathCanHideTheObjectAfterADelay) {
    Health& health = Spawn<Health>([](Health& h) {
        h.deactivateOnDeath = true;
        h.deactivateOnDeathDelay = 1;
    });
    health.Damage(1000);
    Advance(0.5f);
    EXPECT_TRUE(health.Self().IsActive());
    Advance(0.6f);
    EXPECT_FALSE(health.Self().IsActive());
}

TEST_F(WalkerHealthTest, ARespawnResetsHealthAndPlacesTheCharacterByItsMode) {
    Floor();
    Object& blocker = Box("crate", {20, 1, 0}, {1, 2, 1});
    // The crate stands on this point. The free one belongs to another group, so using it would be
    // wrong even though it has room.
    Object& taken = NewObject("taken spawn", {{20, 0, 0}, {}});
    taken.Add<SpawnPoint>().grouping = 2;
    Object& other = NewObject("other group", {{-20, 0, 0}, {}});
    other.Add<SpawnPoint>().grouping = 3;
    (void)blocker;

    CharacterLocomotion& hero = Character({0, 0.01f, 0});
    Health& health = hero.Self().Add<CharacterHealth>();
    Respawner& respawner = hero.Self().Add<Respawner>();
    respawner.minRespawnTime = 1;
    respawner.maxRespawnTime = 2;
    int respawns = 0;
    respawner.onRespawn.Add(respawner, [&] { ++respawns; });

    // Walks off first, so that being back at the start later is a real move.
    Hold(hero, {1, 0}, 1);
    health.Damage(1000);
    // Just short of the 1 s minimum; the next advance brings the total to 2.1 s, past the 2 s
    // maximum.
    Advance(0.9f);
    EXPECT_EQ(respawns, 0);
    Advance(1.2f);
    ASSERT_EQ(respawns, 1);
    EXPECT_TRUE(health.IsAlive());
    EXPECT_THAT(hero.Self().Position(), IsNear({0, 0, 0}, 0.05f)) << "its start location";

    respawner.positioning = Respawner::Positioning::SpawnPoint;
    respawner.grouping = 2;
    respawner.Respawn();
    EXPECT_EQ(respawns, 1) << "the only point of its group is blocked";
    blocker.Destroy();
    // Respawn is not called again: the refused attempt has to be repeated by the respawner itself
    // once the crate is gone.
    Advance(2.1f);
    EXPECT_EQ(respawns, 2);
    EXPECT_THAT(hero.Self().Position(), IsNear({20, 0, 0}, 0.05f));

    respawner.positioning = Respawner::Positioning::InPlace;
    Hold(hero, {0, 1}, 0.5f);
    const Vec3 here = hero.Self().Position();
    respawner.Respawn();
    EXPECT_THAT(hero.Self().Position(), IsNear(here, 0.03f));
}

}  // namespace
}  // namespace kestrun::walker
