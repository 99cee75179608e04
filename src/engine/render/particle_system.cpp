/*
 * Simulates particles on the processor, in world space. Each tick ages and moves those that are
 * out, drops the expired, and only then, if playing, emits what the rate and the bursts call for,
 * so newborns first move in the next tick. Stopping ends just the emission, whereas disabling also
 * clears the particles.
 */
#include "engine/render/particle_system.h"

#include "engine/core/static.h"
#include "engine/render/detail/enrolment.h"
#include "engine/time/time.h"

namespace kestrun {
namespace {

/// Between evenly spaced keys, at `t` in 0..1.
template <class Value>
Value AlongKeys(const std::vector<Value>& keys, float t, Value fallback) {
    if (keys.empty()) return fallback;
    // Three keys at t = 0.75 give place 1.5: halfway from key 1 to key 2. At t = 1 `low` is the
    // last key, so `high` is held to it.
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const size_t low = static_cast<size_t>(place);
    const size_t high = std::min(low + 1, keys.size() - 1);
    return Lerp(keys[low], keys[high], place - static_cast<float>(low));
}

/// Each system has a sequence of its own, the same in every run, so that particles never disturb play.
uint64_t NextSeed() {
    static Static<uint64_t> made;
    // Multiplying by an odd number keeps different counts different even when the product wraps
    // round.
    return 0x9e3779b97f4a7c15ull * ++made;
}

}  // namespace

ParticleSystem::ParticleSystem() : random(NextSeed()) {}

void ParticleSystem::Play() {
    // Playing again midway does not restart the cycle, so its bursts do not repeat.
    if (!playing) cycleTime = 0;
    playing = true;
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Emit(int count) {
    const Pose& pose = Self().WorldPose();
    // With 490 of 500 out, a call for 30 adds 10. Once full, the count is zero or less and the
    // loop does nothing.
    count = std::min(count, mostParticles - static_cast<int>(particles.size()));
    for (int i = 0; i < count; ++i) {
        // A direction within the cone: a turn off the axis, then a turn about it.
        const float off = random.Float(0, spreadAngle);
        const Quat turn = AngleAxis(random.Float(0, 360), axis::forward) * AngleAxis(off, axis::right);
        const Vec3 direction = pose.rotation * (turn * axis::forward);
        Particle particle;
        particle.position = pose.position + random.InUnitSphere() * emitRadius;
        particle.velocity = direction * random.Float(speed.x, speed.y);
        // Kept above zero because the colour and size lookups divide by it.
        particle.lifetime = std::max(random.Float(lifetime.x, lifetime.y), 0.01f);
        particle.size = random.Float(size.x, size.y);
        particles.push_back(particle);
    }
}

Color ParticleSystem::ColorAt(const Particle& particle) const {
    return AlongKeys(colorOverLife, particle.age / particle.lifetime, Color{});
}

float ParticleSystem::SizeAt(const Particle& particle) const {
    return particle.size * AlongKeys(sizeOverLife, particle.age / particle.lifetime, 1.f);
}

void ParticleSystem::Enabled() {
    detail::Enrolment<ParticleSystem>::Join(*this);
    if (playOnEnable) Play();
}

void ParticleSystem::Disabled() {
    detail::Enrolment<ParticleSystem>::Leave(*this);
    playing = false;
    particles.clear();
}

void ParticleSystem::Tick() {
    const float seconds = Time::Delta();
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        // Held at zero so that a long frame cannot turn the motion round: drag 3 over 0.5 s would
        // give -0.5.
        particle.velocity *= std::max(0.f, 1 - drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing || seconds <= 0) return;

    const float from = cycleTime;
    cycleTime += seconds;
    // At 10 a second and 0.016 s a frame, 0.16 is owed each time; the seventh frame reaches 1.12,
    // emits one and carries 0.12 on.
    owed += emissionRate * seconds;
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    Emit(due);
    for (const ParticleBurst& burst : bursts) {
        // The start counts and the end does not, so a burst on the border between two frames fires
        // once.
        if (burst.time >= from && burst.time < cycleTime) Emit(burst.count);
    }
    if (cycleTime < duration) return;
    if (!looping) {
        playing = false;
        return;
    }
    // Bursts in the part of this frame that belongs to the next cycle.
    cycleTime = std::fmod(cycleTime, std::max(duration, 1e-3f));
    // A cycle of 1 s that reached 1.02 goes on from 0.02: a burst at 0 fires here, and the next
    // tick starts from 0.02 and does not repeat it.
    for (const ParticleBurst& burst : bursts) {
        if (burst.time < cycleTime) Emit(burst.count);
    }
}

}  // namespace kestrun
