/*
 * Checks the hero's limited supplies: the power charges, their counters and refill, and the
 * grenades from throw to blast. Charges and grenades live as saved numbers, so the tests set a
 * number, call the handler and read the number back. Throwing takes time and changes the item set
 * in hand, so calls to Fire are spaced with waits. The blast tests skip the throw and explode a
 * live grenade directly.
 */
#include <limits>

#include "combat_world.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/health.h"
#include "game/core/saved_keys.h"

namespace kestrun::game {
namespace {

class CombatGrenadeTest : public CombatTest {
protected:
    GrenadeEquipAndFire& Grenades() { return *GrenadeEquipAndFire::Instance; }
    int HeldSet() { return Items().ActiveItemSetIndex(); }
};

TEST_F(CombatGrenadeTest, TheFirstRunGivesFourOfEachChargeAndFourGrenadesOnce) {
    Play();
    for (const char* key : {"power1", "power2", "power3", "grenade"}) EXPECT_EQ(Prefs::Int(key), 4) << key;
    // Both numbers are moved away from 4, so a second gift on the next start could not go
    // unnoticed.
    Prefs::SetInt("power2", 1);
    Prefs::SetInt(saved::grenade, 0);
    Scenes::Load("Elsewhere");
    Frames(1);
    Play();
    EXPECT_EQ(Prefs::Int("power2"), 1) << "a later start leaves them";
    EXPECT_EQ(Prefs::Int(saved::grenade), 0);
}

TEST_F(CombatGrenadeTest, ChargesAreSpentAddedAndRefilledAndShown) {
    Play();
    SuperPowersRewardedHandler& charges = *GameplayController::Instance->PowersRewardedHandler;
    Object& labels = NewObject("Labels");
    labels.Add<ui::Canvas>();
    // The counters are added after Play and in order, so power 1 is shown at index 0 and power 3
    // at index 2.
    for (int i = 0; i < 3; ++i) charges.PowerCounter.push_back(labels.AddChild("Power").Add<ui::Text>());

    // Power 1 goes down and up again, 4 to 3 to 4, while the other two only go up, from 4 to 5.
    charges.DecreamentSuperPower(1);
    for (int power = 1; power <= 3; ++power) charges.IncreamentSuperPower(power);
    EXPECT_EQ(Prefs::Int("power1"), 4);
    EXPECT_EQ(Prefs::Int("power3"), 5);
    EXPECT_EQ(charges.PowerCounter[2]->text, "5");
    // Counts saved at the limits of an int stay there.
    Prefs::SetInt("power1", std::numeric_limits<int>::max());
    Prefs::SetInt("power2", std::numeric_limits<int>::min());
    charges.IncreamentSuperPower(1);
    charges.DecreamentSuperPower(2);
    EXPECT_EQ(Prefs::Int("power1"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::Int("power2"), std::numeric_limits<int>::min());
    EXPECT_EQ(charges.PowerCounter[0]->text, "2147483647");

    // The refill offer is taken while paused, whatever the power held.
    GameplayController::Instance->RewardedPanel->Show();
    // A stopped clock stands for the pause; the reward has to set the scale back to 1 and hide the
    // panel.
    Time::SetScale(0);
    charges.SuperPowersIndex = 2;
    charges.SuperPowersReward();
    // The count was at the lowest int just before, so 3 shows that the refill sets the number and
    // does not add to it.
    EXPECT_EQ(Prefs::Int("power2"), 3);
    EXPECT_EQ(charges.PowerCounter[1]->text, "3");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(GameplayController::Instance->RewardedPanel->IsActive());
}

TEST_F(CombatGrenadeTest, ThrowingTheLastGrenadeThenOfferingThreeForAnAd) {
    Play();
    Prefs::SetInt(saved::grenade, 1);
    ASSERT_EQ(HeldSet(), 0);

    Grenades().Fire();
    Frames(1);
    EXPECT_EQ(Prefs::Int(saved::grenade), 0);
    EXPECT_EQ(Scenes::FindAll([](const Object& o) { return bool(o.Get<ThrownGrenade>()); }).size(), 1u);
    // No grenades are left, yet the offer stays hidden, because a call during a throw does
    // nothing. The same call opens it once the throw is over.
    Grenades().Fire();  // still throwing
    EXPECT_FALSE(Grenades().WatchvideoPanel->IsActive());

    Advance(1.3f);
    EXPECT_EQ(HeldSet(), 0) << "the pistol is back in hand";
    Grenades().Fire();
    EXPECT_TRUE(Grenades().WatchvideoPanel->IsActive());
    EXPECT_EQ(Prefs::Int(saved::grenade), 0);

    // Starting from 2 tells adding from setting: 2 + 3 = 5, where setting would give 3.
    Prefs::SetInt(saved::grenade, 2);
    Grenades().wachvideoReward();
    EXPECT_EQ(Prefs::Int(saved::grenade), 5) << "three more, whatever was there";
    Advance(0.3f);
    EXPECT_FALSE(Grenades().WatchvideoPanel->IsActive());
}

TEST_F(CombatGrenadeTest, ABlastHurtsByNearnessTheThrowerToo) {
    Play();
    auto target = [&](Vec3 at) -> Health& {
        Health& health = Spawn<Health>({}, {at, {}});
        health.Self().Add<SphereCollider>();
        return health;
    };
    // The three stand 3, 6 and 12 m from the grenade, so the damage must fall with distance and
    // end somewhere between 6 and 12 m.
    Health& near = target({3, 1, 20});
    Health& far = target({6, 1, 20});
    Health& beyond = target({12, 1, 20});
    ThrownGrenade& live = Spawn<ThrownGrenade>({}, {{0, 1, 20}, {}});
    Frames(1);
    live.Explode();
    EXPECT_LT(near.HealthValue(), far.HealthValue());
    EXPECT_LT(far.HealthValue(), 100);
    EXPECT_EQ(beyond.HealthValue(), 100);

    Object& hero = *GameplayController::Instance->player;
    walker::Health& heroHealth = *hero.Get<walker::Health>();
    // Goes off about 1.4 m from the hero's position, and his is the walker kit's health, not the
    // type the targets above carry.
    Spawn<ThrownGrenade>({}, {hero.Position() + Vec3{1, 1, 0}, {}}).Explode();
    EXPECT_LT(heroHealth.HealthValue(), 100) << "a grenade at one's feet hurts";
}

}  // namespace
}  // namespace kestrun::game
