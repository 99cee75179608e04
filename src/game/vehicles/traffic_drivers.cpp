#include "game/vehicles/traffic_drivers.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/tags.h"
#include "game/vehicles/bike_driver_ik.h"
#include "kits/traffic/traffic_ai.h"

namespace kestrun::game {
namespace {

constexpr float carPaintLow = 0.1f;  // of each colour component, so that no car is black
constexpr float bikePaintLow = 0.01f;
constexpr std::string_view fallLayer = "Death";  ///< the animator layer of a person's fall

/// A point on the walkable mesh near `wanted`, or the world's origin.
Vec3 WalkTarget(Vec3 wanted, float within) {
    const NavigationSystem* navigation = Engine::Find<NavigationSystem>();
    const NavMesh* mesh = navigation ? navigation->Mesh() : nullptr;
    if (!mesh) return {};
    return mesh->NearestPoint(wanted, Vec3{within, 4, within}).value_or(Vec3{});
}

void Walk(Object& person, Ref<NavAgent>& agent, Ref<Rigidbody>& rigid, Vec3 dest, float speed) {
    if (const Ref<CapsuleCollider> capsule = person.Get<CapsuleCollider>(); capsule && !rigid)
        capsule->SetEnabled(true);
    if (!rigid) {
        rigid = person.Add<Rigidbody>();
        rigid->SetKinematic(true);
    }
    if (!agent) agent = person.Get<NavAgent>();
    if (!agent) return;
    agent->SetEnabled(true);
    agent->speed = speed;
    agent->SetDestination(dest);
}

/// Stands still with nothing solid left of it, so that nothing more runs into it.
void Halt(Object& person, Ref<NavAgent>& agent, Ref<Rigidbody>& rigid) {
    if (agent) agent->SetEnabled(false);
    if (const Ref<CapsuleCollider> capsule = person.Get<CapsuleCollider>()) capsule->SetEnabled(false);
    if (rigid) rigid->Remove();
    rigid = {};
}

/// The fall of a person run down, or getting up from it.
void Fallen(Object& person, bool down) {
    const Ref<Animator> animator = person.GetInChildren<Animator>();
    if (!animator) return;
    if (const int layer = animator->LayerIndex(fallLayer); layer >= 0)
        animator->SetLayerWeight(layer, down ? 1.f : 0.f);
    animator->SetBool("Die", down);
}

void StopWalking(Object& person, Ref<NavAgent>& agent, Ref<Rigidbody>& rigid, const Ref<Object>& pool) {
    Halt(person, agent, rigid);
    Fallen(person, false);
    if (pool) person.SetParent(*pool, Object::Keep::WorldPose);
    person.Hide();
}

/// Lies where it was struck until its pool takes it back, as it would have after its walk.
template <typename Driver>
void KnockDown(Driver& driver) {
    driver.StopAllRoutines();
    Halt(driver.Self(), driver.agent, driver.rigid);
    Fallen(driver.Self(), true);
    if (!driver.IsCallPending(&Driver::DisableMe)) driver.CallAfter(Driver::poolDelay, &Driver::DisableMe);
}

/// The hero's capsule carries the tag itself; a driven vehicle carries it on its body, above its colliders.
bool IsPlayer(const Collider& collider) {
    const Ref<Rigidbody> body = collider.Body();
    return collider.Self().HasTag(tag::player) || (body && body->Self().HasTag(tag::player));
}

Color Paint(float low) { return {Random().Float(low, 1), Random().Float(low, 1), Random().Float(low, 1), 1}; }

/// Gives the renderer's `slot`-th material a copy of its own in that colour.
void Repaint(MeshRenderer& renderer, size_t slot, Color color) {
    if (slot >= renderer.materials.size() || !renderer.materials[slot]) return;
    auto own = std::make_shared<Material>(*renderer.materials[slot]);
    own->color = color;
    renderer.materials[slot] = own;
}

}  // namespace

void ZTrafficDriver::Enabled() {
    Self().SetParent({}, Object::Keep::WorldPose);
    if (const Ref<Animator> animator = Self().GetInChildren<Animator>()) animator->SetTrigger("Exit");
    Run(ActivateMe(), "ActivateMe");
}

Routine ZTrafficDriver::ActivateMe() {
    co_await Seconds{screamDelay};
    if (const Ref<ZAudioManager>& audio = ZAudioManager::Instance) {
        if (isMaleGender) {
            audio->PlayMenDieAudio();
        } else {
            audio->PlayWomenDieAudio();
        }
    }
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(true);
    }
    co_await Seconds{walkDelay};
    dest = WalkTarget(Self().Position() - Self().Right() * walkAside, walkAside);
    Walk(Self(), agent, rigid, dest, walkSpeed);
    CallAfter(poolDelay, &ZTrafficDriver::DisableMe);
}

