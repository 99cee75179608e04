#include "content/city/time_of_day.h"

#include "engine/core/static.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"

namespace kestrun::city {
namespace {

/// How the world is lit at one time of day.
struct Preset {
    EnvironmentSettings air;
    Vec3 sunAngles;  ///< pitch, yaw, roll in degrees
    Color sunColor;
    float sunIntensity;
    float shadowStrength;
    bool lampsLit;
};

Preset PresetOf(TimeOfDay time) {
    switch (time) {
        case TimeOfDay::Dusk:
            return {{.skyTop = Color::Hex(0x34427e),
                     .skyHorizon = Color::Hex(0xf2a46e),
                     .skyGround = Color::Hex(0x6e5a66),
                     .fogColor = Color::Hex(0xe3a07a),
                     .fogDensity = 0.0035f,
                     .fogStart = 50,
                     .ambientSky = Color::Hex(0x7f86b8),
                     .ambientGround = Color::Hex(0x8a6a5a),
                     .ambientIntensity = 0.45f,
                     .windowLight = 0.55f},
                    {12, 250, 0},
                    Color::Hex(0xffb070),
                    1.05f,
                    0.7f,
                    true};
        case TimeOfDay::Night:
            return {{.skyTop = Color::Hex(0x070d22),
                     .skyHorizon = Color::Hex(0x22305a),
                     .skyGround = Color::Hex(0x141a2c),
                     .fogColor = Color::Hex(0x1d2848),
                     .fogDensity = 0.004f,
                     .fogStart = 40,
                     .ambientSky = Color::Hex(0x3a4a80),
                     .ambientGround = Color::Hex(0x2a2a38),
                     .ambientIntensity = 0.35f,
                     .windowLight = 1},
                    {55, 140, 0},
                    Color::Hex(0x9fb4ff),
                    0.28f,
                    0.5f,
                    true};
        case TimeOfDay::Day: break;
    }
    return {EnvironmentSettings{.fogDensity = 0.0015f, .fogStart = 120},
            {48, 35, 0},
            Color::Hex(0xfff1d6),
            1.15f,
            0.75f,
            false};
}

Static<TimeOfDay> chosen{TimeOfDay::Day};

}  // namespace

void SetTimeOfDay(TimeOfDay time) {
    chosen = time;
    const Preset preset = PresetOf(time);
    Environment::Current() = preset.air;
    if (Ref<Light> sun = Light::Sun()) {
        sun->Self().SetRotation(Euler(preset.sunAngles));
        sun->color = preset.sunColor;
        sun->intensity = preset.sunIntensity;
        sun->shadowStrength = preset.shadowStrength;
    }
    // The object stays shown so that it can be found again; only its drawing is switched.
    if (Ref<Object> lamps = Scenes::Find(nightLights)) {
        if (Ref<MeshRenderer> glow = lamps->Get<MeshRenderer>()) glow->SetEnabled(preset.lampsLit);
    }
}

TimeOfDay CurrentTimeOfDay() { return chosen; }

}  // namespace kestrun::city
