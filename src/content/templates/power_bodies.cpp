#include "content/templates/power_bodies.h"

#include <vector>

#include "content/art/models.h"
#include "content/fx/beam.h"
#include "content/templates/people.h"
#include "content/templates/shown_sound.h"
#include "content/templates/vehicles.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/core/enable_events.h"
#include "game/core/gameplay_controller.h"
#include "game/hero/aim_assist.h"
#include "game/hero/laser_beam.h"
#include "game/hero/laser_collision.h"
#include "game/hero/monster_fire.h"
#include "game/hero/power_attacks.h"
#include "game/hero/rockets.h"
#include "game/hero/spell.h"

namespace kestrun::content::templates {
namespace {

constexpr Vec3 hand{0.3f, 1.4f, 0.6f};  // m from the feet, where thrown attacks leave
constexpr float throwDelay = 0.45f;     // s into the body's clip that the throw lets go
constexpr float blastRadius = 7;        // m of the area blast
constexpr float breathLength = 6;       // m of fire ahead of the mouth
constexpr float breathWidth = 1.5f;     // m across it
constexpr float spellSpread = 8;        // degrees between spells
constexpr float spellGap = 0.25f;       // s between spells
constexpr Vec3 chest{0, 1.9f, 0.8f};    // m from the feet, where the monster's rockets leave
constexpr float rocketSightAhead = 3;   // m ahead of the chest where the rockets' aim assist starts looking
/// Who the beam's aim assist marks: people and vehicles.
constexpr LayerMask beamAssistTargets = LayerBit(peopleLayer) | LayerBit(vehicleLayer::parked);
constexpr int monsterRockets = 3;   // a volley each time the monster comes out
constexpr float rocketGap = 0.45f;  // s between them
/// m about the beam's end that the laser holds and kills: the end stops a metre short of what the beam meets.
constexpr float laserReach = 1.5f;

/// Makes its shots at the hand each time its body is shown, turned by `turns` degrees of yaw, one after another.
class PowerCast : public Component {
public:
    Template shot;
    std::vector<float> turns{0};
    float gap = 0;  // s between shots
    /// When set, sounds its clip as each shot leaves the hand.
    Ref<AudioSource> release;

protected:
    void Enabled() override { Run(Throw()); }

private:
    Routine Throw() {
        co_await Seconds{throwDelay};
        for (const float turn : turns) {
            const Quat aim = Self().Rotation() * YawRotation(turn);
            Instantiate(shot, {Self().Position() + Self().Rotation() * hand, aim});
            if (release) release->PlayOneShot(release->clip);
            if (gap > 0) co_await Seconds{gap};
        }
    }
};

/// Fires a volley of the monster's rockets each time its body is shown, from its own fire point.
class RocketVolley : public Component {
public:
    Ref<game::MonsterArmed> armed;
    Ref<game::FireRocket> rockets;

protected:
    void Enabled() override { Run(Volley()); }

private:
    Routine Volley() {
        if (armed) armed->UpdateFirepoint();
        for (int shot = 0; shot < monsterRockets; ++shot) {
            co_await Seconds{rocketGap};
            if (rockets) rockets->Fire();
        }
    }
};

void AddLook(Object& root, const char* effect) {
    if (const Template look = Templates::Find(effect)) look(root.AddChild(effect));
}

/// A kinematic trigger ball that sets off at once, so that it meets what it flies into.
template <class Shot>
Shot& Projectile(Object& root, float radius, float speed, const char* look) {
    root.Add<Rigidbody>().SetKinematic(true);
    auto& ball = root.Add<SphereCollider>();
    ball.SetRadius(radius);
    ball.SetTrigger(true);
    auto& shot = root.Add<Shot>();
    shot.zSpeed = speed;
    shot.DelayMove = 0.05f;
    shot.Explodelayer = everyLayer;
    AddLook(root, look);
    return shot;
}

void FireBall(Object& root) {
    auto& ball = Projectile<game::FireBallHandler>(root, 0.5f, 20, "FireBall");
    ball.radius = 5;
    // The trees' leaves are there for the eye alone: the blast has nothing to say to them.
    ball.ExplosionTriggerLayers = everyLayer & ~LayerBit(art::crownLayer);
    ball.Explosion = Templates::Find("FireBallExplosion");
}

void BlastBomb(Object& root) { Projectile<game::SpiritBombHandler>(root, 1, 15, "BlastBomb"); }

void Spell(Object& root) {
    auto& spell = root.Add<game::SpellProjectile>();
    AddLook(root, "TracerEnergy");
    Object& strike = root.AddChild("Strike");
    AddLook(strike, "ImpactSparks");
    strike.Hide();
    spell.onStrike.Add(strike, [&strike](Vec3 point, Vec3) {
        strike.SetPosition(point);
        strike.Show();
    });
}

PowerCast& AddCast(Object& body, Template shot, std::vector<float> turns = {0}, float gap = 0) {
    auto& cast = body.Add<PowerCast>();
    cast.shot = std::move(shot);
    cast.turns = std::move(turns);
    cast.gap = gap;
    return cast;
}

/// The fire ball whooshes from the hand as it leaves. The sound stays with the body, so that a ball that meets a
/// wall at once does not cut it short.
void AddFireBallCast(Object& body) {
    auto& whoosh = body.AddChild("FireBallWhoosh").Add<AudioSource>();
    whoosh.clip = AudioClip::Load("FireBall");
    AddCast(body, &FireBall).release = whoosh;
}

void AddAreaBlast(Object& body) {
    Object& blast = body.AddChild("AreaBlastVolume", {0, 1, 0});
    auto& sphere = blast.Add<SphereCollider>();
    sphere.SetRadius(blastRadius);
    sphere.SetTrigger(true);
    blast.Add<game::Superpower1Collision>().sc = sphere;
    AddLook(body, "AreaBlast");
    // The bang goes off with the burst, as the body shows.
    AddShownSound(body, {.clip = "AreaBlast", .spatialBlend = 0});
}

void AddFireBreath(Object& body) {
    Object& mouth = body.AddChild("Mouth", {0, 1.6f, 0.3f});
    Object& flame = mouth.AddChild("FireEffect");
    AddLook(flame, "FireBreath");
    // The roar lasts while the flame is shown.
    AddShownSound(flame, {.clip = "FireBreath", .loop = true, .spatialBlend = 0});
    Object& reach = mouth.AddChild("FireCollider", {0, 0, breathLength / 2});
    auto& volume = reach.Add<BoxCollider>();
    volume.SetSize({breathWidth, breathWidth, breathLength});
    volume.SetTrigger(true);
    reach.Add<game::MonsterFireGun>();
    auto& fire = body.Add<game::MonsterFire>();
    fire.FireEffect = flame;
    fire.FireCollider = reach;
    flame.Hide();
    reach.Hide();
    body.Add<game::EnableCams>().OnEnableEvent.Add(fire, &game::MonsterFire::EnableFireEffect);
}

void AddMonsterRockets(Object& body) {
    auto& armed = body.Add<game::MonsterArmed>();
    armed.MonsterFirepoint = body.AddChild("MonsterFirepoint", chest);
    auto& rockets = body.Add<game::FireRocket>();
    rockets.isMonsterArmed = true;
    rockets.orgionalFireRotation = body.AddChild("RocketSight", chest + axis::forward * rocketSightAhead);
    rockets.ignoreMask = LayerBit(vehicleLayer::parked);
    auto& volley = body.Add<RocketVolley>();
    volley.armed = armed;
    volley.rockets = rockets;
}

/// Power 2 leaves its mark where it was called; the mark stays in the world after the body has gone.
void AddScorch(Object& body) {
    auto& scorch = body.Add<game::Superpower2Controller>();
    scorch.pos = body;
    Object& mark = body.AddChild("Power2Effect");
    AddLook(mark, "PowerScorch");
    scorch.Power2_Effect = mark;
}

}  // namespace

void AddPowerAttack(Object& body, int hero, std::string_view suffix) {
    if (suffix == "Superpower_1") {
        if (hero == 0)
            AddAreaBlast(body);
        else
            AddCast(body, &BlastBomb);
    } else if (suffix == "Superpower_2") {
        AddScorch(body);
        if (hero == 0)
            AddFireBallCast(body);
        else
            AddCast(body, &Spell, {-spellSpread, 0, spellSpread}, spellGap);
    } else if (suffix == "Superpower_3") {
        AddFireBreath(body);
        AddMonsterRockets(body);
    }
}

/// Where the beam lands, the laser's reach: a kinematic trigger ball that holds and kills whatever it sweeps through.
void LaserReach(Object& root) {
    root.SetName("LaserReach");
    root.Add<Rigidbody>().SetKinematic(true);
    auto& reach = root.Add<SphereCollider>();
    reach.SetRadius(laserReach);
    reach.SetTrigger(true);
    root.Add<game::LaserCollision>();
}

void AddEnergyBeam(Object& walker) {
    Object& spawn = walker.AddChild("BeamSpawn", hand);
    auto& beam = spawn.Add<game::MagicBeamScript>();
    if (const Template look = Templates::Find("EnergyBeam")) beam.beamLineRendererPrefab = {look};
    beam.beamEndPrefab = {&LaserReach};
    // The look is made when the beam is first shown; it follows wherever the beam lands.
    fx::FollowLaidBeam(beam);
    auto& power = walker.Add<game::LaserBeamPower>();
    power.BeamSpawn = spawn;
    power.magicBeamScript = beam;
    // While the beam is up, a mark shows who lies near the line it aims along, from the player's view.
    auto& assist = walker.Add<game::AimAssistLaserBeam>();
    assist.ignoreMask = beamAssistTargets;
    if (const Ref<game::GameplayController>& hub = game::GameplayController::Instance)
        assist.orgionalFireRotation = hub->playerCamera;
    // The beam's buzz goes on while it is up, and ends with it.
    AddShownSound(spawn, {.clip = "EnergyBeam", .loop = true, .spatialBlend = 0});
    auto& shown = spawn.Add<game::EnableCams>();
    shown.OnEnableEvent.Add(assist, &Component::SetEnabled, true);
    shown.OnDisableEvent.Add(assist, &Component::SetEnabled, false);
    spawn.Hide();
}

}  // namespace kestrun::content::templates
