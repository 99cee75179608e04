// The flashing lamps of the police.
#include "content/fx/animators.h"
#include "content/fx/effect_colors.h"
#include "content/fx/effect_parts.h"
#include "content/fx/effects.h"

namespace kestrun::content::fx {
namespace {

/// A red and a blue lamp that take turns in double flashes, placed on a light bar.
void BuildPoliceLights(Object& root) {
    Flasher& flasher = root.Add<Flasher>();
    flasher.period = 0.7f;
    for (const auto& [side, color] : {std::pair{-0.35f, palette::signalRed}, std::pair{0.35f, palette::policeBlue}}) {
        AddSprite(root, "Lamp", EffectTexture::Glow, Blend::Light, Vec2{1.6f}, color, {side, 0.1f, 0});
    }
}

}  // namespace

void AddVehicleEffects(std::vector<Effect>& list) { list.push_back({"PoliceLights", &BuildPoliceLights, true}); }

}  // namespace kestrun::content::fx