void ZTrafficDriver::DisableMe() {
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(false);
    }
    if (const Ref<Animator> animator = Self().GetInChildren<Animator>()) animator->SetTrigger("Driver");
    const Ref<GameplayController>& hub = GameplayController::Instance;
    StopWalking(Self(), agent, rigid, hub ? hub->trafficDriverPool : Ref<Object>());
    SetEnabled(false);
}

void ZTrafficDriver::KnockDown() { game::KnockDown(*this); }

void ZBikeTrafficDriver::Created() { animator = Self().GetInChildren<Animator>(); }

void ZBikeTrafficDriver::Enabled() {
    const Ref<Object> parent = Self().Parent();
    Log::Info("{}", parent ? parent->Name() : std::string_view("no parent"));
    // Off on the side where the hero got on, which the bike marks beside its seat.
    for (Ref<Object> above = parent; above; above = above->Parent()) {
        if (const Ref<Object> side = above->Find("AbilityStartLocation")) {
            Self().SetPose(side->WorldPose());
            break;
        }
    }
    Self().SetParent({}, Object::Keep::WorldPose);
    dest = WalkTarget(Self().Position() - Self().Right() * walkAside, walkAside);
    if (animator) {
        animator->SetEnabled(true);
        animator->SetTrigger("Exit");
    }
    Run(ActivateMe(), "ActivateMe");
}

Routine ZBikeTrafficDriver::ActivateMe() {
    co_await NextFrame{};
    Walk(Self(), agent, rigid, dest, walkSpeed);
    CallAfter(poolDelay, &ZBikeTrafficDriver::DisableMe);
}

void ZBikeTrafficDriver::DisableMe() {
    if (animator) animator->SetTrigger("Driver");
    if (const Ref<BikeDriverIk> pose = Self().GetInChildren<BikeDriverIk>()) pose->ikActive = true;
    const Ref<GameplayController>& hub = GameplayController::Instance;
    StopWalking(Self(), agent, rigid, hub ? hub->bikeTrafficDriverPool : Ref<Object>());
    SetEnabled(false);
}

void ZBikeTrafficDriver::KnockDown() { game::KnockDown(*this); }

void ZCarColor::Created() {
    const Color color = Paint(carPaintLow);
    for (const Ref<MeshRenderer>& renderer : carRenderer) {
        if (renderer) Repaint(*renderer, 0, color);
    }
}

void ZBikeColor::Created() {
    const Color color = Paint(bikePaintLow);
    for (size_t i = 0; i < bikeRenderer.size() && i < index.size(); ++i) {
        if (bikeRenderer[i] && index[i] >= 0) Repaint(*bikeRenderer[i], static_cast<size_t>(index[i]), color);
    }
}

void TrafficPauseOnPlayer::Started() {
    if (!AiVehicle) AiVehicle = Self().GetInParents<traffic::TSTrafficAI>();
}

void TrafficPauseOnPlayer::TriggerEntered(const Contact& contact) {
    if (!contact.collider || !IsPlayer(*contact.collider) || !AiVehicle) return;
    stoppedBy = contact.collider;
    // Paused, not switched off: switched off it would let go of its lane, and others would drive into it.
    AiVehicle->Pause();
    if (const Ref<ZAudioManager>& audio = ZAudioManager::Instance) {
        if (isBike) {
            audio->PlayBikeSound();
        } else {
            audio->PlayCarSound();
        }
    }
}

void TrafficPauseOnPlayer::TriggerExited(const Contact& contact) {
    if (contact.collider && contact.collider == stoppedBy) Release();
}

void TrafficPauseOnPlayer::Release() {
    stoppedBy = {};
    if (AiVehicle) AiVehicle->Resume();
}

void TrafficPauseOnPlayer::Tick() {
    // Hiding a collider sends no exit, and one retagged inside never leaves: the hero took off or got in.
    if (!stoppedBy) {
        if (AiVehicle && AiVehicle->IsPaused()) Release();
        return;
    }
    if (!stoppedBy->IsRunning() || !stoppedBy->Self().IsActiveInScene() || !IsPlayer(*stoppedBy)) Release();
}

void TrafficPauseOnPlayer::Disabled() {
    if (stoppedBy) Release();
}

}  // namespace kestrun::game
