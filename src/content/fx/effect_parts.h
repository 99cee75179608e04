/// The pieces that effects are built of, each a child object: particles, sprites and lines with the effects'
/// own pictures. The caller sets the rest of their fields.
#pragma once

#include <functional>
#include <string_view>

#include "content/fx/effect_textures.h"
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

/// Emitters in a level ring, each pointing outwards, so that what they send out spreads along the ground: dust
/// rings and blast fronts. `setUp` fills in each.
void AddRingOfParticles(Object& parent, std::string_view name, EffectTexture texture, Blend blend, int emitters,
                        const std::function<void(ParticleSystem&)>& setUp);

/// Points `system` upwards, sending its particles out around it.
void Upwards(ParticleSystem& system);

}  // namespace kestrun::content::fx
