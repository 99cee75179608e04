// The six guns, each its own voice, and what goes with them: reloading, the empty click, the grenade's throw.
#include "content/sound/effect_table.h"
#include "content/sound/parts.h"

namespace kestrun::content::sound {

namespace {

struct Gun {
    float crack;      // Hz, the centre of the muzzle's crack
    float crackTime;  // s
    float boom;       // Hz where the body's thump starts, falling to a third
    float boomTime;   // s
    float bite;       // saturation drive
    float room;       // s of the tail
    float slap;       // s to the echo off distant walls; 0 for none
    float zap;        // Hz where an energy gun's zap starts; 0 for powder
    uint64_t seed;
};

// Pistol, SMG, shotgun, assault rifle, the prize blaster, sniper rifle: the order in which the game counts them.
constexpr Gun pistol{1800, 0.06f, 180, 0.18f, 2, 0.35f, 0, 0, 1};
constexpr Gun smg{2600, 0.035f, 220, 0.1f, 3, 0.2f, 0, 0, 2};
constexpr Gun shotgun{900, 0.14f, 110, 0.45f, 3, 0.8f, 0, 0, 3};
constexpr Gun rifle{1400, 0.07f, 150, 0.22f, 5, 0.45f, 0, 0, 4};
constexpr Gun blaster{3000, 0.02f, 200, 0.15f, 1.5f, 0.5f, 0, 2400, 5};
constexpr Gun sniper{2200, 0.05f, 120, 0.35f, 4, 1.2f, 0.28f, 0, 6};

Wave Shot(const Gun& gun) {
    Wave shot = Noise(Colour::White, 0.003f, gun.seed);  // the firing pin's tick
    Wave crack = Noise(Colour::White, gun.crackTime * 2, gun.seed + 1)
                     .BandPass(gun.crack, 0.8f)
                     .Gain(Strike(gun.crackTime, 0.0005f));
    Wave body = Noise(Colour::Pink, gun.boomTime, gun.seed + 3)
                    .BandPass(gun.boom * 4, 1)
                    .Gain(Strike(gun.boomTime * 0.6f, 0.0005f));
    shot.Mix(crack, 3).Mix(body, 2).Mix(Thud(gun.boom, gun.boomTime, gun.seed + 2), 0.8f);
    if (gun.zap > 0) {
        const float length = 0.35f;  // s
        Wave zap = Fm(length, Sweep(gun.zap, gun.zap / 10, length), 1.5f, Sweep(6, 0.3f, length));
        zap.Mix(Tone(Shape::Square, length, Sweep(gun.zap / 2, 80, length), 0.3f).LowPass(3000), 0.3f);
        shot.Mix(zap.Gain(Strike(length, 0.001f)), 1.2f);
    }
    shot.Saturate(gun.bite).Reverb(gun.room, 0.3f);
    if (gun.slap > 0) shot.Echo(gun.slap, 0.35f, 0.4f);
    return shot.Normalize();
}

/// Out with the magazine, in with the new one, and the slide or bolt snapped home.
Wave Reload() {
    Wave reload = Click(1200, 0.05f, 10).Mix(Thud(300, 0.06f, 11), 0.3f);
    reload.Mix(Click(900, 0.07f, 12).Mix(Thud(220, 0.08f, 13), 0.5f), 1, 0.45f);
    reload.Mix(Click(1600, 0.05f, 14), 0.8f, 0.75f).Mix(Click(2100, 0.06f, 15), 1, 0.82f);
    return reload.Normalize(0.7f);
}

Wave DryFire() { return Click(2500, 0.04f, 16).Normalize(0.6f); }

Wave GrenadeThrow() {
    Wave pin = Click(3200, 0.04f, 17).Mix(Click(4200, 0.03f, 18), 0.6f, 0.04f);
    return pin.Mix(Whoosh(0.4f, 500, 1800, 19), 0.8f, 0.15f).Normalize(0.7f);
}

}  // namespace

std::vector<Effect> GunEffects() {
    return {
        {"PistolShot", [] { return Shot(pistol); }},
        {"SmgShot", [] { return Shot(smg); }},
        {"ShotgunShot", [] { return Shot(shotgun); }},
        {"AssaultRifleShot", [] { return Shot(rifle); }},
        {"BlasterShot", [] { return Shot(blaster); }},
        {"SniperRifleShot", [] { return Shot(sniper); }},
        {"Reload", Reload},
        {"DryFire", DryFire},
        {"GrenadeThrow", GrenadeThrow},
    };
}

}  // namespace kestrun::content::sound
