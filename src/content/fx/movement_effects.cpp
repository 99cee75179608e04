// Super speed's three looks, flight, gusts of wind and the hard landing.
#include "content/fx/animators.h"
#include "content/fx/blast.h"
#include "content/fx/crater.h"
#include "content/fx/effect_colors.h"
#include "content/fx/effects.h"
#include "content/fx/gusts.h"
#include "content/fx/lightning.h"
#include "content/fx/trail.h"

namespace kestrun::content::fx {
namespace {

using namespace colors;

constexpr float waist = 1;  // m above the hero's feet, where its trails run

LineRenderer& AddTrail(Object& root, Vec3 at, float width, Color color, float lifetime) {
    LineRenderer& line = AddLine(root, "Trail", EffectTexture::Strip, Blend::Light, width, Gone(color), color);
    line.startWidth = width * 0.3f;
    line.Self().SetLocalPosition(at);
    Trail& trail = line.Self().Add<Trail>();
    trail.lifetime = lifetime;
    trail.spacing = 0.4f;
    return line;
}

/// Bolts that crackle off the runner and a blue glow about it.
void BuildSprintLightning(Object& root) {
    Lightning& lightning = root.Add<Lightning>();
    lightning.height = waist;
    for (int i = 0; i < 4; ++i) {
        AddLine(root, "Bolt", EffectTexture::Strip, Blend::Light, 0.09f, Color::Hex(0xeafcff),
                energyCyan.WithAlpha(0.2f));
    }
    Pulse& aura = AddSprite(root, "Aura", EffectTexture::Glow, Blend::Light, {2.2f, 2.8f}, energyCyan.WithAlpha(0.45f),
                            {0, waist, 0})
                      .Self()
                      .Add<Pulse>();
    aura.looping = true;
    aura.duration = 0.1f;
    aura.sizeOverLife = {1, 1.15f, 0.95f};
    aura.alphaOverLife = {1, 0.5f, 0.9f};
    AddTrail(root, {0, waist, 0}, 0.5f, energyCyan.WithAlpha(0.6f), 0.35f);
    ParticleSystem& sparks = AddParticles(root, "Sparks", EffectTexture::Glow, Blend::Light, {0, waist, 0});
    sparks.looping = true;
    sparks.emissionRate = 40;
    sparks.emitRadius = 0.5f;
    sparks.spreadAngle = 180;
    sparks.speed = {1, 3};
    sparks.lifetime = {0.2f, 0.4f};
    sparks.size = {0.05f, 0.1f};
    sparks.colorOverLife = {palette::white, energyCyan, Gone(energyCyan)};
    sparks.mostParticles = 20;
}

/// Flames that spring up from each footfall and hang behind as the runner speeds on.
void BuildSprintFlame(Object& root) {
    ParticleSystem& fire = AddParticles(root, "Fire", EffectTexture::Glow, Blend::Light, {0, 0.2f, 0});
    Upwards(fire);
    fire.looping = true;
    fire.emissionRate = 90;
    fire.emitRadius = 0.35f;
    fire.speed = {0.8f, 2.2f};
    fire.spreadAngle = 25;
    fire.gravity = -3;
    fire.lifetime = {0.3f, 0.6f};
    fire.size = {0.4f, 0.7f};
    fire.sizeOverLife = {1, 0.8f, 0.2f};
    fire.colorOverLife = {flameYellow, flameOrange, Gone(emberRed)};
    fire.mostParticles = 60;
    for (const float side : {-0.18f, 0.18f}) AddTrail(root, {side, 0.15f, 0}, 0.45f, flameOrange.WithAlpha(0.8f), 0.5f);
    ParticleSystem& embers = AddParticles(root, "Embers", EffectTexture::Glow, Blend::Light, {0, waist, 0});
    embers.looping = true;
    embers.emissionRate = 20;
    embers.emitRadius = 0.5f;
    embers.spreadAngle = 180;
    embers.speed = {0.5f, 2};
    embers.gravity = -1;
    embers.lifetime = {0.6f, 1};
    embers.size = {0.05f, 0.1f};
    embers.colorOverLife = {flameYellow, Gone(emberRed)};
    embers.mostParticles = 20;
}

/// Bands of every colour streaming from the runner, with a glitter of light.
void BuildSprintRainbow(Object& root) {
    constexpr Color bands[] = {palette::heroRed,     palette::orange,   palette::taxiYellow,
                               palette::signalGreen, palette::heroBlue, palette::violet};
    constexpr float bandHeight = 0.13f;  // m between the bands' middles
    for (size_t i = 0; i < std::size(bands); ++i) {
        const float y = waist + 0.3f - bandHeight * static_cast<float>(i);
        AddTrail(root, {0, y, -0.2f}, bandHeight * 1.3f, bands[i].WithAlpha(0.85f), 0.6f);
    }
    ParticleSystem& glitter = AddParticles(root, "Glitter", EffectTexture::Flare, Blend::Light, {0, waist, 0});
    glitter.looping = true;
    glitter.emissionRate = 30;
    glitter.emitRadius = 0.6f;
    glitter.spreadAngle = 180;
    glitter.speed = {0.2f, 0.8f};
    glitter.lifetime = {0.4f, 0.8f};
    glitter.size = {0.15f, 0.3f};
    glitter.sizeOverLife = {0.4f, 1, 0.2f};
    glitter.colorOverLife = {palette::white, palette::white.WithAlpha(0)};
    glitter.mostParticles = 25;
}

/// Streams from the flier's hands and feet, fading behind it; the hero flies along its forward.
void BuildFlightTrail(Object& root) {
    for (const Vec3& at : {Vec3{-0.35f, 1.4f, 0.3f}, Vec3{0.35f, 1.4f, 0.3f}, Vec3{-0.15f, 0, 0}, Vec3{0.15f, 0, 0}}) {
        AddTrail(root, at, 0.12f, palette::white.WithAlpha(0.7f), 0.8f);
    }
    AddTrail(root, {0, 0.8f, 0}, 0.9f, Color::Hex(0xbfe8ff).WithAlpha(0.25f), 0.4f);
}

/// Speed lines that the flier rushes past, while it flies fast.
void BuildSpeedLines(Object& root) {
    Gusts& gusts = root.Add<Gusts>();
    gusts.radius = 2.8f;
    for (int i = 0; i < 14; ++i) {
        AddLine(root, "Dash", EffectTexture::Strip, Blend::Light, 0.08f, clear, palette::white.WithAlpha(0.8f));
    }
}

/// A gust from the ground: a ring of dust and a ripple of air along it.
void BuildWindGround(Object& root) {
    AddRingOfParticles(root, "Dust", EffectTexture::Smoke, Blend::Cover, 12, [](ParticleSystem& dust) {
        dust.Self().SetLocalPosition({0, 0.15f, 0});
        dust.bursts = {{0, 2}};
        dust.speed = {4, 7};
        dust.spreadAngle = 20;
        dust.drag = 2.5f;
        dust.gravity = -0.4f;
        dust.lifetime = {0.8f, 1.4f};
        dust.size = {0.6f, 1};
        dust.sizeOverLife = {0.5f, 1.5f, 2};
        dust.colorOverLife = {colors::dust.WithAlpha(0.6f), Gone(colors::dust)};
        dust.mostParticles = 2;
    });
    AddShockwave(root, "Ripple", 5, 0.6f, 0, palette::white.WithAlpha(0.4f), 0.08f);
}

/// A gust in the air: rings of air that spread about the flier, and wisps.
void BuildWindAir(Object& root) {
    AddShockwave(root, "Ripple", 4, 0.5f, 0, palette::white.WithAlpha(0.5f), 0.08f);
    AddShockwave(root, "Ripple", 6, 0.6f, 0.1f, palette::white.WithAlpha(0.3f), 0.06f);
    ParticleSystem& wisps = AddParticles(root, "Wisps", EffectTexture::Smoke, Blend::Cover);
    wisps.bursts = {{0, 14}};
    wisps.spreadAngle = 180;
    wisps.speed = {3, 6};
    wisps.drag = 3;
    wisps.lifetime = {0.4f, 0.8f};
    wisps.size = {0.4f, 0.7f};
    wisps.sizeOverLife = {0.6f, 1.8f};
    wisps.colorOverLife = {palette::white.WithAlpha(0.35f), palette::white.WithAlpha(0)};
    wisps.mostParticles = 14;
}

/// A hero coming down hard: a cracked crater, a ring of dust, flying grit and a thump of air.
void BuildLandingCrater(Object& root) {
    AddCrater(root, 2.2f);
    AddRingOfParticles(root, "Dust", EffectTexture::Smoke, Blend::Cover, 14, [](ParticleSystem& dust) {
        dust.Self().SetLocalPosition({0, 0.2f, 0});
        dust.bursts = {{0, 3}};
        dust.speed = {5, 9};
        dust.spreadAngle = 18;
        dust.drag = 3;
        dust.gravity = -0.3f;
        dust.lifetime = {1, 1.8f};
        dust.size = {0.7f, 1.2f};
        dust.sizeOverLife = {0.5f, 1.6f, 2.4f};
        dust.colorOverLife = {colors::dust.WithAlpha(0.8f), colors::dust.WithAlpha(0.4f), Gone(colors::dust)};
        dust.mostParticles = 3;
    });
    ParticleSystem& grit = AddParticles(root, "Grit", EffectTexture::Droplet, Blend::Cover, {0, 0.1f, 0});
    Upwards(grit);
    grit.bursts = {{0, 24}};
    grit.spreadAngle = 55;
    grit.speed = {4, 9};
    grit.gravity = 14;
    grit.lifetime = {0.6f, 1.1f};
    grit.size = {0.06f, 0.14f};
    grit.colorOverLife = {palette::ash, palette::ash.WithAlpha(0)};
    grit.mostParticles = 24;
    AddShockwave(root, "Thump", 6, 0.45f, 0, palette::white.WithAlpha(0.6f), 0.1f);
}

}  // namespace

void AddMovementEffects(std::vector<Effect>& list) {
    list.push_back({"SprintLightning", &BuildSprintLightning, true});
    list.push_back({"SprintFlame", &BuildSprintFlame, true});
    list.push_back({"SprintRainbow", &BuildSprintRainbow, true});
    list.push_back({"FlightTrail", &BuildFlightTrail, true});
    list.push_back({"SpeedLines", &BuildSpeedLines, true});
    list.push_back({"WindGround", &BuildWindGround});
    list.push_back({"WindAir", &BuildWindAir});
    list.push_back({"LandingCrater", &BuildLandingCrater});
}

}  // namespace kestrun::content::fx
