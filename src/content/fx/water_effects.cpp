// Water: the splash of something falling in, the spray of running across it, a swimmer's wake, a burst hydrant.
#include "content/fx/animators.h"
#include "content/fx/blast.h"
#include "content/fx/effect_colors.h"
#include "content/fx/effects.h"

namespace kestrun::content::fx {
namespace {

using namespace colors;

/// Drops thrown up at `speed` m/s at the most, within `spread` degrees, falling back; `size` m across at the most.
Emission Drops(float speed, float spread, float size) {
    return {.texture = EffectTexture::Droplet,
            .speed = {speed * 0.5f, speed},
            .spread = spread,
            .gravity = 9.8f,
            .lifetime = {0.6f, 1.1f},
            .size = {size * 0.5f, size},
            .colors = {palette::white.WithAlpha(0.85f), spray.WithAlpha(0.7f), Gone(spray)}};
}

/// A crown of water thrown up where something lands in it, and foam that spreads on the surface.
void BuildSplash(Object& root) {
    Emission crown = Drops(8, 28, 0.18f);
    crown.upwards = true;
    crown.burst = 70;
    crown.radius = 0.4f;
    crown.most = 70;
    AddEmitter(root, "Crown", crown);
    AddEmitter(root, "Mist",
               {.at = {0, 0.4f, 0},
                .upwards = true,
                .burst = 10,
                .speed = {1, 3},
                .spread = 60,
                .drag = 2,
                .lifetime = {0.7f, 1.2f},
                .size = {0.8f, 1.3f},
                .sizes = {0.6f, 1.6f},
                .colors = {palette::white.WithAlpha(0.45f), Gone(palette::white)},
                .most = 10});
    AddShockwave(root, "Foam", 3, 1.2f, 0, palette::waterFoam.WithAlpha(0.8f), 0.12f);
    AddShockwave(root, "Ripple", 5, 1.6f, 0.25f, palette::waterFoam.WithAlpha(0.5f), 0.06f);
}

/// Spray kicked up behind a runner who races across the water, while shown.
void BuildSpray(Object& root) {
    Emission kick = Drops(6, 25, 0.22f);
    kick.at = {0, 0.1f, -0.3f};
    kick.turn = Euler(-55, 180, 0);
    kick.rate = 80;
    kick.radius = 0.3f;
    kick.lifetime = {0.4f, 0.8f};
    kick.most = 70;
    AddEmitter(root, "Kick", kick);
    AddEmitter(root, "Foam",
               {.at = {0, 0.05f, 0},
                .upwards = true,
                .rate = 18,
                .radius = 0.4f,
                .speed = {0.1f, 0.4f},
                .lifetime = {0.8f, 1.4f},
                .size = {0.6f, 0.9f},
                .sizes = {0.7f, 1.8f},
                .colors = {palette::waterFoam.WithAlpha(0.8f), Gone(palette::waterFoam)},
                .most = 30});
}

/// Foam and ripples about a swimmer, left behind as it swims on, while shown.
void BuildWake(Object& root) {
    AddEmitter(
        root, "Foam",
        {.at = {0, 0.05f, 0},
         .upwards = true,
         .rate = 6,
         .radius = 0.35f,
         .speed = {0.05f, 0.2f},
         .lifetime = {1.5f, 2.2f},
         .size = {0.4f, 0.6f},
         .sizes = {0.6f, 1.4f, 1.8f},
         .colors = {palette::waterFoam.WithAlpha(0.45f), palette::waterFoam.WithAlpha(0.2f), Gone(palette::waterFoam)},
         .most = 15});
    Emission splashes = Drops(2.5f, 35, 0.14f);
    splashes.at = {0, 0.1f, 0.3f};
    splashes.upwards = true;
    splashes.rate = 14;
    splashes.radius = 0.3f;
    splashes.lifetime = {0.3f, 0.5f};
    splashes.most = 10;
    AddEmitter(root, "Splashes", splashes);
    for (const float wait : {0.2f, 0.45f}) {
        AddShockwave(root, "Ripple", 1.6f, 0.9f, wait, palette::waterFoam.WithAlpha(0.5f), 0.1f);
    }
    for (Object* ripple : root.Children()) {
        if (const Ref<Shockwave> wave = ripple->Get<Shockwave>()) wave->looping = true;
    }
}

/// The fountain from a burst hydrant, falling back in drops and mist, while shown.
void BuildHydrantJet(Object& root) {
    Emission jet = Drops(11, 6, 0.22f);
    jet.at = {0, 0.2f, 0};
    jet.upwards = true;
    jet.rate = 100;
    jet.radius = 0.05f;
    jet.speed = {9.5f, 11};
    jet.lifetime = {1.6f, 2};
    jet.sizes = {0.6f, 1.2f, 1.6f};
    jet.most = 200;
    AddEmitter(root, "Jet", jet);
    AddEmitter(root, "Mist",
               {.at = {0, 0.3f, 0},
                .upwards = true,
                .rate = 10,
                .speed = {3, 5},
                .spread = 12,
                .drag = 0.6f,
                .lifetime = {1.2f, 1.8f},
                .size = {0.5f, 0.8f},
                .sizes = {0.5f, 1.5f, 2.5f},
                .colors = {palette::white.WithAlpha(0.5f), Gone(palette::white)},
                .most = 20});
    Emission puddle = Drops(2, 40, 0.12f);
    puddle.at = {0, 0.05f, 0};
    puddle.upwards = true;
    puddle.rate = 20;
    puddle.radius = 1.2f;
    puddle.lifetime = {0.2f, 0.4f};
    puddle.most = 10;
    AddEmitter(root, "Puddle", puddle);
}

}  // namespace

void AddWaterEffects(std::vector<Effect>& list) {
    list.push_back({"WaterSplash", &BuildSplash});
    list.push_back({"WaterSpray", &BuildSpray, true});
    list.push_back({"SwimWake", &BuildWake, true});
    list.push_back({"HydrantJet", &BuildHydrantJet, true});
}

}  // namespace kestrun::content::fx
