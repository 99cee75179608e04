// The smoke of a sliding tyre, and the flashing lamps of the police.
#include "content/fx/animators.h"
#include "content/fx/effect_colors.h"
#include "content/fx/effect_parts.h"
#include "content/fx/effects.h"

namespace kestrun::content::fx {
namespace {

using namespace colors;

/// Smoke from a tyre that slides, while shown; the game shows it at the wheel as it lays marks.
void BuildTyreSmoke(Object& root) {
    ParticleSystem& smoke = AddParticles(root, "Smoke", EffectTexture::Smoke, Blend::Cover, {0, 0.1f, 0});
    Upwards(smoke);
    smoke.looping = true;
    smoke.emissionRate = 14;
    smoke.emitRadius = 0.2f;
    smoke.speed = {0.3f, 1};
    smoke.spreadAngle = 50;
    smoke.drag = 1;
    smoke.gravity = -0.5f;
    smoke.lifetime = {1, 1.6f};
    smoke.size = {0.5f, 0.8f};
    smoke.sizeOverLife = {0.6f, 1.8f, 2.6f};
    smoke.colorOverLife = {palette::white.WithAlpha(0.55f), smokeLight.WithAlpha(0.3f), Gone(smokeLight)};
    smoke.mostParticles = 25;
}

/// A red and a blue lamp that take turns in double flashes, placed on a light bar.
void BuildPoliceLights(Object& root) {
    Flasher& flasher = root.Add<Flasher>();
    flasher.period = 0.7f;
    for (const auto& [side, color] : {std::pair{-0.35f, palette::signalRed}, std::pair{0.35f, palette::policeBlue}}) {
        AddSprite(root, "Lamp", EffectTexture::Glow, Blend::Light, Vec2{1.6f}, color, {side, 0.1f, 0});
    }
}

}  // namespace

void AddVehicleEffects(std::vector<Effect>& list) {
    list.push_back({"TyreSmoke", &BuildTyreSmoke, true});
    list.push_back({"PoliceLights", &BuildPoliceLights, true});
}

}  // namespace kestrun::content::fx
