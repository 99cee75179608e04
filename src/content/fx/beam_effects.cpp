// The energy beam and the laser: a core in a glow between the hand and what it strikes, flaring where it lands.
#include "content/fx/beam.h"
#include "content/fx/effect_colors.h"
#include "content/fx/effect_parts.h"
#include "content/fx/effects.h"

namespace kestrun::content::fx {
namespace {

using namespace colors;

struct BeamLook {
    float core, glow;  ///< m wide
    Color heart, halo;
    float waver;     ///< m
    float endFlare;  ///< m across the flash where it lands
};

constexpr BeamLook energyBeam{0.14f, 0.6f, Color::Hex(0xeafcff), energyCyan, 0.12f, 1.6f};
constexpr BeamLook laser{0.06f, 0.28f, Color::Hex(0xffe4e4), laserRed, 0, 0.9f};

void BuildBeam(const BeamLook& look, Object& root) {
    Beam& beam = root.Add<Beam>();
    beam.waver = look.waver;
    AddLine(root, "Glow", EffectTexture::Strip, Blend::Light, look.glow, look.halo.WithAlpha(0.7f),
            look.halo.WithAlpha(0.7f));
    AddLine(root, "Core", EffectTexture::Strip, Blend::Light, look.core, look.heart, look.heart);
    AddThrob(root, "Source", look.glow * 1.5f, look.halo, 0.15f);
    Object& end = root.AddChild("End");
    AddThrob(end, "Flare", look.endFlare, look.halo, 0.12f, {}, EffectTexture::Flare);
    AddThrob(end, "Heart", look.endFlare * 0.4f, look.heart, 0.08f);
    // The end faces back along the beam, so the sparks fly back off what it strikes.
    ParticleSystem& sparks = AddParticles(end, "Sparks", EffectTexture::Glow, Blend::Light);
    sparks.looping = true;
    sparks.emissionRate = 50;
    sparks.speed = {2, 7};
    sparks.spreadAngle = 70;
    sparks.gravity = 6;
    sparks.lifetime = {0.2f, 0.5f};
    sparks.size = {0.05f, 0.1f};
    sparks.colorOverLife = {look.heart, look.halo, Gone(look.halo)};
    sparks.mostParticles = 30;
    ParticleSystem& smoke = AddParticles(end, "Smoke", EffectTexture::Smoke, Blend::Cover);
    smoke.looping = true;
    smoke.emissionRate = 6;
    smoke.speed = {0.5f, 1.2f};
    smoke.spreadAngle = 40;
    smoke.gravity = -1;
    smoke.lifetime = {0.8f, 1.2f};
    smoke.size = {0.3f, 0.5f};
    smoke.sizeOverLife = {0.6f, 1.8f};
    smoke.colorOverLife = {smokeDark.WithAlpha(0.5f), Gone(smokeLight)};
    smoke.mostParticles = 8;
}

}  // namespace

void AddBeamEffects(std::vector<Effect>& list) {
    list.push_back({"EnergyBeam", [](Object& root) { BuildBeam(energyBeam, root); }, true});
    list.push_back({"Laser", [](Object& root) { BuildBeam(laser, root); }, true});
}

}  // namespace kestrun::content::fx
