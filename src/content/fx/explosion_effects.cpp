// Rockets in flight and where they land, the grenade, the car that blows up and the wreck that burns after.
#include "content/fx/animators.h"
#include "content/fx/blast.h"
#include "content/fx/effect_colors.h"
#include "content/fx/effects.h"
#include "content/fx/trail.h"

namespace kestrun::content::fx {
namespace {

using namespace colors;

// The values follow the member order of BlastLook, so moving or adding a member there changes what
// they mean here.
constexpr BlastLook rocketHit{1.4f, whiteHot, flameOrange, emberRed, 20, 10, 20, 8, 2};
constexpr BlastLook grenade{2.2f, whiteHot, flameYellow, flameOrange, 26, 14, 28, 14, 2.5f};
// BuildCarExplosion also reads this look's radius to size its second ring, so a new radius here
// changes both.
constexpr BlastLook car{3.2f, whiteHot, flameOrange, emberRed, 34, 20, 36, 18, 3.5f};

/// Flame at the tail, and smoke that stays in the air behind; the rocket flies along its forward.
void BuildRocketTrail(Object& root) {
    AddThrob(root, "Flame", 0.7f, flameYellow, 0.09f, {0, 0, -0.2f});
    // Runs from clear at its start to nearly white at its end. The start is then widened to 0.9,
    // against the 0.2 given here, so the smoke broadens where it fades.
    LineRenderer& line = AddLine(root, "Smoke", EffectTexture::Strip, Blend::Cover, 0.2f, Gone(smokeLight),
                                 palette::white.WithAlpha(0.8f));
    line.startWidth = 0.9f;
    // Sits on the line's own object, beside its LineRenderer, and not on the root.
    Trail& trail = line.Self().Add<Trail>();
    trail.lifetime = 0.9f;
    trail.spacing = 0.5f;
    // Turned half round so that the puffs leave backwards. At 70 a second and 1.1 s at the
    // longest, about 77 live at once, under the cap of 90.
    AddEmitter(root, "Puffs",
               {.at = {0, 0, -0.3f},
                .turn = YawRotation(180),
                .rate = 70,
                .speed = {0.5f, 1.5f},
                .spread = 20,
                .drag = 1.5f,
                .lifetime = {0.6f, 1.1f},
                .size = {0.25f, 0.4f},
                .sizes = {0.6f, 1.6f, 2.4f},
                .colors = {palette::white.WithAlpha(0.7f), smokeLight.WithAlpha(0.4f), Gone(smokeLight)},
                .most = 90});
}

/// The back blast as a rocket leaves its launcher.
void BuildRocketMuzzle(Object& root) {
    // The Pulse hangs on the sprite's own object, so its short duration is set for the flash alone
    // and the smoke outlives it.
    Pulse& flash = AddSprite(root, "Flash", EffectTexture::Flare, Blend::Light, Vec2{1.4f}, flameYellow, {0, 0, 0.3f})
                       .Self()
                       .Add<Pulse>();
    flash.duration = 0.12f;
    // Comes as one burst, with no rate. The cap equals the burst, so raise both together or the
    // extra puffs have no room.
    AddEmitter(root, "Smoke",
               {.burst = 10,
                .speed = {1, 4},
                .spread = 180,
                .drag = 3,
                .lifetime = {0.6f, 1.2f},
                .size = {0.4f, 0.7f},
                .sizes = {0.6f, 1.6f, 2.2f},
                .colors = {palette::white.WithAlpha(0.6f), Gone(smokeLight)},
                .most = 10});
}

/// Fire that licks up from a wrecked car and smoke that climbs high above it, while shown.
void BuildWreckFire(Object& root) {
    // Negative gravity lifts the flames as they age. 70 a second for up to 0.7 s is 49 alive, just
    // inside the cap of 50, so a higher rate or a longer life needs a higher cap.
    AddEmitter(root, "Fire",
               {.at = {0, 0.5f, 0},
                .upwards = true,
                .rate = 70,
                .radius = 0.7f,
                .speed = {1.2f, 2.6f},
                .spread = 10,
                .gravity = -2,
                .lifetime = {0.4f, 0.7f},
                .size = {0.6f, 0.9f},
                .sizes = {0.6f, 1, 0.3f},
                .colors = {flameYellow, flameOrange, emberRed.WithAlpha(0.7f), Gone(smokeDark)},
                .most = 50});
    // Drawn as light in a narrower radius than the flames, so the middle looks hottest. 30 a
    // second for at most 0.5 s makes 15, exactly the cap.
    AddEmitter(root, "Core",
               {.texture = EffectTexture::Glow,
                .blend = Blend::Light,
                .at = {0, 0.5f, 0},
                .upwards = true,
                .rate = 30,
                .radius = 0.5f,
                .speed = {0.8f, 1.6f},
                .spread = 10,
                .lifetime = {0.3f, 0.5f},
                .size = {0.5f, 0.8f},
                .colors = {whiteHot.WithAlpha(0.8f), Gone(flameYellow)},
                .most = 15});
    // Starts above the flames' base and outlives them by far, so a low rate is enough: 7 a second
    // for up to 4.5 s is about 32 puffs, under the cap of 40.
    AddEmitter(root, "Smoke",
               {.at = {0, 1.6f, 0},
                .upwards = true,
                .rate = 7,
                .radius = 0.5f,
                .speed = {1.5f, 2.5f},
                .spread = 12,
                .lifetime = {3, 4.5f},
                .size = {1.4f, 1.8f},
                .sizes = {0.7f, 1.8f, 3},
                .colors = {smokeDark.WithAlpha(0.85f), smokeDark.WithAlpha(0.6f), Gone(smokeLight)},
                .most = 40});
    // Spread wider than the flames so that sparks stray out of them; 8 a second for up to 1.8 s is
    // about 14 of the 20 allowed.
    AddEmitter(root, "Embers",
               {.texture = EffectTexture::Glow,
                .blend = Blend::Light,
                .at = {0, 1, 0},
                .upwards = true,
                .rate = 8,
                .radius = 0.8f,
                .speed = {1.5f, 3},
                .spread = 30,
                .lifetime = {1, 1.8f},
                .size = {0.05f, 0.1f},
                .colors = {flameYellow, Gone(emberRed)},
                .most = 20});
    AddThrob(root, "Glow", 4, flameOrange.WithAlpha(0.35f), 0.4f, {0, 1, 0});
}

/// A car going up: the biggest blast, with a second, slower ring behind the first.
void BuildCarExplosion(Object& root) {
    AddBlast(root, car);
    // Sized from the same look as the blast, at 2.5 times its radius, and held back 0.12 s so that
    // the two rings read apart.
    AddShockwave(root, "SecondWave", car.radius * 2.5f, 0.6f, 0.12f, flameYellow.WithAlpha(0.5f), 0.1f);
}

}  // namespace

void AddExplosionEffects(std::vector<Effect>& list) {
    // The third value marks an effect as lasting; entries without it keep the default of false.
    list.push_back({"RocketTrail", &BuildRocketTrail, true});
    list.push_back({"RocketMuzzle", &BuildRocketMuzzle});
    // A builder is given only the root, so a lambda supplies the look. It captures nothing, since
    // the looks are constants of the namespace.
    list.push_back({"RocketHit", [](Object& root) { AddBlast(root, rocketHit); }});
    list.push_back({"GrenadeExplosion", [](Object& root) { AddBlast(root, grenade); }});
    list.push_back({"CarExplosion", &BuildCarExplosion});
    list.push_back({"WreckFire", &BuildWreckFire, true});
}

}  // namespace kestrun::content::fx
