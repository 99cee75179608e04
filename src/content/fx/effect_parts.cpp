/*
 * Makes the child objects that effects are assembled from and returns the component on each, so
 * that the caller can go on setting fields. AddParticles, AddSprite and AddLine are the base: each
 * adds a child, fills in the basics and picks its look through LookOf. The other builders call
 * these and then overwrite some of what they set, so their own assignments have to come after the
 * call.
 */
#include "content/fx/effect_parts.h"

namespace kestrun::content::fx {
namespace {

EffectLook LookOf(EffectTexture texture, Blend blend) { return {TextureOf(texture), blend == Blend::Light}; }

}  // namespace

ParticleSystem& AddParticles(Object& parent, std::string_view name, EffectTexture texture, Blend blend, Vec3 position,
                             Quat rotation) {
    ParticleSystem& system = parent.AddChild(name, position, rotation).Add<ParticleSystem>();
    // With no looping, no rate and no burst set here, the emission is left to the caller, who adds
    // bursts or turns on a rate.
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
        // Eight emitters stand 45 degrees apart. The turn is already in place when `setUp` runs,
        // so calling Upwards there would replace it and point them all the same way.
        setUp(AddParticles(ring, "Emitter", texture, blend, {}, YawRotation(yaw)));
    }
}

ParticleSystem& AddEmitter(Object& parent, std::string_view name, const Emission& emission) {
    ParticleSystem& system = AddParticles(parent, name, emission.texture, emission.blend, emission.at, emission.turn);
    // This replaces the rotation just given from `turn`, which is why `upwards` wins over it.
    if (emission.upwards) Upwards(system);
    system.looping = emission.rate > 0;
    system.emissionRate = emission.rate;
    // Without a burst the system's own list is left untouched.
    if (emission.burst > 0) system.bursts = {{emission.burstDelay, emission.burst}};
    system.emitRadius = emission.radius;
    system.speed = emission.speed;
    system.spreadAngle = emission.spread;
    system.gravity = emission.gravity;
    system.drag = emission.drag;
    system.lifetime = emission.lifetime;
    system.size = emission.size;
    system.sizeOverLife = emission.sizes;
    system.colorOverLife = emission.colors;
    system.mostParticles = emission.most;
    return system;
}

ParticleSystem& AddMotes(Object& parent, std::string_view name, const Motes& motes) {
    ParticleSystem& system = AddParticles(parent, name, motes.texture, Blend::Light, motes.at);
    system.looping = true;
    system.emissionRate = motes.rate;
    system.emitRadius = motes.radius;
    system.spreadAngle = 180;
    system.speed = motes.speed;
    system.lifetime = motes.lifetime;
    system.size = motes.size;
    system.gravity = motes.gravity;
    system.colorOverLife = motes.colors;
    system.sizeOverLife = motes.sizes;
    // The most that a steady rate can keep alive is the rate times the longest life, rounded up:
    // 25 per s living up to 0.5 s need 13.
    system.mostParticles = static_cast<int>(std::ceil(motes.rate * motes.lifetime.y));
    return system;
}

Pulse& AddThrob(Object& parent, std::string_view name, float size, Color color, float seconds, Vec3 position,
                EffectTexture texture) {
    Pulse& throb = AddSprite(parent, name, texture, Blend::Light, Vec2{size}, color, position).Self().Add<Pulse>();
    throb.looping = true;
    throb.duration = seconds;
    // First and last keys match in both lists, so the loop closes without a jump. The glow is
    // dimmest when it is largest, halfway through.
    throb.sizeOverLife = {0.9f, 1.1f, 0.9f};
    throb.alphaOverLife = {1, 0.75f, 1};
    return throb;
}

Trail& AddTrail(Object& parent, Vec3 at, float width, Color color, float lifetime) {
    // The line's end is the head of the trail and its start the tail, so the start is clear and,
    // below, narrowed to 30%: a width of 0.5 m tapers to 0.15 m.
    LineRenderer& line = AddLine(parent, "Trail", EffectTexture::Strip, Blend::Light, width, color.WithAlpha(0), color);
    line.startWidth = width * 0.3f;
    line.Self().SetLocalPosition(at);
    Trail& trail = line.Self().Add<Trail>();
    trail.lifetime = lifetime;
    return trail;
}

// Sets the local rotation outright instead of adding to it, so any turn given before is lost; the
// position stays.
void Upwards(ParticleSystem& system) { system.Self().SetLocalRotation(Euler(-90, 0, 0)); }

}  // namespace kestrun::content::fx
