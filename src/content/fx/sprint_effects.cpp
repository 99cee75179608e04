// Super speed's three looks, one of which the player picks in the store.
#include "content/fx/effect_colors.h"
#include "content/fx/effect_parts.h"
#include "content/fx/effects.h"
#include "content/fx/lightning.h"

namespace kestrun::content::fx {
namespace {

using namespace colors;

constexpr float waist = 1;  // m above the hero's feet, where its trails run

/// Bolts that crackle off the runner and a blue glow about it.
void BuildSprintLightning(Object& root) {
    Lightning& lightning = root.Add<Lightning>();
    lightning.height = waist;
    for (int i = 0; i < 4; ++i) {
        AddLine(root, "Bolt", EffectTexture::Strip, Blend::Light, 0.09f, Color::Hex(0xeafcff),
                energyCyan.WithAlpha(0.2f));
    }
    AddThrob(root, "Aura", 2.5f, energyCyan.WithAlpha(0.45f), 0.1f, {0, waist, 0});
    AddTrail(root, {0, waist, 0}, 0.5f, energyCyan.WithAlpha(0.6f), 0.35f);
    AddMotes(root, "Sparks",
             {.at = {0, waist, 0},
              .rate = 40,
              .speed = {1, 3},
              .lifetime = {0.2f, 0.4f},
              .colors = {palette::white, energyCyan, Gone(energyCyan)}});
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
    AddMotes(root, "Embers",
             {.at = {0, waist, 0},
              .rate = 20,
              .lifetime = {0.6f, 1},
              .gravity = -1,
              .colors = {flameYellow, Gone(emberRed)}});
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
    AddMotes(root, "Glitter",
             {.texture = EffectTexture::Flare,
              .at = {0, waist, 0},
              .radius = 0.6f,
              .speed = {0.2f, 0.8f},
              .size = {0.15f, 0.3f},
              .colors = {palette::white, palette::white.WithAlpha(0)},
              .sizes = {0.4f, 1, 0.2f}});
}

}  // namespace

void AddSprintEffects(std::vector<Effect>& list) {
    list.push_back({"SprintLightning", &BuildSprintLightning, true});
    list.push_back({"SprintFlame", &BuildSprintFlame, true});
    list.push_back({"SprintRainbow", &BuildSprintRainbow, true});
}

}  // namespace kestrun::content::fx
