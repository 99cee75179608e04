#include "content/fx/effect_parts.h"

namespace kestrun::content::fx {
namespace {

EffectLook LookOf(EffectTexture texture, Blend blend) { return {TextureOf(texture), blend == Blend::Light}; }

}  // namespace

ParticleSystem& AddParticles(Object& parent, std::string_view name, EffectTexture texture, Blend blend, Vec3 position,
                             Quat rotation) {
    ParticleSystem& system = parent.AddChild(name, position, rotation).Add<ParticleSystem>();
    system.looping = false;
    system.emissionRate = 0;
    system.look = LookOf(texture, blend);
    return system;
}

Sprite& AddSprite(Object& parent, std::string_view name, EffectTexture texture, Blend blend, Vec2 size, Color color,
                  Vec3 position) {
    Sprite& sprite = parent.AddChild(name, position).Add<Sprite>();
    sprite.size = size;
    sprite.color = color;
    sprite.look = LookOf(texture, blend);
    return sprite;
}

LineRenderer& AddLine(Object& parent, std::string_view name, EffectTexture texture, Blend blend, float width,
                      Color start, Color end) {
    LineRenderer& line = parent.AddChild(name).Add<LineRenderer>();
    line.startWidth = line.endWidth = width;
    line.startColor = start;
    line.endColor = end;
    line.look = LookOf(texture, blend);
    return line;
}

void AddRingOfParticles(Object& parent, std::string_view name, EffectTexture texture, Blend blend, int emitters,
                        const std::function<void(ParticleSystem&)>& setUp) {
    Object& ring = parent.AddChild(name);
    for (int i = 0; i < emitters; ++i) {
        const float yaw = 360.f * static_cast<float>(i) / static_cast<float>(emitters);
        setUp(AddParticles(ring, "Emitter", texture, blend, {}, YawRotation(yaw)));
    }
}

void Upwards(ParticleSystem& system) { system.Self().SetLocalRotation(Euler(-90, 0, 0)); }

}  // namespace kestrun::content::fx
