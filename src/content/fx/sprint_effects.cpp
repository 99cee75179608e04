// Super speed's three looks, one of which the player picks in the store.
#include "content/fx/effect_colors.h"
#include "content/fx/effect_parts.h"
#include "content/fx/effects.h"
#include "content/fx/lightning.h"
#include "engine/math/random.h"
#include "game/core/small_motions.h"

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

/// Streaks that rush past the edges of the view: made to be carried by the camera, with its forward as theirs.
void BuildSprintLines(Object& root) {
    constexpr int count = 24;
    constexpr Vec2 ring{6.5f, 3.6f};  // m from the view's middle at the lines' depth, across and up: its edges
    constexpr float length = 4.5f;    // m along the view
    RandomSequence spread(count);
    auto& effect = root.Add<game::SpeedEffect>();
    for (int i = 0; i < count; ++i) {
        const float angle = 360.f * static_cast<float>(i) / count + spread.Float(-8, 8);
        const float out = spread.Float(1, 1.35f);
        LineRenderer& line = AddLine(root, "Line", EffectTexture::Strip, Blend::Light, spread.Float(0.08f, 0.14f),
                                     palette::white.WithAlpha(0.15f), palette::white.WithAlpha(0.85f));
        line.inWorldSpace = false;
        line.points = {{0, 0, length / 2}, {0, 0, -length / 2}};
        line.Self().SetLocalPosition({Cos(angle) * ring.x * out, Sin(angle) * ring.y * out, effect.lineLocalZPos});
        effect.lines.push_back(line.Self());
    }
}

}  // namespace

void AddSprintEffects(std::vector<Effect>& list) {
    list.push_back({"SprintLightning", &BuildSprintLightning, true});
    list.push_back({"SprintFlame", &BuildSprintFlame, true});
    list.push_back({"SprintRainbow", &BuildSprintRainbow, true});
    list.push_back({"SprintLines", &BuildSprintLines, true});
}

}  // namespace kestrun::content::fx
