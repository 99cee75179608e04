#include "content/templates/flying_hero.h"

#include <memory>
#include <string>

#include "content/sound/sounds.h"
#include "content/templates/hero_gear.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "game/core/enable_events.h"
#include "game/core/tags.h"
#include "game/hero/flying_controller.h"
#include "kits/flyer/effect_utilities.h"
#include "kits/flyer/flight_input.h"
#include "kits/flyer/free_flying_basic.h"
#include "kits/flyer/third_person_motor.h"
#include "kits/flyer/wind_force.h"

namespace kestrun::content::templates {
namespace {

using namespace com::zarkel::games;

constexpr int heroCount = 2;
constexpr float flightSpeed = 18;     // m/s
constexpr float sprintSpeed = 40;     // m/s
constexpr float bodyMass = 90;        // kg: the take-off push of 2 x 18 x 31 N·s then carries the hero up about 12 m
constexpr float takeOffReach = 1.5f;  // m: the hub puts the body 1 m over the walker, and that counts as the ground
constexpr float chest = 1.1f;         // m above the feet, where the body pitches and banks about
constexpr float gustRadius = 8;       // m around the hero that a take-off, sprint or landing pushes loose props
constexpr float gustForce = 2500;     // N
constexpr int propLayers = 0;         ///< where loose props lie
constexpr uint64_t gustStream = 104;  ///< any number, as long as it is the gusts' alone
constexpr int flyerLayer = 9;         ///< its own, so that the crash check ahead of it sees the default layer
constexpr float softLandingFall = 0.5f;  // m of a fall below which coming down makes no sound
constexpr float landingGustTime = 2;     // s that the gust of a hard landing's start stays where it began

/// An effect template by name, looked up when it is made, so that effects registered later are found.
Template Effect(std::string name) {
    return [name](Object& root) {
        if (const Template effect = Templates::Find(name)) effect(root);
    };
}

/// The hero's pose pivots about its chest, so that pitch and bank turn it about its middle, not its feet.
Object& AddModelPivot(Object& root) {
    Object& pivot = root.AddChild("FlightPivot", {0, chest, 0});
    for (Object* child : root.Children()) {
        if (child != &pivot) child->SetParent(pivot, Object::Keep::WorldPose);
    }
    return pivot;
}

void WireSounds(Object& root, zvFreeFlyingBasic& flight, flyer::CharacterRagdoll& ragdoll) {
    auto& wind = root.Add<AudioSource>();
    wind.clip = AudioClip::Load("FlightWind");
    wind.loop = true;
    wind.volume = 0.5f;
    auto& gusts = root.AddChild("Gusts").Add<AudioSource>();
    // Each rush of air is one of the gusts, drawn apart from the city so that flying moves nothing in it.
    const auto gust = [&gusts, clips = sound::LoadFamily("WindGust"),
                       draws = std::make_shared<RandomSequence>(RandomStream(gustStream))] {
        gusts.clip = draws->Pick(clips);
        gusts.Play();
    };
    auto& thud = root.AddChild("Thud").Add<AudioSource>();
    thud.clip = AudioClip::Load("LandHard");
    flight.OnStartActionOnGround.Add(wind, &AudioSource::Play);
    flight.OnStartActionOnAir.Add(wind, &AudioSource::Play);
    flight.OnFinishAction.Add(wind, &AudioSource::Stop);
    flight.OnStartActionOnGround.Add(gusts, gust);
    flight.OnStartSprinting.Add(gusts, gust);
    flight.OnFinishLanding.Add(thud, &AudioSource::Play);
    // A crash into a wall, or a hit that throws the hero down, lands with the same thud.
    ragdoll.onActivated.Add(thud, &AudioSource::Play);
    // Flight ended low comes down on its feet; a fall long enough to hurt lands with the thud too. A hard landing's
    // touch-down falls no way, its thud already heard.
    const Ref<flyer::ThirdPersonMotor> motor = root.Get<flyer::ThirdPersonMotor>();
    if (!motor) return;
    auto& soft = root.AddChild("SoftLanding").Add<AudioSource>();
    soft.clip = AudioClip::Load("LandSoft");
    motor->onLanded.Add(soft, [&soft, &thud, hurts = motor->fallDamageMinHeight](float fall) {
        if (fall > hurts) {
            thud.Play();
        } else if (fall > softLandingFall) {
            soft.Play();
        }
    });
}

void WireGusts(Object& root, zvFreeFlyingBasic& flight) {
    auto& wind = root.AddChild("Wind").Add<zvWindForce>();
    wind.forceRadius = gustRadius;
    wind.force = gustForce;
    wind.forceTargetLayerMaks = LayerBit(propLayers);
    Object& ground = wind.Self().AddChild("WindGround");
    Effect("WindGround")(ground);
    wind.onGroundVfx = ground;
    Object& air = wind.Self().AddChild("WindAir");
    Effect("WindAir")(air);
    wind.onAirVfx = air;
    flight.OnStartActionOnGround.Add(wind, &zvWindForce::StartOneTimeForce, true);
    flight.OnStartActionOnAir.Add(wind, &zvWindForce::StartOneTimeForce, false);
    flight.OnStartSprinting.Add(wind, &zvWindForce::StartOneTimeForce, false);
    flight.OnFinishLanding.Add(wind, &zvWindForce::StartOneTimeForce, true);
}

/// A hard landing leaves a gust where it begins, and trails smoke down to the ground, which then thins out.
void WireHardLanding(Object& pivot, zvFreeFlyingBasic& flight) {
    flight.hardLandingStartFxPrefab = [](Object& gust) {
        Effect("WindAir")(gust);
        auto& free = gust.Add<zvRemoveParent>();
        gust.Add<game::EnableCams>().OnEnableEvent.Add(free, &zvRemoveParent::RemoveParent);
        free.OnRemoved.Add(gust, &Object::Destroy, landingGustTime);
    };
    Object& streak = pivot.AddChild("LandingStreak");
    Effect("RocketTrail")(streak);
    auto& loop = streak.Add<zvResetParticleLoop>();
    streak.Hide();
    flight.OnStartLanding.Add(streak, &Object::Hide);
    flight.OnStartLanding.Add(streak, &Object::Show);
    flight.OnStartLanding.Add(loop, &zvResetParticleLoop::ResetParticleLoop, true);
    flight.OnFinishLanding.Add(loop, &zvResetParticleLoop::ResetParticleLoop, false);
}

void MakeFlyer(Object& root) {
    root.Hide();
    root.SetTag(game::tag::player);
    root.SetLayer(flyerLayer);
    Object& pivot = AddModelPivot(root);
    root.Add<flyer::CharacterBody>().mass = bodyMass;
    auto& character = root.Add<zvThirdPersonController>();
    // Only a hard landing comes down from higher, and it does no harm; no other fall of the flying body hurts it.
    character.fallDamageMinHeight = 2 * character.groundDetectionDistance;
    auto& input = root.Add<zvThirdPersonInput>();
    // The walker jumps, rolls and crouches; the flying body only flies.
    input.jumpInput.useInput = input.rollInput.useInput = input.crouchInput.useInput = false;
    auto& flight = root.Add<zvFreeFlyingBasic>();
    flight.modelPivot = pivot;
    flight.freeSpeed.moveSpeed = flightSpeed;
    flight.freeSprintSpeed.moveSpeed = sprintSpeed;
    flight.groundDistance.min = takeOffReach;
    // The hub's toggle alone starts and ends flight; the stick and the view steer it, the sprint button sprints, and
    // the HUD's Up and Down climb and sink.
    for (InputBinding* off :
         {&flight.enterFlyingInput, &flight.exitFlyingInput, &flight.flyingSubInput, &flight.strafeInput,
          &flight.immediateSprintInput, &flight.sprintInput, &flight.slowInput, &flight.escapeInput}) {
        off->useInput = false;
    }
    flight.straightUpInput = {"", "", "Up"};
    flight.straightDownInput = {"", "", "Down"};
    flight.sprintRollLeftInput = {"", "", "RollLeft"};
    flight.sprintRollRightInput = {"", "", "RollRight"};
    flight.sprintRollUpInput = {"", "", "RollUp"};
    flight.useFlyingSprintRollRootMotion = false;
    flight.OnStartSprinting.Add(flight, &zvFreeFlying::BeginSprint);
    flight.obstacleLayerMask = LayerBit(propLayers);
    flight.hardLandingCraterFxPrefab = Effect("LandingCrater");
    WireHardLanding(pivot, flight);
    Object& trails = pivot.AddChild("AirTrails");
    Effect("FlightTrail")(trails);
    flight.airTrailsObj = trails;
    flight.OnStartSprinting.Add(trails, &Object::Show);
    flight.OnFinishSprinting.Add(trails, &Object::Hide);
    flight.OnFinishAction.Add(trails, &Object::Hide);
    auto& ragdoll = root.Add<flyer::CharacterRagdoll>();
    ragdoll.model = pivot;
    auto& controller = root.Add<game::FlyingController>();
    AddCarriedGear(root, controller.Bag, controller.bomb);
    ragdoll.OnDamageEvent.Add(controller, &game::FlyingController::OnRagdollDamageEventCalled);
    WireSounds(root, flight, ragdoll);
    WireGusts(root, flight);
}

}  // namespace

void RegisterFlyingHeroes() {
    for (int hero = 0; hero < heroCount; ++hero) {
        const std::string name = "Kestrun_" + std::to_string(hero) + "Flying";
        Template body = Templates::Find(name);
        Templates::Add(name, [body](Object& root) {
            if (body) body(root);
            MakeFlyer(root);
        });
    }
}

}  // namespace kestrun::content::templates
