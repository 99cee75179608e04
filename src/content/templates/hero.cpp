#include "content/templates/hero.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "game/core/health.h"
#include "game/core/tags.h"
#include "kits/walker/character_ik.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/inventory.h"
#include "kits/walker/locomotion_handler.h"
#include "kits/walker/movement_abilities.h"

namespace kestrun::content::templates {
namespace {

constexpr int heroCount = 2;
constexpr float runSpeed = 6;           // m/s
constexpr float superSpeed = 30;        // m/s while sprinting
constexpr float superAcceleration = 3;  // times the run's, so that super speed comes on in about a second
constexpr const char* headBone = "Hips/Spine/Chest/Neck/Head";

void MakeWalker(Object& root) {
    root.SetTag(game::tag::player);
    auto& locomotion = root.Add<walker::CharacterLocomotion>();
    locomotion.runSpeed = runSpeed;
    locomotion.AddAbility<walker::Jump>();
    locomotion.AddAbility<walker::Fall>();
    auto& sprint = locomotion.AddAbility<walker::SpeedChange>();
    sprint.speedChangeMultiplier = superSpeed / runSpeed;
    sprint.maxSpeedChangeValue = superSpeed;
    sprint.accelerationMultiplier = superAcceleration;
    root.Add<walker::LocomotionHandler>();
    root.Add<game::CharacterHealth>();
    root.Add<walker::Inventory>();
    if (const Ref<Animator> animator = root.GetInChildren<Animator>()) {
        animator->Self().Add<walker::CharacterIK>().headBone = headBone;
    }
}

}  // namespace

void RegisterHeroes() {
    for (int hero = 0; hero < heroCount; ++hero) {
        const std::string name = "Kestrun_" + std::to_string(hero);
        Template body = Templates::Find(name);
        Templates::Add(name, [body](Object& root) {
            if (body) body(root);
            MakeWalker(root);
        });
    }
}

}  // namespace kestrun::content::templates
