// The super powers: the fire ball, the blast bomb, the area blast, the fire breath and the scorch that power 2
// leaves where it was called.
#include "content/fx/animators.h"
#include "content/fx/blast.h"
#include "content/fx/crater.h"
#include "content/fx/effect_colors.h"
#include "content/fx/effects.h"
#include "content/fx/lightning.h"
#include "content/fx/trail.h"

namespace kestrun::content::fx {
namespace {

using namespace colors;

/// A ball of fire with a flaming tail; the game moves it along its forward.
void BuildFireBall(Object& root) {
    AddThrob(root, "Halo", 1.6f, flameOrange.WithAlpha(0.8f), 0.12f);
    AddThrob(root, "Heart", 0.7f, whiteHot, 0.09f);
    AddMotes(root, "Flames",
             {.rate = 70,
              .radius = 0.3f,
              .speed = {0.2f, 0.8f},
              .lifetime = {0.3f, 0.55f},
              .size = {0.5f, 0.8f},
              .gravity = -1.5f,
              .colors = {flameYellow, flameOrange, Gone(emberRed)},
              .sizes = {1, 0.8f, 0.3f}});
    AddTrail(root, {}, 0.9f, flameOrange.WithAlpha(0.9f), 0.35f).spacing = 0.25f;
}

/// An orb of crackling energy with a tail; the game moves it along its forward.
void BuildBlastBomb(Object& root) {
    AddThrob(root, "Halo", 2.2f, energyViolet.WithAlpha(0.8f), 0.2f);
    AddThrob(root, "Heart", 0.9f, Color::Hex(0xf2ecff), 0.1f);
    Lightning& crackle = root.Add<Lightning>();
    crackle.height = 0;
    crackle.radius = 0.3f;
    crackle.length = {0.6f, 1.3f};
    crackle.jag = 0.2f;
    crackle.segments = 5;
    for (int i = 0; i < 3; ++i)
        AddLine(root, "Bolt", EffectTexture::Strip, Blend::Light, 0.06f, energyCyan, Gone(energyCyan));
    AddTrail(root, {}, 1.2f, energyViolet.WithAlpha(0.8f), 0.4f);
    AddMotes(root, "Motes",
             {.rate = 40,
              .speed = {0.3f, 1},
              .size = {0.08f, 0.16f},
              .colors = {palette::white, energyCyan, Gone(energyViolet)}});
}

/// Rings of force that race out along the ground from the hero, under a dome of light.
void BuildAreaBlast(Object& root) {
    Pulse& dome =
        AddSprite(root, "Dome", EffectTexture::Glow, Blend::Light, Vec2{9}, energyCyan.WithAlpha(0.6f), {0, 1.2f, 0})
            .Self()
            .Add<Pulse>();
    dome.duration = 0.35f;
    dome.sizeOverLife = {0.3f, 1, 1.3f};
    for (int i = 0; i < 3; ++i) {
        const float delay = 0.1f * static_cast<float>(i);
        AddShockwave(root, "Wave", 10 - 2.f * static_cast<float>(i), 0.55f, delay,
                     Lerp(Color::Hex(0xeafcff), energyCyan, 0.4f * static_cast<float>(i)), 0.1f);
    }
    AddRingOfParticles(root, "Dust", EffectTexture::Smoke, Blend::Cover, 10, [](ParticleSystem& dust) {
        dust.Self().SetLocalPosition({0, 0.2f, 0});
        dust.bursts = {{0, 3}};
        dust.speed = {6, 10};
        dust.spreadAngle = 15;
        dust.drag = 3;
        dust.lifetime = {0.7f, 1.2f};
        dust.size = {0.8f, 1.2f};
        dust.sizeOverLife = {0.5f, 1.6f, 2};
        dust.colorOverLife = {colors::dust.WithAlpha(0.7f), Gone(colors::dust)};
        dust.mostParticles = 3;
    });
}

/// A roaring cone of flame along the object's forward, while shown.
void BuildFireBreath(Object& root) {
    ParticleSystem& fire = AddParticles(root, "Fire", EffectTexture::Smoke, Blend::Cover);
    fire.looping = true;
    fire.emissionRate = 110;
    fire.speed = {11, 15};
    fire.spreadAngle = 11;
    fire.drag = 0.8f;
    fire.gravity = -2;
    fire.lifetime = {0.4f, 0.6f};
    fire.size = {0.3f, 0.45f};
    fire.sizeOverLife = {0.5f, 2.5f, 5, 6};
    fire.colorOverLife = {flameYellow, flameOrange, emberRed.WithAlpha(0.7f), Gone(smokeDark)};
    fire.mostParticles = 80;
    ParticleSystem& core = AddParticles(root, "Core", EffectTexture::Glow, Blend::Light);
    core.looping = true;
    core.emissionRate = 50;
    core.speed = {10, 13};
    core.spreadAngle = 6;
    core.lifetime = {0.15f, 0.25f};
    core.size = {0.3f, 0.5f};
    core.sizeOverLife = {0.8f, 2.5f};
    core.colorOverLife = {whiteHot, Gone(flameYellow)};
    core.mostParticles = 20;
    ParticleSystem& smoke = AddParticles(root, "Smoke", EffectTexture::Smoke, Blend::Cover, {0, 0, 3});
    smoke.looping = true;
    smoke.emissionRate = 12;
    smoke.speed = {6, 9};
    smoke.spreadAngle = 15;
    smoke.drag = 1.2f;
    smoke.gravity = -1.5f;
    smoke.lifetime = {0.8f, 1.3f};
    smoke.size = {1, 1.5f};
    smoke.sizeOverLife = {0.8f, 2.5f};
    smoke.colorOverLife = {smokeDark.WithAlpha(0), smokeDark.WithAlpha(0.55f), Gone(smokeLight)};
    smoke.mostParticles = 16;
    AddThrob(root, "Mouth", 1.2f, flameYellow, 0.1f, {0, 0, 0.3f});
}

/// Burnt ground where the hero called the power: a ring of heat runs out, embers rise, and the mark lingers.
void BuildPowerScorch(Object& root) {
    AddCrater(root, 2.6f);
    AddShockwave(root, "Heat", 6, 0.5f, 0, flameOrange.WithAlpha(0.6f), 0.15f);
    ParticleSystem& embers = AddParticles(root, "Embers", EffectTexture::Glow, Blend::Light, {0, 0.2f, 0});
    Upwards(embers);
    embers.bursts = {{0, 40}};
    embers.emitRadius = 2;
    embers.speed = {1.5f, 4};
    embers.spreadAngle = 25;
    embers.lifetime = {0.8f, 1.6f};
    embers.size = {0.06f, 0.14f};
    embers.drag = 1;
    embers.colorOverLife = {whiteHot, flameYellow, Gone(emberRed)};
    embers.mostParticles = 40;
}

}  // namespace

void AddPowerEffects(std::vector<Effect>& list) {
    list.push_back({"FireBall", &BuildFireBall, true});
    list.push_back({"FireBallExplosion", [](Object& root) {
                        AddBlast(root, {1.8f, whiteHot, flameYellow, emberRed, 26, 8, 30, 0, 1.5f});
                    }});
    list.push_back({"BlastBomb", &BuildBlastBomb, true});
    list.push_back({"AreaBlast", &BuildAreaBlast});
    list.push_back({"FireBreath", &BuildFireBreath, true});
    list.push_back({"PowerScorch", &BuildPowerScorch});
}

}  // namespace kestrun::content::fx
