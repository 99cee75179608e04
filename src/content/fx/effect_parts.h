/// The pieces that effects are built of, each a child object: particles, sprites and lines with the effects'
/// own pictures. The caller sets the rest of their fields.
#pragma once

#include <functional>
#include <string_view>

#include "content/fx/animators.h"
#include "content/fx/effect_textures.h"
#include "content/fx/trail.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace kestrun::content::fx {

/// Additive parts add light, for fire, sparks and energy; the others are blended, for smoke, dust and water.
enum class Blend { Light, Cover };

/// A one-shot emitter by default: it plays once, each time it is shown.
ParticleSystem& AddParticles(Object& parent, std::string_view name, EffectTexture texture, Blend blend,
                             Vec3 position = {}, Quat rotation = {});
Sprite& AddSprite(Object& parent, std::string_view name, EffectTexture texture, Blend blend, Vec2 size, Color color,
                  Vec3 position = {});
LineRenderer& AddLine(Object& parent, std::string_view name, EffectTexture texture, Blend blend, float width,
                      Color start, Color end);

/// An emitter as one row of settings; what a row leaves out keeps the particle system's own default. With a `rate`
/// it goes on while shown; a `burst` sends that many at once each time it is shown.
struct Emission {
    EffectTexture texture = EffectTexture::Smoke;
    Blend blend = Blend::Cover;
    Vec3 at{0};
    Quat turn{};
    bool upwards = false;            ///< the cone opens straight up, whatever `turn` says
    float rate = 0;                  ///< per s
    int burst = 0;                   ///< particles
    float burstDelay = 0;            ///< s after it is shown
    float radius = 0;                ///< m about `at` in which they are born
    Vec2 speed{1, 2};                ///< m/s
    float spread = 25;               ///< degrees from the forward axis
    float gravity = 0;               ///< m/s² down; below 0 they rise
    float drag = 0;                  ///< share of speed lost per s
    Vec2 lifetime{1, 1.5f};          ///< s
    Vec2 size{0.3f, 0.5f};           ///< m across at birth
    std::vector<float> sizes{1, 1};  ///< over their life
    std::vector<Color> colors{Color{}, Color{}.WithAlpha(0)};
    int most = 500;  ///< alive at once
};
ParticleSystem& AddEmitter(Object& parent, std::string_view name, const Emission& emission);

/// Emitters in a level ring, each pointing outwards, so that what they send out spreads along the ground: dust
/// rings and blast fronts. `setUp` fills in each.
void AddRingOfParticles(Object& parent, std::string_view name, EffectTexture texture, Blend blend, int emitters,
                        const std::function<void(ParticleSystem&)>& setUp);

/// Specks that drift out every way from about a point while shown: sparks, embers, glitter.
struct Motes {
    EffectTexture texture = EffectTexture::Glow;
    Vec3 at{0};
    float rate = 30;            ///< per s
    float radius = 0.5f;        ///< m about `at` in which they appear
    Vec2 speed{0.5f, 2};        ///< m/s
    Vec2 lifetime{0.4f, 0.8f};  ///< s
    Vec2 size{0.05f, 0.1f};     ///< m
    float gravity = 0;          ///< m/s² down; below 0 they rise
    std::vector<Color> colors{Color{}, Color{}.WithAlpha(0)};
    std::vector<float> sizes{1, 1};  ///< over their life
};
/// Added light, made as many as can be alive at once and no more.
ParticleSystem& AddMotes(Object& parent, std::string_view name, const Motes& motes);

/// A glow that breathes in and out while shown, for the heart of something that burns or hums.
Pulse& AddThrob(Object& parent, std::string_view name, float size, Color color, float seconds, Vec3 position = {},
                EffectTexture texture = EffectTexture::Glow);
/// A ribbon left behind as `parent` moves, from the point `at` on it: `color` and `width` at its head, thinning and
/// fading to nothing behind.
Trail& AddTrail(Object& parent, Vec3 at, float width, Color color, float lifetime);

/// Turns `system`'s cone to open straight up.
void Upwards(ParticleSystem& system);

}  // namespace kestrun::content::fx
