#include "content/fx/animators.h"

#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"

namespace kestrun::content::fx {
namespace {

constexpr float flashShare = 0.3f;  // of a lamp's turn that each of its two flashes lasts

/// Between evenly spaced keys, at `t` in 0..1.
float AlongKeys(const std::vector<float>& keys, float t) {
    if (keys.empty()) return 1;
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const size_t low = static_cast<size_t>(place);
    const size_t high = std::min(low + 1, keys.size() - 1);
    return Lerp(keys[low], keys[high], place - static_cast<float>(low));
}

}  // namespace

void Pulse::Created() {
    const Sprite& sprite = *Self().Get<Sprite>();
    size = sprite.size;
    alpha = sprite.color.a;
}

void Pulse::Enabled() {
    age = 0;
    Tick();
}

void Pulse::Tick() {
    Sprite& sprite = *Self().Get<Sprite>();
    float t = (age - delay) / std::max(duration, 1e-3f);
    age += Time::Delta();
    if (looping && t >= 1) t = std::fmod(t, 1.f);
    const bool lit = t >= 0 && t < 1;
    sprite.size = size * AlongKeys(sizeOverLife, t);
    sprite.color.a = lit ? alpha * AlongKeys(alphaOverLife, t) : 0;
}

void Shockwave::Created() {
    const LineRenderer& line = *Self().Get<LineRenderer>();
    start = line.startColor;
    end = line.endColor;
    width = line.startWidth;
}

void Shockwave::Enabled() {
    age = 0;
    Tick();
}

void Shockwave::Tick() {
    LineRenderer& line = *Self().Get<LineRenderer>();
    const float t = (age - delay) / std::max(duration, 1e-3f);
    age += Time::Delta();
    line.points.clear();
    if (t < 0 || t >= 1) return;
    // Fast at first, as a blast's front slows.
    const float spread = 1 - (1 - t) * (1 - t);
    const float radius = Lerp(startRadius, endRadius, spread);
    line.inWorldSpace = false;
    for (int i = 0; i <= segments; ++i) {
        const float angle = 360.f * static_cast<float>(i) / static_cast<float>(segments);
        line.points.push_back(Vec3{Sin(angle), 0, Cos(angle)} * radius);
    }
    line.startColor = line.endColor = Lerp(start, end, t);
    line.startWidth = line.endWidth = width * (1 - 0.6f * t);
}

void Streak::Enabled() {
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
    Self().SetLocalPosition(place - Vec3{0, depth * std::min(t, 1.f), 0});
    if (t >= 1) Self().Get<MeshRenderer>()->SetEnabled(false);
}

void Flasher::Created() {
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
    const float turn = period / static_cast<float>(std::max<size_t>(lamps.size(), 1));
    const float cycle = std::fmod(age, period);
    for (size_t i = 0; i < lamps.size(); ++i) {
        // Two short flashes at the start of each lamp's turn.
        const float within = (cycle - turn * static_cast<float>(i)) / turn;
        const bool lit = (within >= 0 && within < flashShare) || (within >= 0.45f && within < 0.45f + flashShare);
        if (lamps[i]) lamps[i]->color.a = lit ? alphas[i] : 0;
    }
}

}  // namespace kestrun::content::fx
