/*
 * Animates effects by working out their look from the time or distance covered since they were
 * enabled, not by nudging the last frame's values. Pulse, Sink and Flasher note the authored look
 * in Created and scale or offset from it, so errors do not build up. Enabled rewinds an effect so
 * that it can be played again; Pulse and Shockwave also tick there, which shows their first state
 * at once.
 */
#include "content/fx/animators.h"

#include "content/art/kit/parts.h"
#include "content/fx/effect_textures.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"

namespace kestrun::content::fx {
namespace {

constexpr float flashShare = 0.3f;  // of a lamp's turn that each of its two flashes lasts

constexpr int ringSides = 48;

/// A flat band out to a radius of 1, `thickness` wide, facing both up and down; v runs across it.
std::shared_ptr<Mesh> RingMesh(float thickness) {
    // The key carries the thickness because the shape depends on it.
    return kit::Shared(fmt::format("Effects/Ring/{}", thickness), [thickness] {
        auto mesh = Mesh::Make();
        // One pair of vertices more than there are sides: the last repeats the first position with
        // u at 1, so the texture closes without running backwards.
        for (int i = 0; i <= ringSides; ++i) {
            const float angle = 360.f * static_cast<float>(i) / ringSides;
            const Vec3 out{Sin(angle), 0, Cos(angle)};
            mesh->AddVertex(out * (1 - thickness), axis::up, Color{}, {static_cast<float>(i) / ringSides, 0});
            mesh->AddVertex(out, axis::up, Color{}, {static_cast<float>(i) / ringSides, 1});
        }
        for (uint32_t i = 0; i < ringSides; ++i) {
            const uint32_t inner = 2 * i, outer = inner + 1, nextInner = inner + 2, nextOuter = inner + 3;
            mesh->AddQuad(inner, outer, nextOuter, nextInner);
            // The same corners in reverse order, for the face seen from the other side.
            mesh->AddQuad(inner, nextInner, nextOuter, outer);
        }
        mesh->Refresh();
        return mesh;
    });
}

/// Between evenly spaced keys, at `t` in 0..1.
float AlongKeys(const std::vector<float>& keys, float t) {
    if (keys.empty()) return 1;
    // With three keys, t = 0.75 gives place 1.5, halfway between the second and third. At t = 1
    // both indices are the last key.
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const size_t low = static_cast<size_t>(place);
    const size_t high = std::min(low + 1, keys.size() - 1);
    return Lerp(keys[low], keys[high], place - static_cast<float>(low));
}

}  // namespace

void Pulse::Created() {
    sprite = Self().Get<Sprite>();
    line = Self().Get<LineRenderer>();
    if (sprite) {
        size = sprite->size;
        alpha = Vec2{sprite->color.a};
    } else if (line) {
        size = {line->startWidth, line->endWidth};
        alpha = {line->startColor.a, line->endColor.a};
    }
}

void Pulse::Enabled() {
    age = 0;
    Tick();
}

void Pulse::Tick() {
    // Negative during the delay, which keeps the effect transparent and its size at the first key.
    float t = (age - delay) / std::max(duration, 1e-3f);
    // Advanced after t is taken, so the tick from Enabled shows age 0.
    age += Time::Delta();
    // Wraps t and not age, so the delay is waited out only once, before the first round.
    if (looping && t >= 1) t = std::fmod(t, 1.f);
    const float grown = AlongKeys(sizeOverLife, t);
    const Vec2 shown = t >= 0 && t < 1 ? alpha * AlongKeys(alphaOverLife, t) : Vec2{0};
    if (sprite) {
        sprite->size = size * grown;
        sprite->color.a = shown.x;
    } else if (line) {
        line->startWidth = size.x * grown;
        line->endWidth = size.y * grown;
        line->startColor.a = shown.x;
        line->endColor.a = shown.y;
    }
}

void Shockwave::Created() {
    material = Material::Make(color, ShaderKind::Unlit);
    material->texture = TextureOf(EffectTexture::Strip);
    material->transparent = true;
    material->castsShadows = false;
    MeshRenderer& renderer = Self().Add<MeshRenderer>();
    renderer.Set(RingMesh(thickness), material);
    renderer.castsShadows = false;
}

void Shockwave::Enabled() {
    age = 0;
    Tick();
}

void Shockwave::Tick() {
    // Here the delay is part of the loop: with a delay of 1 and a duration of 2, the ring waits
    // again from age 3 to 4.
    const float since = looping ? std::fmod(age, delay + duration) : age;
    const float t = (since - delay) / std::max(duration, 1e-3f);
    age += Time::Delta();
    const bool spreading = t >= 0 && t < 1;
    // Fast at first, as a blast's front slows.
    const float spread = 1 - (1 - Clamp01(t)) * (1 - Clamp01(t));
    // Halfway through, spread is already 0.75: a ring growing from 1 to 9 has reached 7.
    const float radius = Lerp(startRadius, endRadius, spread);
    Self().SetLocalScale({radius, 1, radius});
    material->color = color.WithAlpha(spreading ? color.a * (1 - t) : 0);
}

void Streak::Enabled() {
    // The path is fixed here, so the object must be placed and turned before it is enabled; moving
    // it later does not bend the streak.
    origin = Self().Position();
    direction = Self().Forward();
    travelled = 0;
    Self().Get<LineRenderer>()->points.clear();
}

void Streak::Tick() {
    travelled += speed * Time::Delta();
    LineRenderer& line = *Self().Get<LineRenderer>();
    line.inWorldSpace = true;
    line.points.clear();
    const float head = std::min(travelled, range);
    // The tail follows `length` behind and catches up once the head stops: with range 50 and
    // length 10, 55 travelled draws from 45 to 50, and from 60 on nothing is left.
    const float tail = std::clamp(travelled - length, 0.f, range);
    if (head > tail) line.points = {origin + direction * tail, origin + direction * head};
}

void Sink::Created() { place = Self().LocalPosition(); }

void Sink::Enabled() {
    age = 0;
    Self().SetLocalPosition(place);
    Self().Get<MeshRenderer>()->SetEnabled(true);
}

void Sink::Tick() {
    age += Time::Delta();
    const float t = (age - hold) / std::max(seconds, 1e-3f);
    if (t <= 0) return;
    // Measured from the resting place, so the depth reached does not depend on the frame rate.
    Self().SetLocalPosition(place - Vec3{0, depth * std::min(t, 1.f), 0});
    if (t >= 1) Self().Get<MeshRenderer>()->SetEnabled(false);
}

void Flasher::Created() {
    // Only direct children count; `lamps` and `alphas` stay matched by index.
    for (Object* child : Self().Children()) {
        const Ref<Sprite> lamp = child->Get<Sprite>();
        if (lamp && child->Name() == "Lamp") {
            lamps.push_back(lamp);
            alphas.push_back(lamp->color.a);
        }
    }
}

void Flasher::Tick() {
    age += Time::Delta();
    // At least 1, so that a flasher without lamps does not divide by zero.
    const float turn = period / static_cast<float>(std::max<size_t>(lamps.size(), 1));
    const float cycle = std::fmod(age, period);
    for (size_t i = 0; i < lamps.size(); ++i) {
        // Two short flashes at the start of each lamp's turn.
        const float within = (cycle - turn * static_cast<float>(i)) / turn;
        // Two lamps with a period of 1 have turns of 0.5: the first is lit from 0 to 0.15 and from
        // 0.225 to 0.375, the second 0.5 later. Outside its own turn a lamp is dark.
        const bool lit = (within >= 0 && within < flashShare) || (within >= 0.45f && within < 0.45f + flashShare);
        if (lamps[i]) lamps[i]->color.a = lit ? alphas[i] : 0;
    }
}

}  // namespace kestrun::content::fx
