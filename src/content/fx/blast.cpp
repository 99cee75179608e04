/*
 * Builds a blast as child parts of one root: a flash, five one-shot particle systems and a ring
 * along the ground. Speeds and starting heights are multiples of the look's radius, so that one
 * number scales the reach of the whole, while durations do not change with it. The parts share no
 * state and start together when shown, apart from the smoke, which bursts a moment later.
 */
#include "content/fx/blast.h"

#include "content/fx/animators.h"
#include "content/fx/effect_colors.h"

namespace kestrun::content::fx {

using namespace colors;

void AddShockwave(Object& root, std::string_view name, float radius, float seconds, float delay, Color color,
                  float thickness) {
    // `startRadius` and `looping` keep their defaults, so the ring sets out from 0.5 m whatever
    // `radius` is, and spreads once per showing.
    Shockwave& wave = root.AddChild(name).Add<Shockwave>();
    wave.color = color;
    wave.thickness = thickness;
    wave.endRadius = radius;
    wave.duration = seconds;
    wave.delay = delay;
}

void AddBlast(Object& root, const BlastLook& look) {
    const float r = look.radius;
    Pulse& flash = AddSprite(root, "Flash", EffectTexture::Flare, Blend::Light, Vec2{r * 3}, look.hot, {0, r * 0.4f, 0})
                       .Self()
                       .Add<Pulse>();
    flash.duration = 0.18f;
    // The keys fall at 0, 0.09 and 0.18 s: with a radius of 2 the 6 m flash goes from 3 m to 7.2 m
    // and then 8.4 m, while Pulse's default alpha takes it from full to nothing.
    flash.sizeOverLife = {0.5f, 1.2f, 1.4f};

    // Blended rather than added, so that the fire keeps its colour against a bright sky.
    ParticleSystem& fire = AddParticles(root, "Fire", EffectTexture::Smoke, Blend::Cover, {0, r * 0.2f, 0});
    Upwards(fire);
    fire.bursts = {{0, look.flames}};
    fire.spreadAngle = 80;
    fire.emitRadius = r * 0.25f;
    fire.speed = {r * 2, r * 5};
    fire.drag = 3.5f;
    fire.gravity = -r;
    fire.lifetime = {0.5f, 1.1f};
    fire.size = {r * 0.8f, r * 1.3f};
    fire.sizeOverLife = {0.5f, 1.2f, 1.6f, 1.8f};
    fire.colorOverLife = {Lerp(look.hot, look.warm, 0.5f), look.warm, look.cool, smokeDark.WithAlpha(0.6f),
                          Gone(smokeDark)};
    // The cap equals the single burst, so the whole burst can be alive at once; raise one and the
    // other has to follow. The systems below keep the same rule.
    fire.mostParticles = look.flames;

    ParticleSystem& glow = AddParticles(root, "Glow", EffectTexture::Glow, Blend::Light, {0, r * 0.3f, 0});
    Upwards(glow);
    // Whole-number division: 24 flames give 8 glows, and fewer than 3 give none.
    glow.bursts = {{0, look.flames / 3}};
    glow.spreadAngle = 70;
    glow.speed = {r, r * 2.5f};
    glow.drag = 4;
    glow.lifetime = {0.2f, 0.4f};
    glow.size = {r * 0.8f, r * 1.2f};
    glow.colorOverLife = {look.hot, look.warm.WithAlpha(0.6f), Gone(look.cool)};
    glow.mostParticles = look.flames / 3;

    ParticleSystem& smoke = AddParticles(root, "Smoke", EffectTexture::Smoke, Blend::Cover, {0, r * 0.3f, 0});
    Upwards(smoke);
    smoke.bursts = {{0.08f, look.puffs}};
    smoke.spreadAngle = 70;
    smoke.emitRadius = r * 0.4f;
    smoke.speed = {r * 0.6f, r * 1.8f};
    smoke.drag = 1.5f;
    smoke.gravity = -1.2f;
    smoke.lifetime = {look.smokeSeconds * 0.6f, look.smokeSeconds};
    smoke.size = {r * 1.2f, r * 2};
    smoke.sizeOverLife = {0.6f, 1.6f, 2.4f};
    // Starting clear lets the late smoke emerge from the fire instead of popping up in front of
    // it.
    smoke.colorOverLife = {smokeDark.WithAlpha(0), smokeDark.WithAlpha(0.75f), smokeLight.WithAlpha(0.6f),
                           Gone(smokeLight)};
    smoke.mostParticles = look.puffs;

    ParticleSystem& sparks = AddParticles(root, "Sparks", EffectTexture::Glow, Blend::Light, {0, r * 0.2f, 0});
    Upwards(sparks);
    sparks.bursts = {{0, look.sparks}};
    sparks.spreadAngle = 75;
    sparks.speed = {r * 3, r * 7};
    sparks.gravity = 9;
    sparks.drag = 0.8f;
    sparks.lifetime = {0.5f, 1.2f};
    sparks.size = {0.08f, 0.16f};
    sparks.colorOverLife = {whiteHot, flameYellow, Gone(flameOrange)};
    sparks.mostParticles = look.sparks;

    ParticleSystem& chunks = AddParticles(root, "Chunks", EffectTexture::Droplet, Blend::Cover, {0, r * 0.2f, 0});
    Upwards(chunks);
    chunks.bursts = {{0, look.chunks}};
    chunks.spreadAngle = 60;
    chunks.speed = {r * 2, r * 5};
    chunks.gravity = 14;
    chunks.lifetime = {0.8f, 1.4f};
    chunks.size = {0.1f, 0.22f};
    chunks.colorOverLife = {palette::soot, palette::soot, palette::soot.WithAlpha(0)};
    chunks.mostParticles = look.chunks;

    AddShockwave(root, "Wave", r * 3.5f, 0.45f, 0, look.warm.WithAlpha(0.8f));
}

}  // namespace kestrun::content::fx
