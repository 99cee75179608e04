#include "content/templates/weapons_rockets.h"

#include "content/art/kit/parts.h"
#include "content/templates/shown_sound.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/projectile.h"

namespace kestrun::content::templates {
namespace {

using game::ProjectileMoveScript;

constexpr float rocketSpeed = 70;         // m/s
constexpr float monsterRocketSpeed = 45;  // m/s: slower and bigger, so that it can be seen coming
constexpr float rocketRadius = 0.16f;     // m of its collider
constexpr float rocketMass = 8;           // kg
constexpr float rocketNearby = 6;         // m within which one flying past is heard at its loudest
constexpr float rocketRange = 2.2f;       // s in flight before an unspent rocket goes back: 150 m at its speed

/// A slim body with a red nose and four fins, nozzle at the back, flying along z.
std::shared_ptr<Mesh> RocketMesh() {
    using namespace palette;
    kit::Sculpt s;
    const Vec2 body[] = {{0.07f, -0.45f}, {0.09f, -0.4f}, {0.09f, 0.25f}};
    const Vec2 nose[] = {{0.09f, 0.25f}, {0.07f, 0.38f}, {0.035f, 0.46f}, {0, 0.5f}};
    const Mat4 alongZ = kit::Place({}, {90, 0, 0});
    s.Paint(white).With(alongZ, [&] { s.Lathe(body, 8, true); });
    s.Paint(heroRed).With(alongZ, [&] { s.Lathe(nose, 8, true); });
    s.Paint(iron).With(alongZ, [&] { s.Cylinder({0, -0.5f, 0}, 0.06f, 0.06f, 8); });
    for (const float roll : {0.f, 90.f}) {
        s.Paint(heroRed).With(kit::Place({}, {0, 0, roll}), [&] { s.Box({0, 0, -0.36f}, {0.34f, 0.012f, 0.14f}); });
    }
    return s.Finish();
}

/// A rocket that waits in its pool hidden; `look` builds what it shows in flight.
void BuildRocket(Object& root, ProjectileMoveScript::Type type, float speed, const Template& look) {
    look(root);
    auto& body = root.Add<Rigidbody>();
    body.SetMass(rocketMass);
    body.SetUseGravity(false);
    auto& nose = root.Add<SphereCollider>();
    nose.SetRadius(rocketRadius);
    auto& flight = root.Add<ProjectileMoveScript>();
    flight.weaponType = type;
    flight.speed = speed;
    flight.rigidbody = body;
    flight.deActivationTime = rocketRange;
    AddShownSound(root, {"RocketFlight", rocketNearby, true});
}

void AddEffect(Object& root, const char* name) {
    if (const Template effect = Templates::Find(name)) InstantiateUnder(effect, root);
}

void RedRocket(Object& root) {
    BuildRocket(root, ProjectileMoveScript::Type::Rocket, rocketSpeed, [](Object& look) {
        kit::AddPart(look, "Model", kit::Shared(&RocketMesh));
        AddEffect(look, "RocketTrail");
    });
}

void MonsterRocket(Object& root) {
    BuildRocket(root, ProjectileMoveScript::Type::MonsterFire, monsterRocketSpeed, [](Object& look) {
        AddEffect(look, "FireBall");
        AddEffect(look, "RocketTrail");
    });
}

/// An effect that goes back under its pool a while after it is shown.
template <class Pooled>
Template PooledEffect(const char* effect) {
    return [effect](Object& root) {
        AddEffect(root, effect);
        root.Add<Pooled>().weaponType = game::PooledEffectType::Rocket;
    };
}

}  // namespace

void RegisterRockets() {
    Templates::Add("RedRocket", &RedRocket);
    Templates::Add("MonsterRocket", &MonsterRocket);
    Templates::Add("RocketBlast", PooledEffect<game::HitVFXDeActivate>("RocketHit"));
    Templates::Add("RocketFlash", PooledEffect<game::MuzzleFlashDeActivate>("RocketMuzzle"));
}

void AddRocketPools(game::GameplayController& hub, Object& parent) {
    hub.rocketPrefabe = Templates::Find("RedRocket");
    hub.MonsterRocketPrefabe = Templates::Find("MonsterRocket");
    hub.redRocketHitPrefab = Templates::Find("RocketBlast");
    hub.redRocketMuzzlePrefab = Templates::Find("RocketFlash");
    hub.redRocketObjectPool = parent.AddChild("RedRocketPool");
    hub.MonsterRedRocketObjectPool = parent.AddChild("MonsterRocketPool");
    hub.hitPrefabObjectPool = parent.AddChild("RocketBlastPool");
    hub.muzzlePrefabObjectPool = parent.AddChild("RocketFlashPool");
}

}  // namespace kestrun::content::templates
