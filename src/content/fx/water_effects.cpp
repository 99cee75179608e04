// Water: the splash of something falling in, the spray of running across it, a swimmer's wake, a burst hydrant.
#include "content/fx/animators.h"
#include "content/fx/blast.h"
#include "content/fx/effect_colors.h"
#include "content/fx/effects.h"

namespace kestrun::content::fx {
namespace {

using namespace colors;

void AddDrops(ParticleSystem& drops, float speed, float spread, float size) {
    drops.speed = {speed * 0.5f, speed};
    drops.spreadAngle = spread;
    drops.gravity = 9.8f;
    drops.lifetime = {0.6f, 1.1f};
    drops.size = {size * 0.5f, size};
    drops.colorOverLife = {palette::white.WithAlpha(0.85f), spray.WithAlpha(0.7f), Gone(spray)};
}

/// A crown of water thrown up where something lands in it, and foam that spreads on the surface.
void BuildSplash(Object& root) {
    ParticleSystem& crown = AddParticles(root, "Crown", EffectTexture::Droplet, Blend::Cover);
    Upwards(crown);
    crown.bursts = {{0, 70}};
    crown.emitRadius = 0.4f;
    AddDrops(crown, 8, 28, 0.18f);
    crown.mostParticles = 70;
    ParticleSystem& mist = AddParticles(root, "Mist", EffectTexture::Smoke, Blend::Cover, {0, 0.4f, 0});
    Upwards(mist);
    mist.bursts = {{0, 10}};
    mist.spreadAngle = 60;
    mist.speed = {1, 3};
    mist.drag = 2;
    mist.lifetime = {0.7f, 1.2f};
    mist.size = {0.8f, 1.3f};
    mist.sizeOverLife = {0.6f, 1.6f};
    mist.colorOverLife = {palette::white.WithAlpha(0.45f), Gone(palette::white)};
    mist.mostParticles = 10;
    AddShockwave(root, "Foam", 3, 1.2f, 0, palette::waterFoam.WithAlpha(0.8f), 0.12f);
    AddShockwave(root, "Ripple", 5, 1.6f, 0.25f, palette::waterFoam.WithAlpha(0.5f), 0.06f);
}

/// Spray kicked up behind a runner who races across the water, while shown.
void BuildSpray(Object& root) {
    ParticleSystem& kick =
        AddParticles(root, "Kick", EffectTexture::Droplet, Blend::Cover, {0, 0.1f, -0.3f}, Euler(-55, 180, 0));
    kick.looping = true;
    kick.emissionRate = 80;
    kick.emitRadius = 0.3f;
    AddDrops(kick, 6, 25, 0.22f);
    kick.lifetime = {0.4f, 0.8f};
    kick.mostParticles = 70;
    ParticleSystem& foam = AddParticles(root, "Foam", EffectTexture::Smoke, Blend::Cover, {0, 0.05f, 0});
    Upwards(foam);
    foam.looping = true;
    foam.emissionRate = 18;
    foam.emitRadius = 0.4f;
    foam.speed = {0.1f, 0.4f};
    foam.lifetime = {0.8f, 1.4f};
    foam.size = {0.6f, 0.9f};
    foam.sizeOverLife = {0.7f, 1.8f};
    foam.colorOverLife = {palette::waterFoam.WithAlpha(0.8f), Gone(palette::waterFoam)};
    foam.mostParticles = 30;
}

/// Foam and ripples about a swimmer, left behind as it swims on, while shown.
void BuildWake(Object& root) {
    ParticleSystem& foam = AddParticles(root, "Foam", EffectTexture::Smoke, Blend::Cover, {0, 0.05f, 0});
    Upwards(foam);
    foam.looping = true;
    foam.emissionRate = 10;
    foam.emitRadius = 0.35f;
    foam.speed = {0.05f, 0.2f};
    foam.lifetime = {1.5f, 2.2f};
    foam.size = {0.7f, 1};
    foam.sizeOverLife = {0.6f, 1.6f, 2.2f};
    foam.colorOverLife = {palette::waterFoam.WithAlpha(0.75f), palette::waterFoam.WithAlpha(0.4f),
                          Gone(palette::waterFoam)};
    foam.mostParticles = 25;
    ParticleSystem& splashes = AddParticles(root, "Splashes", EffectTexture::Droplet, Blend::Cover, {0, 0.1f, 0.3f});
    Upwards(splashes);
    splashes.looping = true;
    splashes.emissionRate = 14;
    splashes.emitRadius = 0.3f;
    AddDrops(splashes, 2.5f, 35, 0.14f);
    splashes.lifetime = {0.3f, 0.5f};
    splashes.mostParticles = 10;
    for (const float wait : {0.2f, 0.45f}) {
        AddShockwave(root, "Ripple", 1.6f, 0.9f, wait, palette::waterFoam.WithAlpha(0.5f), 0.1f);
    }
    for (Object* ripple : root.Children()) {
        if (const Ref<Shockwave> wave = ripple->Get<Shockwave>()) wave->looping = true;
    }
}

/// The fountain from a burst hydrant, falling back in drops and mist, while shown.
void BuildHydrantJet(Object& root) {
    ParticleSystem& jet = AddParticles(root, "Jet", EffectTexture::Droplet, Blend::Cover, {0, 0.2f, 0});
    Upwards(jet);
    jet.looping = true;
    jet.emissionRate = 100;
    jet.emitRadius = 0.05f;
    AddDrops(jet, 11, 6, 0.22f);
    jet.speed = {9.5f, 11};
    jet.lifetime = {1.6f, 2};
    jet.sizeOverLife = {0.6f, 1.2f, 1.6f};
    jet.mostParticles = 200;
    ParticleSystem& mist = AddParticles(root, "Mist", EffectTexture::Smoke, Blend::Cover, {0, 0.3f, 0});
    Upwards(mist);
    mist.looping = true;
    mist.emissionRate = 10;
    mist.spreadAngle = 12;
    mist.speed = {3, 5};
    mist.drag = 0.6f;
    mist.lifetime = {1.2f, 1.8f};
    mist.size = {0.5f, 0.8f};
    mist.sizeOverLife = {0.5f, 1.5f, 2.5f};
    mist.colorOverLife = {palette::white.WithAlpha(0.5f), Gone(palette::white)};
    mist.mostParticles = 20;
    ParticleSystem& puddle = AddParticles(root, "Puddle", EffectTexture::Droplet, Blend::Cover, {0, 0.05f, 0});
    Upwards(puddle);
    puddle.looping = true;
    puddle.emissionRate = 20;
    puddle.emitRadius = 1.2f;
    AddDrops(puddle, 2, 40, 0.12f);
    puddle.lifetime = {0.2f, 0.4f};
    puddle.mostParticles = 10;
}

}  // namespace

void AddWaterEffects(std::vector<Effect>& list) {
    list.push_back({"WaterSplash", &BuildSplash});
    list.push_back({"WaterSpray", &BuildSpray, true});
    list.push_back({"SwimWake", &BuildWake, true});
    list.push_back({"HydrantJet", &BuildHydrantJet, true});
}

}  // namespace kestrun::content::fx
