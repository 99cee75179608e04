/*
 * Deals deadly blows and checks what follows for the body itself, for the hub with its popup and
 * events, and for a hero who respawns. The first test spawns bare Health objects; the other two
 * register a gameplay scene and a hero template before LoadHub, because the hub builds its player
 * from them. GameplayController::isPlayerdied is a static flag, so its test confirms that it is
 * false before the blow falls.
 */
#include <gtest/gtest.h>

#include "game/core/health.h"
#include "hub_fixture.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::game {
namespace {

TEST_F(HubTest, ADeadBodyIsDestroyedOrHiddenAsItSaysAndRaisesItsPlainList) {
    for (const bool destroy : {true, false}) {
        Health& health = Spawn<Health>([&](Health& made) {
            made.DestroyOnDead = destroy;
            made.deactivateOnDeath = true;
            made.deactivateOnDeathDelay = 1;
        });
        // The Ref turns false once its object is destroyed, while `health` is a plain reference
        // that dangles then, so later calls on it stay inside the !destroy branch.
        const Ref<Object> body = health.Self();
        int heard = 0;
        health.onDieEvent.Add(health, [&] { ++heard; });
        health.Damage(1000);
        health.Die({}, {}, {});  // a second blow on the dead counts no second death
        EXPECT_EQ(heard, 1);
        // Runs just past the 1 second delay set above.
        Advance(1.1f);
        EXPECT_EQ(bool(body), !destroy);
        if (!destroy) {
            EXPECT_FALSE(body->IsActive());
            health.ResetMe();
            EXPECT_TRUE(health.IsAlive()) << "a hidden body can come back";
        }
    }
    Spawn<Health>().Damage(1000);  // nobody listens
}

TEST_F(HubTest, TheHerosDeathOpensTheDeathPopup) {
    AddScene("ZGameplay", [](Object& root, GameplayController& hub) {
        hub.deadDialog = root.AddChild("DeadPopup");
        hub.deadDialog->Hide();
    });
    Templates::Add("Kestrun_0", [](Object& root) { root.Add<CharacterHealth>(); });
    GameplayController& hub = LoadHub();
    int heard = 0;
    hub.onPlayerDeathEvents.Add(hub, [&] { ++heard; });
    EXPECT_FALSE(GameplayController::isPlayerdied);
    hub.player->Get<CharacterHealth>()->Damage(1000);
    EXPECT_TRUE(hub.deadDialog->IsActive());
    EXPECT_TRUE(Logged("Dying"));
    EXPECT_EQ(heard, 1) << "the police's clearing hears the death";
    EXPECT_TRUE(GameplayController::isPlayerdied) << "no more police come for the dead";
}

TEST_F(HubTest, RespawningHealsTheHeroAndPutsItBackAtTheSpawnPoint) {
    AddScene("ZGameplay");
    Templates::Add("Kestrun_0", [](Object& root) {
        root.Add<walker::CharacterLocomotion>();
        root.Add<CharacterHealth>();
    });
    GameplayController& hub = LoadHub();
    Advance(0.2f);
    ASSERT_TRUE(hub.playerLocomotion);
    // Far off and turned, so the final position can come only from Respawn and not from a hero
    // that never moved.
    hub.playerLocomotion->SetPositionAndRotation({40, 0, 40}, YawRotation(90));
    CharacterHealth& health = *hub.player->Get<CharacterHealth>();
    // Without a loss first, the health check below would pass even if nothing were healed.
    health.Damage(30);
    hub.Respawn();
    EXPECT_EQ(health.HealthValue(), health.startHealth);
    // Placing lifts the character by the mover's skin, so that it stands on the floor rather than in it.
    EXPECT_THAT(hub.player->Position(), IsNear({0, 0, 5}, 0.05f));
}

}  // namespace
}  // namespace kestrun::game
