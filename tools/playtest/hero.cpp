#include "playtest/hero.h"

#include <cmath>
#include <limits>

#include "engine/physics/capsule_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/core/gameplay_controller.h"
#include "kits/walker/camera_controller.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/health.h"
#include "kits/walker/swim.h"
#include "playtest/script.h"

namespace playtest {

using namespace kestrun;

namespace {

constexpr float besideGap = 1.5f;     // m between an object's bounds and where the hero is put by it
constexpr float groundSearch = 1000;  // m down that the ground is looked for
constexpr float feetLift = 0.05f;     // m above the feet that the ground is looked for from, so flat ground is found
constexpr const char* vehicleTag = "Player";  ///< what a driven vehicle is tagged

const game::GameplayController* Hub() {
    const Ref<game::GameplayController>& hub = game::GameplayController::Instance;
    return hub ? hub.Get() : nullptr;
}

}  // namespace

std::string HeroMode() {
    const game::GameplayController* hub = Hub();
    if (!hub || !hub->player) return "";
    if (hub->isPlayerInTank) return "tank";
    if (hub->isPlayerInCar) return "car";
    if (hub->isPlayerOnBike) return "bike";
    if (hub->isPlayerFlying) return "air";
    if (hub->isPlayerFlyingAbility) return "flight";
    const Ref<walker::CharacterLocomotion> locomotion = hub->player->Get<walker::CharacterLocomotion>();
    const Ref<walker::Swim> swim = locomotion ? locomotion->GetAbility<walker::Swim>() : Ref<walker::Swim>();
    return swim && swim->IsActive() ? "water" : "foot";
}

Ref<Object> HeroBody() {
    const std::string mode = HeroMode();
    if (mode.empty()) return {};
    const game::GameplayController& hub = *Hub();
    if (mode == "flight") return hub.FlyPlayer;
    if (mode == "car" || mode == "tank" || mode == "bike" || mode == "air") {
        // The hero's seated body shares the tag; the vehicle is the one that moves as a body. A mission's vehicle
        // that the hero left keeps the tag, so the one he sits in comes first.
        Ref<Object> found;
        for (const Ref<Object>& tagged : Scenes::FindAllWithTag(vehicleTag)) {
            if (!tagged->GetInChildren<Rigidbody>()) continue;
            if (hub.player && hub.player->IsWithin(*tagged)) return tagged;
            if (!found) found = tagged;
        }
        return found;
    }
    return hub.player;
}

Bounds BoundsOf(Object& object) {
    Bounds bounds;
    object.ForTree([&](const Object& part) {
        if (const Ref<Collider> collider = part.Get<Collider>(); collider && !collider->IsTrigger()) {
            bounds.Include(collider->WorldBounds());
        }
        if (const Ref<MeshRenderer> renderer = part.Get<MeshRenderer>()) bounds.Include(renderer->WorldBounds());
    });
    return bounds;
}

float HeightAboveGround(const Object& body) {
    const Vec3 from = body.Position() + axis::up * feetLift;
    for (const RaycastHit& hit : RaycastAll(from, axis::down, groundSearch)) {
        if (!hit.object->IsWithin(body)) return std::max(0.f, hit.distance - feetLift);
    }
    return std::numeric_limits<float>::infinity();
}

bool IsHeroProbe(const std::string& name) {
    return name == "x" || name == "y" || name == "z" || name == "speed" || name == "height" || name == "health" ||
           name == "hidden";
}

namespace {

constexpr float chestHeight = 1;  // m above the body's feet that the view should see

/// Whether something still, such as a wall or a roof, stands between the view and the body's chest.
bool HiddenFromView(const Object& body) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 eye = camera->Self().Position(), chest = body.Position() + axis::up * chestHeight;
    for (const RaycastHit& hit : RaycastAll(eye, chest - eye, Distance(eye, chest))) {
        if (!hit.body && !hit.object->IsWithin(body)) return true;
    }
    return false;
}

}  // namespace

std::optional<double> HeroProbe(const std::string& name) {
    if (!IsHeroProbe(name)) return std::nullopt;
    const Ref<Object> body = HeroBody();
    if (!body) throw Failure("there is no hero");
    const Vec3 at = body->Position();
    if (name == "x") return at.x;
    if (name == "y") return at.y;
    if (name == "z") return at.z;
    if (name == "height") return HeightAboveGround(*body);
    if (name == "hidden") return HiddenFromView(*body) ? 1 : 0;
    if (name == "speed") {
        if (const auto locomotion = body->Get<walker::CharacterLocomotion>()) return Length(locomotion->Velocity());
        // The flying body moves its capsule by hand, as the walking one does through its locomotion.
        if (const auto mover = body->Get<CapsuleMover>()) return Length(mover->Velocity());
        if (const auto rigidbody = body->GetInChildren<Rigidbody>()) return Length(rigidbody->Velocity());
        return 0.0;
    }
    const Ref<walker::Health> health = Hub()->player->Get<walker::Health>();
    return health ? health->HealthValue() : 0.0;
}

void PlaceHero(Vec3 position, float yaw) {
    const Ref<Object> body = HeroBody();
    if (!body) throw Failure("there is no hero to place");
    const Quat facing = YawRotation(yaw);
    if (const auto locomotion = body->Get<walker::CharacterLocomotion>()) {
        locomotion->SetPositionAndRotation(position, facing);
    } else if (const auto rigidbody = body->Get<Rigidbody>()) {
        // At rest where it is put: a vehicle still spinning from a crash would turn off the way it was set.
        rigidbody->SetVelocity({});
        rigidbody->SetAngularVelocity({});
        body->SetPose({position, facing});
    } else {
        body->SetPose({position, facing});
    }
    if (const Ref<walker::CameraController>& view = Hub()->cameraController; view && HeroMode() == "foot") {
        view->SetYawPitch(yaw, view->Pitch());
        view->Snap();
    }
}

void PlaceHeroBy(Object& object) {
    const Bounds bounds = BoundsOf(object);
    if (bounds.IsEmpty()) return PlaceHero(object.Position(), object.Yaw());
    const Vec3 middle = bounds.Center();
    const Ref<Object> body = HeroBody();
    Vec3 away = body ? Normalized(Flat(body->Position() - middle)) : Vec3{};
    if (away == Vec3{}) away = axis::back;
    // Far enough out along that way to clear the box whatever its turn.
    const float reach = Length(Flat(bounds.Size())) / 2 + besideGap;
    Vec3 spot = middle + away * reach;
    const Vec3 above{spot.x, bounds.max.y + besideGap, spot.z};
    if (const auto ground = Raycast(above, axis::down, groundSearch)) spot = ground->point;
    PlaceHero(spot, YawOf(-away));
}

}  // namespace playtest
