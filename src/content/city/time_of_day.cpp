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
            // A low orange sun under a violet sky; the streets already lit.
            return {{.skyTop = Color::Hex(0x26306e),
                     .skyHorizon = Color::Hex(0xf59a5c),
                     .skyGround = Color::Hex(0x5e4a5c),
                     .fogColor = Color::Hex(0xe89870),
                     .fogDensity = 0.0012f,
                     .fogStart = 120,
                     .ambientSky = Color::Hex(0x7a78c0),
                     .ambientGround = Color::Hex(0x8a5e4c),
                     .ambientIntensity = 0.5f,
                     .windowLight = 0.6f},
                    {14, 250, 0},
                    Color::Hex(0xffa050),
                    1.45f,
                    0.85f,
                    true};
        case TimeOfDay::Night:
            // Moonlight: faint, cold and high, so that the lamps and windows carry the picture.
            return {{.skyTop = Color::Hex(0x040816),
                     .skyHorizon = Color::Hex(0x1e2c5c),
                     .skyGround = Color::Hex(0x10152a),
                     .fogColor = Color::Hex(0x1a2650),
                     .fogDensity = 0.0025f,
                     .fogStart = 60,
                     .ambientSky = Color::Hex(0x34468a),
                     .ambientGround = Color::Hex(0x2c2834),
                     .ambientIntensity = 0.4f,
                     .windowLight = 1},
                    {55, 140, 0},
                    Color::Hex(0x9fb4ff),
                    0.3f,
                    0.55f,
                    true};
        case TimeOfDay::Day: break;
    }
    // A strong, warm afternoon sun low enough for long shadows, which the sky fills with blue.
    return {{.skyTop = Color::Hex(0x1a4cb4),
             .skyHorizon = Color::Hex(0x9cc6ee),
             .skyGround = Color::Hex(0x8a9cb2),
             .fogColor = Color::Hex(0xa4caee),
             .fogDensity = 0.0009f,
             .fogStart = 160,
             .ambientSky = Color::Hex(0x7c9ee6),
             .ambientGround = Color::Hex(0x9c8670),
             .ambientIntensity = 0.6f},
            {38, 35, 0},
            Color::Hex(0xffe2b4),
            1.6f,
            0.88f,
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
        for (const Ref<MeshRenderer>& glow : lamps->GetAllInChildren<MeshRenderer>()) glow->SetEnabled(preset.lampsLit);
    }
}

TimeOfDay CurrentTimeOfDay() { return chosen; }

}  // namespace kestrun::city
