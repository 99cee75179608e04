// Rockets in flight and where they land, the grenade, the car that blows up and the wreck that burns after.
#include "content/fx/animators.h"
#include "content/fx/blast.h"
#include "content/fx/effect_colors.h"
#include "content/fx/effects.h"
#include "content/fx/trail.h"

namespace kestrun::content::fx {
namespace {

using namespace colors;

constexpr BlastLook rocketHit{1.4f, whiteHot, flameOrange, emberRed, 20, 10, 20, 8, 2};
constexpr BlastLook grenade{2.2f, whiteHot, flameYellow, flameOrange, 26, 14, 28, 14, 2.5f};
constexpr BlastLook car{3.2f, whiteHot, flameOrange, emberRed, 34, 20, 36, 18, 3.5f};

/// Flame at the tail, and smoke that stays in the air behind; the rocket flies along its forward.
void BuildRocketTrail(Object& root) {
    AddThrob(root, "Flame", 0.7f, flameYellow, 0.09f, {0, 0, -0.2f});
    LineRenderer& line = AddLine(root, "Smoke", EffectTexture::Strip, Blend::Cover, 0.2f, Gone(smokeLight),
                                 palette::white.WithAlpha(0.8f));
    line.startWidth = 0.9f;
    Trail& trail = line.Self().Add<Trail>();
    trail.lifetime = 0.9f;
    trail.spacing = 0.5f;
    ParticleSystem& puffs = AddParticles(root, "Puffs", EffectTexture::Smoke, Blend::Cover, {0, 0, -0.3f});
    puffs.Self().SetLocalRotation(YawRotation(180));
    puffs.looping = true;
    puffs.emissionRate = 70;
    puffs.speed = {0.5f, 1.5f};
    puffs.spreadAngle = 20;
    puffs.lifetime = {0.6f, 1.1f};
    puffs.size = {0.25f, 0.4f};
    puffs.sizeOverLife = {0.6f, 1.6f, 2.4f};
    puffs.drag = 1.5f;
    puffs.colorOverLife = {palette::white.WithAlpha(0.7f), smokeLight.WithAlpha(0.4f), Gone(smokeLight)};
    puffs.mostParticles = 90;
}

/// The back blast as a rocket leaves its launcher.
void BuildRocketMuzzle(Object& root) {
    Pulse& flash = AddSprite(root, "Flash", EffectTexture::Flare, Blend::Light, Vec2{1.4f}, flameYellow, {0, 0, 0.3f})
                       .Self()
                       .Add<Pulse>();
    flash.duration = 0.12f;
    ParticleSystem& smoke = AddParticles(root, "Smoke", EffectTexture::Smoke, Blend::Cover);
    smoke.bursts = {{0, 10}};
    smoke.speed = {1, 4};
    smoke.spreadAngle = 180;
    smoke.lifetime = {0.6f, 1.2f};
    smoke.size = {0.4f, 0.7f};
    smoke.sizeOverLife = {0.6f, 1.6f, 2.2f};
    smoke.drag = 3;
    smoke.colorOverLife = {palette::white.WithAlpha(0.6f), Gone(smokeLight)};
    smoke.mostParticles = 10;
}

/// Fire that licks up from a wrecked car and smoke that climbs high above it, while shown.
void BuildWreckFire(Object& root) {
    ParticleSystem& fire = AddParticles(root, "Fire", EffectTexture::Smoke, Blend::Cover, {0, 0.5f, 0});
    Upwards(fire);
    fire.looping = true;
    fire.emissionRate = 70;
    fire.emitRadius = 0.7f;
    fire.speed = {1.2f, 2.6f};
    fire.spreadAngle = 10;
    fire.gravity = -2;
    fire.lifetime = {0.4f, 0.7f};
    fire.size = {0.6f, 0.9f};
    fire.sizeOverLife = {0.6f, 1, 0.3f};
    fire.colorOverLife = {flameYellow, flameOrange, emberRed.WithAlpha(0.7f), Gone(smokeDark)};
    fire.mostParticles = 50;
    ParticleSystem& core = AddParticles(root, "Core", EffectTexture::Glow, Blend::Light, {0, 0.5f, 0});
    Upwards(core);
    core.looping = true;
    core.emissionRate = 30;
    core.emitRadius = 0.5f;
    core.speed = {0.8f, 1.6f};
    core.spreadAngle = 10;
    core.lifetime = {0.3f, 0.5f};
    core.size = {0.5f, 0.8f};
    core.colorOverLife = {whiteHot.WithAlpha(0.8f), Gone(flameYellow)};
    core.mostParticles = 15;
    ParticleSystem& smoke = AddParticles(root, "Smoke", EffectTexture::Smoke, Blend::Cover, {0, 1.6f, 0});
    Upwards(smoke);
    smoke.looping = true;
    smoke.emissionRate = 7;
    smoke.emitRadius = 0.5f;
    smoke.speed = {1.5f, 2.5f};
    smoke.spreadAngle = 12;
    smoke.lifetime = {3, 4.5f};
    smoke.size = {1.4f, 1.8f};
    smoke.sizeOverLife = {0.7f, 1.8f, 3};
    smoke.colorOverLife = {smokeDark.WithAlpha(0.85f), smokeDark.WithAlpha(0.6f), Gone(smokeLight)};
    smoke.mostParticles = 40;
    ParticleSystem& embers = AddParticles(root, "Embers", EffectTexture::Glow, Blend::Light, {0, 1, 0});
    Upwards(embers);
    embers.looping = true;
    embers.emissionRate = 8;
    embers.emitRadius = 0.8f;
    embers.speed = {1.5f, 3};
    embers.spreadAngle = 30;
    embers.lifetime = {1, 1.8f};
    embers.size = {0.05f, 0.1f};
    embers.colorOverLife = {flameYellow, Gone(emberRed)};
    embers.mostParticles = 20;
    AddThrob(root, "Glow", 4, flameOrange.WithAlpha(0.35f), 0.4f, {0, 1, 0});
}

/// A car going up: the biggest blast, with a second, slower ring behind the first.
void BuildCarExplosion(Object& root) {
    AddBlast(root, car);
    AddShockwave(root, "SecondWave", car.radius * 2.5f, 0.6f, 0.12f, flameYellow.WithAlpha(0.5f), 0.1f);
}

}  // namespace

void AddExplosionEffects(std::vector<Effect>& list) {
    list.push_back({"RocketTrail", &BuildRocketTrail, true});
    list.push_back({"RocketMuzzle", &BuildRocketMuzzle});
    list.push_back({"RocketHit", [](Object& root) { AddBlast(root, rocketHit); }});
    list.push_back({"GrenadeExplosion", [](Object& root) { AddBlast(root, grenade); }});
    list.push_back({"CarExplosion", &BuildCarExplosion});
    list.push_back({"WreckFire", &BuildWreckFire, true});
}

}  // namespace kestrun::content::fx
