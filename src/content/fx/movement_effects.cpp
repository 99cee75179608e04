// Flight, gusts of wind and the hard landing.
#include "content/fx/animators.h"
#include "content/fx/blast.h"
#include "content/fx/crater.h"
#include "content/fx/effect_colors.h"
#include "content/fx/effects.h"
#include "content/fx/gusts.h"

namespace kestrun::content::fx {
namespace {

using namespace colors;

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
    list.push_back({"FlightTrail", &BuildFlightTrail, true});
    list.push_back({"SpeedLines", &BuildSpeedLines, true});
    list.push_back({"WindGround", &BuildWindGround});
    list.push_back({"WindAir", &BuildWindAir});
    list.push_back({"LandingCrater", &BuildLandingCrater});
}

}  // namespace kestrun::content::fx
