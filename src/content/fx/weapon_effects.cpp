// Muzzle flashes, tracers and what bullets throw up where they land.
#include "content/fx/animators.h"
#include "content/fx/effect_colors.h"
#include "content/fx/effect_parts.h"
#include "content/fx/effects.h"

namespace kestrun::content::fx {
namespace {

using namespace colors;

/// How a gun's shot looks at the muzzle.
struct MuzzleFeel {
    std::string_view name;
    float flash = 0.5f;     ///< m across the flash
    float seconds = 0.06f;  ///< s the flash lasts
    Color heart, rim;       ///< the colour in its middle and at its edge
    int sparks = 6;
    float sparkSpeed = 12;  ///< m/s
    float spread = 12;      ///< degrees that the sparks fan out
    int puffs = 2;          ///< of smoke
};

constexpr MuzzleFeel muzzles[] = {
    {"MuzzleFlashPistol", 0.45f, 0.07f, whiteHot, flameYellow, 5, 10, 14, 1},
    {"MuzzleFlashSmg", 0.4f, 0.06f, whiteHot, flameOrange, 4, 12, 18, 1},
    {"MuzzleFlashShotgun", 0.9f, 0.1f, flameYellow, flameOrange, 18, 14, 22, 4},
    {"MuzzleFlashAssaultRifle", 0.6f, 0.07f, whiteHot, flameYellow, 6, 16, 10, 2},
    {"MuzzleFlashBlaster", 0.7f, 0.1f, Color::Hex(0xe8fbff), energyCyan, 10, 9, 30, 0},
    {"MuzzleFlashSniperRifle", 1.1f, 0.12f, whiteHot, flameOrange, 8, 22, 6, 5},
};

/// A flash that swells from the muzzle and is gone in a blink, with a tongue of flame along the barrel's line that
/// shows from the side.
void AddFlash(Object& root, float size, float seconds, Color heart, Color rim) {
    LineRenderer& tongue = AddLine(root, "Tongue", EffectTexture::Glow, Blend::Light, size * 0.55f, heart, Gone(rim));
    tongue.inWorldSpace = false;
    tongue.points = {{0, 0, 0}, {0, 0, size * 1.6f}};
    tongue.endWidth = size * 0.15f;
    Pulse& flame = tongue.Self().Add<Pulse>();
    flame.duration = seconds;
    flame.sizeOverLife = {0.8f, 1.2f, 1};
    flame.alphaOverLife = {1, 1, 0};
    // Forward of the muzzle, so that the gun does not hide it.
    Pulse& flare = AddSprite(root, "Flash", EffectTexture::Flare, Blend::Light, Vec2{size}, rim, {0, 0, size * 0.4f})
                       .Self()
                       .Add<Pulse>();
    flare.duration = seconds;
    flare.sizeOverLife = {0.7f, 1.2f, 0.9f};
    flare.alphaOverLife = {1, 1, 0};
    Pulse& core =
        AddSprite(root, "Heart", EffectTexture::Glow, Blend::Light, Vec2{size * 0.5f}, heart, {0, 0, size * 0.25f})
            .Self()
            .Add<Pulse>();
    core.duration = seconds * 0.8f;
}

void AddSparks(Object& root, int count, float speed, float spread, Color heart, Color rim) {
    AddEmitter(root, "Sparks",
               {.texture = EffectTexture::Glow,
                .blend = Blend::Light,
                .burst = count,
                .speed = {speed * 0.5f, speed},
                .spread = spread,
                .gravity = 6,
                .drag = 2,
                .lifetime = {0.08f, 0.22f},
                .size = {0.04f, 0.08f},
                .colors = {heart, rim, Gone(emberRed)},
                .most = count});
}

void AddSmokePuffs(Object& root, int count, float size) {
    AddEmitter(root, "Smoke",
               {.at = {0, 0, 0.1f},
                .burst = count,
                .burstDelay = 0.02f,
                .speed = {0.6f, 1.6f},
                .spread = 30,
                .gravity = -0.6f,
                .drag = 2.5f,
                .lifetime = {0.5f, 0.9f},
                .size = {size * 0.5f, size},
                .sizes = {0.5f, 1.5f, 2.2f},
                .colors = {smokeLight.WithAlpha(0.45f), Gone(smokeLight)},
                .most = count});
}

void BuildMuzzle(const MuzzleFeel& feel, Object& root) {
    AddFlash(root, feel.flash, feel.seconds, feel.heart, feel.rim);
    AddSparks(root, feel.sparks, feel.sparkSpeed, feel.spread, feel.heart, feel.rim);
    if (feel.puffs > 0) AddSmokePuffs(root, feel.puffs, feel.flash * 0.6f);
}

/// A dash that leaves along the object's forward; the game sets its `Streak::range` to where the shot lands.
void AddStreak(Object& root, float width, float length, float speed, Color head, Color tail) {
    LineRenderer& line = AddLine(root, "Line", EffectTexture::Strip, Blend::Light, width, tail, head);
    Streak& streak = line.Self().Add<Streak>();
    streak.length = length;
    streak.speed = speed;
}

void BuildTracer(Object& root) { AddStreak(root, 0.07f, 5, 320, flameYellow, Gone(flameOrange)); }

void BuildEnergyTracer(Object& root) {
    AddStreak(root, 0.16f, 3, 160, Color::Hex(0xe8fbff), Gone(energyCyan));
    AddStreak(root, 0.45f, 3.4f, 160, energyCyan.WithAlpha(0.5f), Gone(energyCyan));
}

/// Hot sparks off metal and stone, along the object's forward, which the game turns to the surface's normal.
void BuildImpactSparks(Object& root) {
    AddEmitter(root, "Sparks",
               {.texture = EffectTexture::Glow,
                .blend = Blend::Light,
                .burst = 16,
                .speed = {3, 9},
                .spread = 65,
                .gravity = 9,
                .drag = 1,
                .lifetime = {0.15f, 0.45f},
                .size = {0.04f, 0.09f},
                .colors = {whiteHot, flameYellow, Gone(flameOrange)},
                .most = 16});
    Pulse& flash = AddSprite(root, "Flash", EffectTexture::Flare, Blend::Light, Vec2{0.5f}, flameYellow, {0, 0, 0.05f})
                       .Self()
                       .Add<Pulse>();
    flash.duration = 0.07f;
    AddSmokePuffs(root, 2, 0.35f);
}

}  // namespace

void AddWeaponEffects(std::vector<Effect>& list) {
    for (const MuzzleFeel& feel : muzzles) {
        list.push_back({feel.name, [&feel](Object& root) { BuildMuzzle(feel, root); }});
    }
    list.push_back({"Tracer", &BuildTracer});
    list.push_back({"TracerEnergy", &BuildEnergyTracer});
    list.push_back({"ImpactSparks", &BuildImpactSparks});
}

}  // namespace kestrun::content::fx
