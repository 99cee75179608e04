#include "content/templates/hero.h"

#include <string>

#include "content/cast/cast.h"
#include "content/sound/sounds.h"
#include "content/templates/hero_gear.h"
#include "content/templates/power_bodies.h"
#include "content/templates/shown_sound.h"
#include "content/templates/vehicles.h"
#include "content/templates/weapons.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/scene/template.h"
#include "game/core/health.h"
#include "game/core/tags.h"
#include "game/hero/sprint_particles.h"
#include "game/hero/stamina.h"
#include "game/hero/water.h"
#include "game/police/police_units.h"
#include "game/vehicles/tank_wheels.h"
#include "kits/walker/character_ik.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/foot_steps.h"
#include "kits/walker/inventory.h"
#include "kits/walker/locomotion_handler.h"
#include "kits/walker/movement_abilities.h"
#include "kits/walker/ragdoll.h"

namespace kestrun::content::templates {
namespace {

constexpr float runSpeed = 6;                  // m/s
constexpr float superSpeed = 30;               // m/s while sprinting
constexpr float superAcceleration = 3;         // times the run's, so that super speed comes on in about a second
constexpr Vec3 sprintReach{1.2f, 1.8f, 1.6f};  // m around the running hero
constexpr const char* headBone = "Hips/Spine/Chest/Neck/Head";
constexpr int stepSounds = 4;
constexpr float stepVolume = 0.6f;    ///< of the steps' own level: under the city, the gun and the powers
constexpr float sprintVolume = 0.7f;  ///< of the run's burst and rush, under the city's own
constexpr float swimVolume = 0.6f;    ///< of the water's own level about a swimmer, as the steps are
/// Super speed's looks, in the store's order of "sprintNo".
constexpr const char* runLooks[] = {"SprintLightning", "SprintFlame", "SprintRainbow"};

/// A hidden copy of the effect of that name under the hero, which the run shows.
Ref<Object> HiddenEffect(Object& root, const char* name) {
    Object& effect = root.AddChild(name);
    if (const Template build = Templates::Find(name)) build(effect);
    effect.Hide();
    return effect;
}

void AddRunEffects(Object& root, game::SprintParticles& run) {
    std::vector<Ref<Object>>* sets[] = {&run.sprintParticles_0, &run.sprintParticles_1, &run.sprintParticles_2};
    for (int look = 0; look < 3; ++look) sets[look]->push_back(HiddenEffect(root, runLooks[look]));
    // Whichever look the run has, it starts with a burst and rushes on while it lasts.
    Object& sound = root.AddChild("SprintSound");
    for (const ShownSound& part :
         {ShownSound{.clip = "SprintBurst", .volume = sprintVolume, .spatialBlend = 0},
          ShownSound{.clip = "SprintRush", .loop = true, .volume = sprintVolume, .spatialBlend = 0}}) {
        AddShownSound(sound, part);
    }
    sound.Hide();
    for (std::vector<Ref<Object>>* set : sets) set->push_back(sound);
    run.sprintParticles = run.sprintParticles_0;
    run.WaterSplashes = HiddenEffect(root, "WaterSpray");
    run.SwimParticles = HiddenEffect(root, "SwimWake");
}

/// Heard as the hero's own sounds are, the same wherever the camera swings.
walker::FootSteps& AddFootSteps(Object& root) {
    auto& steps = root.Add<walker::FootSteps>();
    for (int n = 1; n <= stepSounds; ++n) steps.clips.push_back(AudioClip::Load("Footstep" + std::to_string(n)));
    steps.strokes = sound::LoadFamily("SwimStroke");
    auto& source = root.AddChild("Steps").Add<AudioSource>();
    source.volume = stepVolume;
    steps.source = source;
    return steps;
}

void MakeWalker(Object& root) {
    root.SetTag(game::tag::player);
    auto& locomotion = root.Add<walker::CharacterLocomotion>();
    locomotion.runSpeed = runSpeed;
    auto& jump = locomotion.AddAbility<walker::Jump>();
    auto& push = root.AddChild("JumpPush").Add<AudioSource>();
    push.clip = AudioClip::Load("Jump");
    jump.onActiveChanged.Add(push, [&push](bool started) {
        if (started) push.Play();
    });
    locomotion.AddAbility<walker::Fall>();
    auto& swim = locomotion.AddAbility<game::Swim>();
    auto& sprint = locomotion.AddAbility<game::SpeedChange>();
    sprint.speedChangeMultiplier = superSpeed / runSpeed;
    sprint.maxSpeedChangeValue = superSpeed;
    sprint.accelerationMultiplier = superAcceleration;
    // The hurdle crash of super speed lies the hero down through it.
    locomotion.AddAbility<walker::Ragdoll>();
    AddDriveAbilities(locomotion);
    root.Add<walker::LocomotionHandler>();
    // Switched on only while super speed runs: how the run's effects know that it does.
    Object& reach = root.AddChild("SprintTrigger");
    auto& trigger = reach.Add<BoxCollider>();
    trigger.SetSize(sprintReach);
    trigger.SetCenter({0, sprintReach.y / 2, 0});
    trigger.SetTrigger(true);
    trigger.SetEnabled(false);
    auto& run = root.Add<game::SprintParticles>();
    run.TriggerCollider = trigger;
    run.angle1 = viewAnchor;
    run.footSteps = AddFootSteps(root);
    AddRunEffects(root, run);
    // The foam and ripples round a swimmer lie on the surface, over the feet that hang below it.
    swim.swimSurfaceParticle = HiddenEffect(root, "SwimWake");
    swim.swimSurfaceParticle->SetLocalPosition({0, swim.floatDepth, 0});
    auto& lapping = swim.swimSurfaceParticle->Add<AudioSource>();
    lapping.clip = AudioClip::Load("WaterAmbience");
    lapping.loop = true;
    lapping.volume = swimVolume;
    lapping.playWhenEnabled = true;
    AddCarriedGear(root, run.Bag, run.bomb);
    auto& health = root.Add<game::CharacterHealth>();
    // Each hurt is told to whoever listens for the player's damage, such as the HUD's health bar.
    health.onDamage.Add(health, [] {
        if (const Ref<game::PlayerDamageNotifier>& notifier = game::PlayerDamageNotifier::instance) {
            notifier->DamageRecieved();
        }
    });
    root.Add<walker::Inventory>();
    if (const Ref<Animator> animator = root.GetInChildren<Animator>()) {
        animator->Self().Add<walker::CharacterIK>().headBone = headBone;
    }
    ArmHero(root);
    AddEnergyBeam(root);
}

}  // namespace

void RegisterHeroes() {
    RegisterWeapons();
    for (int hero = 0; hero < cast::heroCount; ++hero) {
        const std::string name = "Kestrun_" + std::to_string(hero);
        Template body = Templates::Find(name);
        Templates::Add(name, [body](Object& root) {
            if (body) body(root);
            MakeWalker(root);
        });
        // The hub spawns the other bodies with the walker and shows one only when the hero takes it.
        for (const std::string& suffix : cast::HeroBodies()) {
            const Template other = Templates::Find(name + suffix);
            if (suffix.empty() || !other) continue;
            Templates::Add(name + suffix, [other, hero, suffix](Object& root) {
                other(root);
                AddPowerAttack(root, hero, suffix);
                // Shown seated in a car, the body swings the car's door open and, a moment later, shut.
                if (suffix == "CarDriver") root.Add<game::CarDriver>();
                root.Hide();
            });
        }
    }
}

}  // namespace kestrun::content::templates
