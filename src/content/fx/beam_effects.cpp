// The energy beam: a core in a glow between the hand and what it strikes, flaring where it lands. The city's beam
// is one piece; the menu's preview has its line, its start and its end as pieces of their own.
#include "content/fx/beam.h"
#include "content/fx/effect_colors.h"
#include "content/fx/effect_parts.h"
#include "content/fx/effects.h"

namespace kestrun::content::fx {
namespace {

using namespace colors;

constexpr float coreWidth = 0.14f;  // m
constexpr float glowWidth = 0.6f;   // m
constexpr Color heart = Color::Hex(0xeafcff);
constexpr Color halo = energyCyan;
constexpr float waver = 0.12f;    // m
constexpr float endFlare = 1.6f;  // m across the flash where it lands

void BuildLine(Object& root) {
    Beam& beam = root.Add<Beam>();
    beam.waver = waver;
    AddLine(root, "Glow", EffectTexture::Strip, Blend::Light, glowWidth, halo.WithAlpha(0.7f), halo.WithAlpha(0.7f));
    AddLine(root, "Core", EffectTexture::Strip, Blend::Light, coreWidth, heart, heart);
}

void BuildStart(Object& root) { AddThrob(root, "Source", glowWidth * 1.5f, halo, 0.15f); }

/// Facing back along the beam, so the sparks fly back off what it strikes.
void BuildEnd(Object& end) {
    AddThrob(end, "Flare", endFlare, halo, 0.12f, {}, EffectTexture::Flare);
    AddThrob(end, "Heart", endFlare * 0.4f, heart, 0.08f);
    ParticleSystem& sparks = AddParticles(end, "Sparks", EffectTexture::Glow, Blend::Light);
    sparks.looping = true;
    sparks.emissionRate = 50;
    sparks.speed = {2, 7};
    sparks.spreadAngle = 70;
    sparks.gravity = 6;
    sparks.lifetime = {0.2f, 0.5f};
    sparks.size = {0.05f, 0.1f};
    sparks.colorOverLife = {heart, halo, Gone(halo)};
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

/// The line lays its own end, which it keeps as its child "End".
void BuildWhole(Object& root) {
    BuildLine(root);
    BuildStart(root);
    BuildEnd(root.AddChild("End"));
}

}  // namespace

void AddBeamEffects(std::vector<Effect>& list) {
    list.push_back({"EnergyBeam", BuildWhole, true});
    list.push_back({"EnergyBeamLine", BuildLine, true});
    list.push_back({"EnergyBeamStart", BuildStart, true});
    list.push_back({"EnergyBeamEnd", BuildEnd, true});
}

}  // namespace kestrun::content::fx
