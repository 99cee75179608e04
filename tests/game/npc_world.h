/// A square of walkable ground with a hub and a hero standing on it, and an armed person to put there.
#pragma once

#include "engine/navigation/navigation_system.h"
#include "engine/physics/colliders.h"
#include "game/core/health.h"
#include "game/world/ai_fire_brain.h"
#include "game/world/ai_player_motor.h"
#include "game/world/npc_activator.h"
#include "game/world/npc_damage.h"
#include "hub_fixture.h"

namespace kestrun::game {

class NpcTest : public HubTest {
protected:
    static constexpr float half = 40;  // m of the square each way from its middle

    NpcTest() {
        NavBakeInput ground;
        ground.vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
        ground.triangles = {0, 2, 1, 0, 3, 2};
        static const std::shared_ptr<NavMesh> baked = NavMesh::Bake(ground);
        SystemOf<NavigationSystem>().Use(baked);
        Templates::Add("Kestrun_0", [](Object& root) {
            root.SetTag("Player");
            auto& capsule = root.Add<CapsuleCollider>();
            capsule.SetCenter({0, 0.9f, 0});
            capsule.SetHeight(1.8f);
            root.Add<CharacterHealth>();
        });
        for (const char* suffix : {"CarDriver", "Flying", "Superpower_1", "Superpower_2", "Superpower_3"}) {
            Templates::Add(std::string("Kestrun_0") + suffix, [](Object& root) { root.Hide(); });
        }
        AddScene(GameplayController::gameplayScene);
        hub = &LoadHub();
        Advance(1.1f);  // past the slower hunting of a scene's first second
        Hero().SetPose({{0, 0, 8}, YawRotation(180)});
    }

    Object& Hero() const { return *hub->player; }
    float HeroHealth() const { return Hero().Get<walker::Health>()->HealthValue(); }

    /// Armed, on the ground at `at`, facing along `yaw`; `setUp` tunes its motor before it starts.
    Object& Gunman(Vec3 at, float yaw, const std::function<void(AIPlayerMotor&, AIFireBrain&)>& setUp = {}) {
        const Template person = [&](Object& root) {
            auto& capsule = root.Add<CapsuleCollider>();
            capsule.SetCenter({0, 0.9f, 0});
            capsule.SetHeight(1.8f);
            root.Add<Health>();
            root.Add<NavAgent>().SetEnabled(false);
            auto& motor = root.Add<AIPlayerMotor>();
            auto& gun = root.Add<AIFireBrain>();
            motor.SetEnabled(false);
            gun.SetEnabled(false);
            root.Add<DamageComponent>().SetEnabled(false);
            root.Add<NpcActivator>();
            if (setUp) setUp(motor, gun);
        };
        return Instantiate(person, {at, YawRotation(yaw)});
    }

    GameplayController* hub = nullptr;
};

}  // namespace kestrun::game
