#include "content/templates/simple_flyer.h"

#include <string>

#include "content/cast/cast.h"
#include "content/cast/controllers.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/core/tags.h"
#include "game/hero/fly_behaviour.h"
#include "game/hero/ragdoll_helper.h"

namespace kestrun::content::templates {
namespace {

constexpr int heroWorn = 0;             ///< the hero whose look it wears
constexpr float bodyMass = 80;          // kg
constexpr float bodyDrag = 2;           // 1/s: a full stick's 50 m/s² levels off at 25 m/s, a sprint at 50
constexpr float flySpeed = 0.5f;        // the behaviour's push, in hundreds of m/s² for a full stick
constexpr float capsuleHeight = 1.8f;   // m
constexpr float capsuleRadius = 0.35f;  // m
constexpr float resetScanRadius = 40;   // m around the body searched for a roof to come back over
constexpr float handHeight = 1.1f;      // m above the feet
constexpr float handSpread = 0.45f;     // m to each side

void AddEffect(Object& root, const std::string& name, const std::string& effect, Vec3 at, Ref<Object>& into) {
    Object& holder = root.AddChild(name, at);
    if (const Template found = Templates::Find(effect)) found(holder);
    holder.Hide();
    into = holder;
}

void MakeSimpleFlyer(Object& root) {
    // The bare look with the flight's poses: the hero's templates of that name carry a walker, whose locomotion
    // would hold the body to the ground and rename it.
    cast::BuildPerson(root, cast::HeroLook(heroWorn), cast::HeroFlyingController());
    root.SetTag(game::tag::player);
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.SetHeight(capsuleHeight);
    capsule.SetRadius(capsuleRadius);
    auto& body = root.Add<Rigidbody>();
    body.SetMass(bodyMass);
    body.SetDrag(bodyDrag);
    body.FreezeRotation(Rigidbody::all);
    // The crash helper plays its sounds on the body's own source; the wind loops on its own.
    root.Add<AudioSource>();
    auto& wind = root.AddChild("Wind").Add<AudioSource>();
    wind.clip = AudioClip::Load("FlightWind");
    wind.loop = true;
    root.Add<flyer::BehaviourManager>();
    auto& fly = root.Add<game::FlyBehaviour>();
    fly.flySpeed = flySpeed;
    fly.WindSound = wind;
    AddEffect(root, "LeftHandTrail", "FlightTrail", {-handSpread, handHeight, 0}, fly.LeftEffect);
    AddEffect(root, "RightHandTrail", "FlightTrail", {handSpread, handHeight, 0}, fly.rightEffect);
    AddEffect(root, "SpeedLines", "SpeedLines", {0, handHeight, 0}, fly.linesCameraEffect);
    auto& helper = root.Add<game::RagdollHelper>();
    helper.audioClips = {AudioClip::Load("Crash1"), AudioClip::Load("Crash2"), AudioClip::Load("Crash3")};
    helper.radius = resetScanRadius;
    for (const Ref<Rigidbody>& limb : root.GetAllInChildren<Rigidbody>()) {
        if (limb.Get() != &body) helper.RagdollObjects.push_back(limb->Self());
    }
}

}  // namespace

void RegisterSimpleFlyer() {
    Templates::Add("SimpleFlyer", MakeSimpleFlyer);
    Templates::Add("SimpleFlyerCamera", [](Object& root) {
        root.Add<Camera>();
        root.Add<game::FlyOrbitCamera>();
    });
}

}  // namespace kestrun::content::templates
